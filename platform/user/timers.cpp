// Timers on the host's clock: due timers become WM_TIMER when the queue is
// empty, one at a time, earliest first, re-armed when their message is read.
#include "platform/user/timers.h"

#include <algorithm>

#include "platform/user/caret.h"
#include "platform/user/tree.h"

namespace user {

namespace {

// Classic systems never fire a timer faster than this.
inline constexpr UINT kMinimumElapse = 10;
// Ids handed to timers without a window start here.
inline constexpr UINT_PTR kFirstThreadTimerId = 0x7F00;

// The cast lets queries that hold a const manager reach Host(); only the clock is read through it.
std::uint64_t Now(const WindowManager& manager) { return const_cast<WindowManager&>(manager).Host().NowMs(); }

}  // namespace

// Counts the internal timer too, and may return a time already past when a timer is overdue. Empty
// means there is no timer to wait for.
std::optional<std::uint64_t> NextTimerDue(const WindowManager& manager) {
    std::optional<std::uint64_t> next;
    for (const Timer& timer : manager.Queue().Timers()) {
        if (!next || timer.due < *next) next = timer.due;
    }
    return next;
}

// A null filter admits every timer. With rearm false an ordinary timer stays due, so the next call
// finds it again. On equal due times the one earlier in the list wins.
std::optional<MSG> TakeDueTimer(WindowManager& manager, HWND filter, bool rearm) {
    const std::uint64_t now = Now(manager);
    for (;;) {
        Timer* due = nullptr;
        for (Timer& timer : manager.Queue().Timers()) {
            if (timer.due > now || (filter && !IsSelfOrDescendant(filter, timer.hwnd))) continue;
            if (!due || timer.due < due->due) due = &timer;
        }
        if (!due) return std::nullopt;
        // Counts from now, not from the missed due time, so late periods collapse: with 50 ms, due
        // at 100 and read at 270, the next is 320. The internal timer must move on even without
        // rearm, or this loop would find it again forever.
        if (rearm || due->internal) due->due = now + due->elapseMs;
        if (due->internal) {
            BlinkCaret(manager);
            // Scans afresh, so no pointer into the list is kept across the blink.
            continue;
        }
        MSG msg;
        msg.hwnd = due->hwnd;
        msg.message = WM_TIMER;
        msg.wParam = due->id;
        msg.lParam = reinterpret_cast<LPARAM>(due->proc);
        return msg;
    }
}

// Looks in the current list, so a timer killed after its message was taken gives null, as does one
// set without a procedure.
TIMERPROC LiveTimerProc(const WindowManager& manager, HWND hwnd, UINT_PTR id) {
    for (const Timer& timer : manager.Queue().Timers()) {
        if (!timer.internal && timer.hwnd == hwnd && timer.id == id) return timer.proc;
    }
    return nullptr;
}

void KillTimersOf(HWND hwnd) {
    WindowManager* manager = Manager();
    if (!manager) return;
    // Timers without a window share the null handle; the last test keeps a null argument from
    // removing them all.
    std::erase_if(manager->Queue().Timers(), [&](const Timer& t) { return t.hwnd == hwnd && hwnd; });
}

// Keeps at most one internal timer. elapseMs must be above zero, since it is not raised to the
// minimum here and TakeDueTimer relies on the due time moving past now.
void StartInternalTimer(WindowManager& manager, HWND hwnd, UINT elapseMs) {
    StopInternalTimer(manager);
    manager.Queue().Timers().push_back({hwnd, 0, elapseMs, nullptr, Now(manager) + elapseMs, true});
}

void StopInternalTimer(WindowManager& manager) {
    std::erase_if(manager.Queue().Timers(), [](const Timer& t) { return t.internal; });
}

}  // namespace user

using namespace user;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    WindowManager* manager = Manager();
    if (!manager || (hwnd && !manager->Find(hwnd))) return 0;
    const UINT elapse = std::max(elapseMs, kMinimumElapse);
    auto& timers = manager->Queue().Timers();
    if (!hwnd) {
        // The caller's id is ignored without a window: with 0x7F00 and 0x7F01 taken, the new timer
        // gets 0x7F02.
        UINT_PTR fresh = kFirstThreadTimerId;
        while (std::any_of(timers.begin(), timers.end(),
                           [&](const Timer& t) { return !t.hwnd && !t.internal && t.id == fresh; }))
            ++fresh;
        id = fresh;
    }
    // Setting an existing id replaces its timer and restarts the wait, which is how the scroll bar
    // goes from 400 ms to 50 ms.
    std::erase_if(timers, [&](const Timer& t) { return !t.internal && t.hwnd == hwnd && t.id == id; });
    timers.push_back({hwnd, id, elapse, proc, Now(*manager) + elapse, false});
    // Zero would read as failure, so id 0 is reported as 1, though the timer is still stored and
    // killed under 0.
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    WindowManager* manager = Manager();
    if (!manager) return FALSE;
    const auto removed = std::erase_if(manager->Queue().Timers(),
                                       [&](const Timer& t) { return !t.internal && t.hwnd == hwnd && t.id == id; });
    return removed ? TRUE : FALSE;
}

DWORD GetTickCount() {
    WindowManager* manager = Manager();
    // Keeps the low 32 bits, so the count wraps after about 49.7 days; unsigned differences stay
    // right across one wrap.
    return manager ? static_cast<DWORD>(manager->Host().NowMs()) : 0;
}
