// Delivering a message to a window through its procedure chain.
#pragma once

#include "platform/user/window_manager.h"

namespace user {

// Calls the window's top link with the message (the class procedure when no
// link is installed). The message is the current one while it runs.
LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user
