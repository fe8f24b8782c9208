// The state of a window's non-client scroll bars: range, page, position, the
// thumb's tracking position, whether each bar is enabled, and what the mouse
// is pressing. Kept per window by scroll_bars.cpp; private to platform/user.
#pragma once

#include "platform/user/user.h"

namespace user::scroll_bars {

// The parts of a bar, from its start (top or left) to its end.
enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct BarState {
    int minimum = 0;
    int maximum = 0;
    UINT page = 0;
    int position = 0;
    int trackPosition = 0;
    bool tracking = false;       // The thumb is being dragged: it shows trackPosition.
    bool disabled = false;       // EnableScrollBar switched it off.
    bool disabledByFit = false;  // Everything fits and SIF_DISABLENOSCROLL kept it shown.
    Part held = Part::None;      // The part the button went down on, while it is down.
    Part pressed = Part::None;   // Drawn sunken (arrows) or dark (track): held, with the mouse over it.

    // The largest position the page allows.
    int MaxPosition() const;
    // The bar shows everything: no scrolling is possible.
    bool Fits() const;
};

struct WindowBars {
    BarState vertical;
    BarState horizontal;
    BarState& Of(int bar) { return bar == SB_HORZ ? horizontal : vertical; }
};

// The bars of a window; with Create::Yes they are made (and freed with the
// window) when it has none yet. Null for a window that is gone.
enum class Create { No, Yes };
WindowBars* BarsOf(HWND hwnd, Create create);

// Draws the bars again now, when the window is shown: the mouse's feedback.
void Repaint(HWND hwnd);
// Marks the frame, bars included, to be drawn at the next paint, so that
// many changes of the bars before it cost one drawing.
void InvalidateBars(HWND hwnd);

}  // namespace user::scroll_bars
