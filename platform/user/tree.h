// Walking the window tree and its coordinate spaces: the top-level window of
// a window, the origins of its window and client areas on the screen and in
// its top-level window's surface, and whether it is shown.
#pragma once

#include <vector>

#include "platform/user/window_manager.h"

namespace user {

Window* ParentOf(const Window& window);
Window* TopLevelOf(Window& window);
// True when `hwnd` is `ancestor` or lies below it.
bool IsSelfOrDescendant(HWND ancestor, HWND hwnd);
// WS_VISIBLE on the window and on every ancestor.
bool IsShown(const Window& window);
// Drawing allowed: WM_SETREDRAW has not switched it off for the window or an ancestor.
bool IsRedrawOn(const Window& window);

// Where the window's top-left corner lies on the screen / in its top-level's surface.
POINT WindowOriginOnScreen(const Window& window);
POINT WindowOriginInSurface(const Window& window);
POINT ClientOriginOnScreen(const Window& window);
POINT ClientOriginInSurface(const Window& window);
// The client area in client coordinates: (0, 0, width, height).
RECT ClientArea(const Window& window);
// The whole window in window coordinates: (0, 0, width, height).
RECT WindowArea(const Window& window);

// The window and all its descendants, parents before children, in Z order.
std::vector<HWND> SubtreeOf(const Window& window);

}  // namespace user
