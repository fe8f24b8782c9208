// A small modal loop that follows the mouse with the capture held: the
// caption drag, the close box, DragDetect and the scroll bars use it.
#pragma once

#include <functional>

#include "platform/user/window_manager.h"

namespace user {

// Takes the capture for `hwnd` and feeds it every mouse message until
// `onMouse` answers false, the capture is lost, Escape is pressed or no input
// will ever come. Other messages are dispatched as usual. Answers true when
// `onMouse` ended the loop.
bool TrackMouse(HWND hwnd, const std::function<bool(const MSG&)>& onMouse);

}  // namespace user
