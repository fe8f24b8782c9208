// Delivering a message to a window through its procedure chain.
#pragma once

#include "platform/user/window_manager.h"

namespace user {

// Calls the window's top link with the message (the class procedure when no
// link is installed). The message is the current one while it runs.
LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Called as the window's record is freed: the deliveries to it still running
// let go of the record, and no further link of theirs runs.
void EndDeliveriesTo(WindowManager& manager, const Window& window);

}  // namespace user
