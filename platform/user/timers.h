// Timers on the host's clock, generated as WM_TIMER when the queue is empty.
#pragma once

#include <optional>

#include "platform/user/window_manager.h"

namespace user {

// The earliest due time of any timer, for the host's wait.
std::optional<std::uint64_t> NextTimerDue(const WindowManager& manager);
// The WM_TIMER of the earliest due timer (for `hwnd` and its descendants when
// not null); with `rearm` the timer's next due time is set. The caret's own
// blink is handled on the spot and produces no message.
std::optional<MSG> TakeDueTimer(WindowManager& manager, HWND filter, bool rearm);
void KillTimersOf(HWND hwnd);
// The procedure of the live timer `id` of `hwnd`, null when there is none.
TIMERPROC LiveTimerProc(const WindowManager& manager, HWND hwnd, UINT_PTR id);
// The caret's blink timer.
void StartInternalTimer(WindowManager& manager, HWND hwnd, UINT elapseMs);
void StopInternalTimer(WindowManager& manager);

}  // namespace user
