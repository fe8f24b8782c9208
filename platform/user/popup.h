// Popups: top-level windows that the host shows borderless at their exact
// place and that never activate or take the keyboard (tool tips, menus).
//
// A window is a popup when it has WS_POPUP without a full caption and is a
// tool window or top-most. The kind is decided once, when the window is first
// shown, from the styles it has by then: a tool tip or a menu sets its own
// styles while it is being created, after the window record exists. From
// that moment on the host surface carries the kind, and activation reads it
// from there, so the two can never disagree.
#pragma once

#include "platform/user/window_manager.h"

namespace user {

// True for a popup; before its first showing, what the window's styles say now.
bool IsPopup(const Window& window);
// Gives a top-level window its host surface the first time it is shown, of
// the kind its styles decide then. Does nothing for a child or a window that
// has a surface.
void AttachHostSurface(WindowManager& manager, Window& window);

}  // namespace user
