// The one queue: posted and input messages in order, then WM_PAINT for
// windows with update regions (parents first), then WM_TIMER for due
// timers; when nothing is ready the host is asked for events until the next
// timer is due. A host that will never deliver again ends the loop as WM_QUIT.
#include "platform/user/queue.h"

#include <algorithm>
#include <utility>

#include "platform/user/accessible.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/procedure_chain.h"
#include "platform/user/timers.h"
#include "platform/user/tree.h"

namespace user {

namespace {

// Turns posted messages, host events, quit requests, update regions and due timers into one stream
// of MSG values for a GUI loop. GetMessageA and PeekMessageA both go through NextMessage, which
// asks Ready for what is at hand and, failing that, presents the painted surfaces and asks the
// host. AskHost only stores raw events in m_rawInput; RouteNextInput handles them later, when the
// queue holds nothing the filter accepts. DispatchMessageA then delivers the message that was read
// and, after WM_PAINT, clears the window's update state.
enum class Removal { Keep, Remove };
enum class Blocking { No, Yes };

struct Filter {
    HWND hwnd;
    UINT min = 0;
    UINT max = 0;

    bool Accepts(const MSG& msg) const {
        if (hwnd && !IsSelfOrDescendant(hwnd, msg.hwnd)) return false;
        // Both bounds zero means no range. Otherwise the range is inclusive, so min and max both
        // WM_TIMER accept just WM_TIMER, and a min above max accepts nothing.
        return (min == 0 && max == 0) || (msg.message >= min && msg.message <= max);
    }
    bool AcceptsMessage(UINT message) const { return (min == 0 && max == 0) || (message >= min && message <= max); }
};

void Read(WindowManager& manager, const MSG& msg) { manager.Queue().SetLastRead(msg); }

std::optional<MSG> FromQueue(WindowManager& manager, const Filter& filter, Removal removal) {
    MessageQueue& queue = manager.Queue();
    const QueuedMessage* found = queue.First([&](const QueuedMessage& q) { return filter.Accepts(q.msg); });
    if (!found) return std::nullopt;
    const MSG msg = found->msg;
    if (removal == Removal::Remove) {
        const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
        queue.LastKeyDown() = keyDown ? std::optional<QueuedMessage>(*found) : std::nullopt;
        if (found->keys) manager.Input().messageKeys = *found->keys;
        queue.Remove(found);
    }
    return msg;
}

std::optional<MSG> Quit(WindowManager& manager, Removal removal) {
    MessageQueue& queue = manager.Queue();
    if (queue.StarvedPending()) {
        if (removal == Removal::Remove) queue.SetStarvedPending(false);
        queue.SetStarved(true);
        return StampedMessage(manager, nullptr, WM_QUIT, 0, 0);
    }
    if (!queue.QuitPosted()) return std::nullopt;
    MSG msg = StampedMessage(manager, nullptr, WM_QUIT, static_cast<WPARAM>(queue.QuitCode()), 0);
    if (removal == Removal::Remove) queue.TakeQuit();
    queue.SetStarved(false);
    return msg;
}

std::optional<MSG> Generated(WindowManager& manager, const Filter& filter, Removal removal) {
    if (filter.AcceptsMessage(WM_PAINT)) {
        if (HWND hwnd = NextWindowToPaint(manager, filter.hwnd)) return StampedMessage(manager, hwnd, WM_PAINT, 0, 0);
    }
    if (filter.AcceptsMessage(WM_TIMER)) {
        if (auto timer = TakeDueTimer(manager, filter.hwnd, removal == Removal::Remove)) {
            MSG msg = *timer;
            msg.time = static_cast<DWORD>(manager.Host().NowMs());
            msg.pt = manager.Input().cursor;
            return msg;
        }
    }
    return std::nullopt;
}

// Routes the next host event taken, with the text events that came with it
// (a key and its text); false when none is waiting.
bool RouteNextInput(WindowManager& manager) {
    auto& raw = manager.Queue().Raw();
    if (raw.empty()) return false;
    do {
        const RawInput input = std::move(raw.front());
        raw.pop_front();
        manager.Queue().RoutingTime() = input.time;
        HandleHostEvent(manager, input.event);
        manager.Queue().RoutingTime().reset();
    } while (!raw.empty() && std::holds_alternative<host::TextEvent>(raw.front().event));
    return true;
}

std::optional<MSG> Ready(WindowManager& manager, const Filter& filter, Removal removal) {
    // The queue is searched again after each routed step, so later events stay raw until the
    // messages of earlier ones have been read or the filter has passed them over.
    do {
        if (auto msg = FromQueue(manager, filter, removal)) return msg;
    } while (RouteNextInput(manager));
    // The filter is not asked: WM_QUIT reaches a caller whatever window or range it named, but
    // only after accepted queue messages and all raw input.
    if (auto msg = Quit(manager, removal)) return msg;
    return Generated(manager, filter, removal);
}

// In a blocking read, Nothing leads to another look at what is ready, such as a timer now due,
// while Starved ends the read with WM_QUIT.
enum class Arrival { Events, Nothing, Starved };

// Takes every event the host has now, or waits for one until `deadline`.
Arrival AskHost(WindowManager& manager, std::optional<std::uint64_t> deadline) {
    host::WaitResult result = manager.Host().Wait(deadline);
    if (std::holds_alternative<host::Starved>(result)) return Arrival::Starved;
    if (!std::holds_alternative<host::Event>(result)) return Arrival::Nothing;
    manager.Queue().Raw().push_back({std::get<host::Event>(std::move(result)), manager.Host().NowMs()});
    // Events that came together (a key and its text) are taken together.
    for (;;) {
        host::WaitResult more = manager.Host().Wait(manager.Host().NowMs());
        if (!std::holds_alternative<host::Event>(more)) break;
        manager.Queue().Raw().push_back({std::get<host::Event>(std::move(more)), manager.Host().NowMs()});
    }
    return Arrival::Events;
}

// The bridge to assistive technology is served whenever the queue is empty;
// answers whether it did something.
bool ServeAccessibility(WindowManager& manager) { return manager.Accessibility() && manager.Accessibility()->OnIdle(); }

// Until when to wait for input: the next timer, and while a bridge runs
// whose connection the host does not watch, no longer than its service
// interval.
std::optional<std::uint64_t> WaitDeadline(WindowManager& manager) {
    std::optional<std::uint64_t> deadline = NextTimerDue(manager);
    if (!manager.Accessibility() || manager.AccessibilityWakes()) return deadline;
    const std::uint64_t service = manager.Host().NowMs() + kAccessibilityServiceMs;
    return deadline ? std::min(*deadline, service) : service;
}

MSG Starved(WindowManager& manager) {
    manager.Queue().SetStarved(true);
    return StampedMessage(manager, nullptr, WM_QUIT, 0, 0);
}

std::optional<MSG> NextMessage(WindowManager& manager, const Filter& filter, Removal removal, Blocking blocking) {
    for (;;) {
        if (auto msg = Ready(manager, filter, removal)) {
            if (removal == Removal::Remove) Read(manager, *msg);
            return msg;
        }
        PresentSurfaces(manager);
        if (blocking == Blocking::No) {
            if (AskHost(manager, manager.Host().NowMs()) != Arrival::Events) return std::nullopt;
            continue;
        }
        if (ServeAccessibility(manager)) continue;
        if (AskHost(manager, WaitDeadline(manager)) == Arrival::Starved) return Starved(manager);
    }
}

}  // namespace

std::uint64_t EventTime(WindowManager& manager) {
    return manager.Queue().RoutingTime().value_or(manager.Host().NowMs());
}

MSG StampedMessage(WindowManager& manager, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = static_cast<DWORD>(EventTime(manager));
    msg.pt = manager.Input().cursor;
    return msg;
}

std::uint64_t QueueInput(WindowManager& manager, const MSG& msg) {
    return manager.Queue().Post(msg, manager.Input().keys);
}

void RunQueueUntilIdle(WindowManager& manager, const std::function<bool(MSG&)>& preTranslate) {
    // A quit is left for the loop that owns it; everything else runs.
    MessageQueue& queue = manager.Queue();
    const bool quitPosted = queue.QuitPosted();
    const int quitCode = queue.QuitCode();
    queue.TakeQuit();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (preTranslate && preTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (quitPosted && !queue.QuitPosted()) queue.PostQuit(quitCode);
    PresentSurfaces(manager);
}

bool ReadLoopMessage(WindowManager& manager, MSG& msg) {
    if (GetMessageA(&msg, nullptr, 0, 0)) return true;
    if (!manager.Queue().Starved()) PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
}

}  // namespace user

using namespace user;

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowManager* manager = Manager();
    if (!manager || (hwnd && !manager->Find(hwnd))) return FALSE;
    manager->Queue().Post(StampedMessage(*manager, hwnd, message, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    WindowManager* manager = Manager();
    if (!manager) return;
    manager->Queue().PostQuit(exitCode);
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    WindowManager* manager = Manager();
    // FALSE here looks the same to a loop as WM_QUIT. Past this check, a blocking NextMessage
    // returns only with a message, so its result is dereferenced untested.
    if (!manager || !msg) return FALSE;
    *msg = *NextMessage(*manager, {hwnd, filterMin, filterMax}, Removal::Remove, Blocking::Yes);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    WindowManager* manager = Manager();
    if (!manager || !msg) return FALSE;
    const Removal removal = (removeFlags & PM_REMOVE) ? Removal::Remove : Removal::Keep;
    auto next = NextMessage(*manager, {hwnd, filterMin, filterMax}, removal, Blocking::No);
    if (!next) return FALSE;
    *msg = *next;
    return TRUE;
}

// When the host will never deliver again, the next message read is WM_QUIT.
BOOL WaitMessage() {
    WindowManager* manager = Manager();
    if (!manager) return FALSE;
    MSG msg;
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) return TRUE;
        if (AskHost(*manager, NextTimerDue(*manager)) == Arrival::Starved) {
            manager->Queue().SetStarvedPending(true);
            return TRUE;
        }
    }
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    // A WM_TIMER with a nonzero lParam ends in this branch and never reaches the window procedure,
    // even when no live procedure matches.
    if (msg->message == WM_TIMER && msg->lParam) {
        // Only a live timer's own procedure is called: anyone may post a
        // WM_TIMER, and its lParam is then just a number.
        WindowManager* manager = Manager();
        const TIMERPROC proc = manager ? LiveTimerProc(*manager, msg->hwnd, msg->wParam) : nullptr;
        if (proc && reinterpret_cast<LPARAM>(proc) == msg->lParam)
            proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (msg->message == WM_PAINT) PaintFrameIfPending(msg->hwnd);
    const LRESULT result = Deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // The window is looked up again below, since its procedure may have destroyed it.
    if (msg->message == WM_PAINT) {
        // A procedure that leaves its update region is not asked to paint forever.
        if (Window* window = LookUp(msg->hwnd)) {
            window->update.Clear();
            window->erasePending = false;
            window->framePending = false;
        }
    }
    return result;
}

DWORD GetMessagePos() {
    WindowManager* manager = Manager();
    if (!manager) return 0;
    const POINT pt = manager->Queue().LastRead().pt;
    return MAKELONG(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
}

LONG GetMessageTime() {
    WindowManager* manager = Manager();
    return manager ? static_cast<LONG>(manager->Queue().LastRead().time) : 0;
}
