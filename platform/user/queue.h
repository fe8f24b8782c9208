// The message queue and the loop behind GetMessageA / PeekMessageA.
#pragma once

#include <functional>

#include "platform/user/window_manager.h"

namespace user {

// The time of the host event being routed, else the host's time now.
std::uint64_t EventTime(WindowManager& manager);
// A message stamped with that time and the cursor position now.
MSG StampedMessage(WindowManager& manager, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues an input message made from a host event; answers its serial number.
std::uint64_t QueueInput(WindowManager& manager, const MSG& msg);
// Dispatches everything that is ready, painting and due timers included,
// until nothing is left, then presents. Host events already waiting are taken.
void RunQueueUntilIdle(WindowManager& manager, const std::function<bool(MSG&)>& preTranslate);
// A modal loop's GetMessageA: false when the loop is to end because a quit
// was read, which is posted again for the loop that owns it (unless it only
// says that no input will ever come).
bool ReadLoopMessage(WindowManager& manager, MSG& msg);

}  // namespace user
