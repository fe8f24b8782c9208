// The window manager's queue part: posted and input messages in order, the
// host events taken but not yet routed, the quit state, the timers and what
// the last read took. Private to platform/user; queue.cpp and timers.cpp
// read it in order, the input files add to it.
#pragma once

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/user/user.h"

namespace user {

using KeyStates = std::bitset<256>;  // Down or up, by virtual-key code.

struct QueuedMessage {
    MSG msg;
    std::string text;  // For a key-down: the characters its translation produces.
    std::uint64_t serial = 0;
    std::optional<KeyStates> keys;  // Input only: the keys held when the event happened.
};

struct Timer {
    HWND hwnd;
    UINT_PTR id = 0;
    UINT elapseMs = 0;
    TIMERPROC proc = nullptr;
    std::uint64_t due = 0;
    bool internal = false;  // The caret's blink, handled by the window manager itself.
};

// A host event taken but not yet routed, with the time the host delivered
// it: its messages carry this time.
struct RawInput {
    host::Event event;
    std::uint64_t time = 0;
};

class MessageQueue {
public:
    // Posted and input messages ----------------------------------------------

    // Queues a message last (first with `first`); answers its serial number.
    std::uint64_t Post(const MSG& msg, std::optional<KeyStates> keys = {}, bool first = false) {
        const std::uint64_t serial = m_nextSerial++;
        QueuedMessage queued{msg, {}, serial, keys};
        if (first) {
            m_posted.push_front(std::move(queued));
        } else {
            m_posted.push_back(std::move(queued));
        }
        return serial;
    }
    // The first message `accepts` takes, oldest first; null when none.
    template <class Accepts>
    const QueuedMessage* First(Accepts&& accepts) const {
        const auto it = std::find_if(m_posted.begin(), m_posted.end(), accepts);
        return it == m_posted.end() ? nullptr : &*it;
    }
    void Remove(const QueuedMessage* queued) {
        const auto it =
            std::find_if(m_posted.begin(), m_posted.end(), [&](const QueuedMessage& q) { return &q == queued; });
        if (it != m_posted.end()) m_posted.erase(it);
    }
    QueuedMessage* WithSerial(std::uint64_t serial) {
        const auto it =
            std::find_if(m_posted.begin(), m_posted.end(), [&](const QueuedMessage& q) { return q.serial == serial; });
        return it == m_posted.end() ? nullptr : &*it;
    }
    // A window that goes has nothing waiting for it.
    void Forget(HWND hwnd) {
        std::erase_if(m_posted, [&](const QueuedMessage& q) { return q.msg.hwnd == hwnd; });
    }

    // What reading took ----------------------------------------------------------

    const MSG& LastRead() const { return m_lastRead; }
    void SetLastRead(const MSG& msg) { m_lastRead = msg; }
    // The key-down last read, for TranslateMessage.
    std::optional<QueuedMessage>& LastKeyDown() { return m_lastKeyDown; }
    // The key-down that text arriving now belongs to; 0 when none.
    std::uint64_t TextOwner() const { return m_textOwner; }
    void SetTextOwner(std::uint64_t serial) { m_textOwner = serial; }

    // Host events not yet routed. Each becomes messages only when the queue
    // has none left, so it goes where the focus and capture are by then (a
    // key after a click reaches the window the click focused).
    std::deque<RawInput>& Raw() { return m_raw; }
    // The time of the event being routed now, if one is.
    std::optional<std::uint64_t>& RoutingTime() { return m_routingTime; }

    // Quit ---------------------------------------------------------------------------

    bool QuitPosted() const { return m_quitPosted; }
    int QuitCode() const { return m_quitCode; }
    void PostQuit(int code) {
        m_quitPosted = true;
        m_quitCode = code;
    }
    void TakeQuit() { m_quitPosted = false; }
    // The last WM_QUIT read meant "no input will ever come".
    bool Starved() const { return m_starved; }
    void SetStarved(bool starved) { m_starved = starved; }
    // WaitMessage learnt that no input will come; the next read says so.
    bool StarvedPending() const { return m_starvedPending; }
    void SetStarvedPending(bool pending) { m_starvedPending = pending; }

    std::vector<Timer>& Timers() { return m_timers; }
    const std::vector<Timer>& Timers() const { return m_timers; }

private:
    std::deque<QueuedMessage> m_posted;  // A deque: a nested send moves no message.
    std::uint64_t m_nextSerial = 1;
    MSG m_lastRead;
    std::optional<QueuedMessage> m_lastKeyDown;
    std::uint64_t m_textOwner = 0;
    std::deque<RawInput> m_raw;
    std::optional<std::uint64_t> m_routingTime;
    bool m_quitPosted = false;
    int m_quitCode = 0;
    bool m_starved = false;
    bool m_starvedPending = false;
    std::vector<Timer> m_timers;
};

}  // namespace user
