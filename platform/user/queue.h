// The message queue and the loop behind GetMessageA / PeekMessageA.
#pragma once

#include "platform/user/window_manager.h"

namespace user {

// Queues an input message made from a host event; answers its serial number.
std::uint64_t QueueInput(WindowManager& manager, const MSG& msg);
// Dispatches everything that is ready, painting and due timers included,
// until nothing is left, then presents. Host events already waiting are taken.
void RunQueueUntilIdle(WindowManager& manager);

}  // namespace user
