// The message log: a spy link on the procedure chain of the windows it
// watches, recording each message (with the window's label) before passing it
// on, with filters and a readable dump for assertion messages.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/user/user.h"

namespace testing_support {

// The name of a message ("WM_CREATE"), or its number in hex when it has none here.
std::string MessageName(UINT message);

struct LoggedMessage {
    HWND hwnd;
    std::string label;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class MessageLog {
public:
    MessageLog() = default;
    MessageLog(HWND hwnd, std::string label) { Watch(hwnd, std::move(label)); }
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // Installs the spy on top of the window's chain: it sees what reaches the window first.
    void Watch(HWND hwnd, std::string label);
    // The spy for the next window created, installed before its WM_NCCREATE.
    void WatchNextCreated(std::string label);

    const std::vector<LoggedMessage>& Entries() const { return m_entries; }
    // "label:WM_NAME" for each entry, only the messages listed (all when none are).
    std::vector<std::string> Sequence(std::initializer_list<UINT> only = {}) const;
    std::vector<LoggedMessage> Only(UINT message) const;
    int Count(UINT message) const;
    void Clear() { m_entries.clear(); }
    std::string Dump() const;

private:
    static LRESULT Spy(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR refData);

    struct Watched {
        HWND hwnd;
        std::string label;
    };
    std::vector<Watched> m_watched;
    std::string m_nextLabel;
    std::vector<LoggedMessage> m_entries;
};

}  // namespace testing_support
