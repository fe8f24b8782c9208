// The message queue and the loop behind GetMessageA / PeekMessageA.
#pragma once

#include <functional>

#include "platform/user/window_manager.h"

namespace user {

// A message stamped with the host's time and the cursor position now.
MSG StampedMessage(WindowManager& manager, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues an input message made from a host event; answers its serial number.
std::uint64_t QueueInput(WindowManager& manager, const MSG& msg);
// Dispatches everything that is ready, painting and due timers included,
// until nothing is left, then presents. Host events already waiting are taken.
void RunQueueUntilIdle(WindowManager& manager, const std::function<bool(MSG&)>& preTranslate);

}  // namespace user
