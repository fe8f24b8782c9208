// Update regions and visible regions: what the window manager invalidates
// when windows move, show and hide, and which pixels a window's DC reaches.
#pragma once

#include "platform/gdi/region.h"
#include "platform/user/window_manager.h"

namespace user {

enum class Area { Client, Whole };
enum class Children { UnlessClipped, All };
enum class Erase { No, Yes };

// The pixels a DC on the window reaches, in its top-level surface's
// coordinates: the area clipped by its parents, by siblings above it
// (WS_CLIPSIBLINGS), by its children (WS_CLIPCHILDREN); empty when hidden or
// while drawing is switched off.
gdi::Region VisibleRegion(const Window& window, Area area);

// Adds `clientRegion` (client coordinates) to the window's update region,
// and to the children it covers unless WS_CLIPCHILDREN keeps them out (or
// always, with Children::All). Nothing happens while the window is hidden or
// its drawing is switched off.
void InvalidateClientRegion(Window& window, const gdi::Region& clientRegion, Erase erase, Children children);
// The whole window, frame included, and all that lies inside it.
void InvalidateWhole(Window& window);
// A rectangle of a parent's client area that a child uncovered: the parent
// and every child that lies there repaint it.
void ExposeInParent(Window& parent, const RECT& parentClientRect);

// Sends WM_NCPAINT when the window's frame waits to be drawn: before its
// client paint, whoever runs it.
void PaintFrameIfPending(HWND hwnd);

// The next window to get WM_PAINT: parents before children.
HWND NextWindowToPaint(const WindowManager& manager, HWND filter);
bool NeedsPaint(const Window& window);
// Presents each surface's dirty pixels to the host.
void PresentSurfaces(WindowManager& manager);
// Presents the dirty pixels of the surface a top-level window owns.
void PresentSurface(WindowManager& manager, Window& topLevel);

}  // namespace user
