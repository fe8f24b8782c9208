// The scroll bars of a window's non-client area (WS_VSCROLL, WS_HSCROLL): their
// state, painting and mouse tracking. The default window procedure calls
// these; SetScrollInfo and its kin (user.h) keep the state.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"

namespace user::scroll_bars {

// Paints the bars of `hwnd` into a DC covering the whole window.
void Paint(HWND hwnd, HDC windowDC);
// The part of a bar under a window point (window coordinates), as WM_NCHITTEST
// reports it: HTVSCROLL, HTHSCROLL, or HTNOWHERE when the point is on no bar.
LRESULT HitTest(HWND hwnd, POINT windowPoint);
// A press on a bar: tracks the mouse until release (arrows repeat on the
// timer, the thumb drags) and sends WM_VSCROLL / WM_HSCROLL. True when handled.
bool TrackPress(HWND hwnd, LRESULT hitTest, POINT screenPoint);

}  // namespace user::scroll_bars
