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
// The window or an ancestor is being destroyed.
bool IsBeingDestroyed(const Window& window);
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

// A window's rectangle at (x, y) in its parent's client area (or on the
// screen) with the size asked for, each side at most kMaxWindowExtent: the
// drawing of a window, in its own coordinates, never nears the int limits.
// Its far edges saturate there.
inline constexpr int kMaxWindowExtent = 1 << 24;
RECT WindowRectAt(int x, int y, int cx, int cy);

// The window and all its descendants, parents before children, in Z order.
std::vector<HWND> SubtreeOf(const Window& window);

}  // namespace user
