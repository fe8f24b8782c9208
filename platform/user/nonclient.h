// The non-client area: frame thickness by style, the caption and its close
// box, the scroll-bar strips, hit testing and painting of the frame.
#pragma once

#include "platform/user/window_manager.h"

namespace user {

// The parts of a window's frame, in window coordinates; empty when absent.
struct FrameLayout {
    RECT caption;
    RECT windowMenuBox;  // The caption's left end, that opens the window menu.
    RECT closeBox;
    RECT verticalBar;
    RECT horizontalBar;
    RECT client;
};

bool IsDialogWindow(const Window& window);
FrameLayout LayoutFrame(const Window& window, const RECT& windowArea);
// The caption between its window-menu and close boxes, where a press drags
// the window (window coordinates); empty without a caption.
RECT CaptionDragArea(const Window& window);
// Sends WM_NCCALCSIZE and stores the client rectangle it answers.
void RecomputeClientRect(HWND hwnd);
// True when styles that shape the frame changed since the client rectangle
// was computed (SetWindowLong, ModifyStyle): the next SetWindowPos redoes it.
bool FrameStylesChanged(const Window& window);

// The default handling of the non-client messages.
LRESULT NcCalcSize(HWND hwnd, RECT* rect);
LRESULT NcHitTest(HWND hwnd, POINT screen);
void NcPaint(HWND hwnd);
LRESULT NcActivate(HWND hwnd, bool active);
LRESULT NcLeftButtonDown(HWND hwnd, LRESULT hitTest, POINT screen);

}  // namespace user
