// Where the parts of a scroll bar lie: the two arrow buttons, the track, the
// thumb (its length is the page's share of the range, at least 8 pixels) and
// the page areas either side of it; and the position a dragged thumb means.
#pragma once

#include <optional>

#include "platform/user/scroll_bar_state.h"

namespace user::scroll_bars {

struct BarLayout {
    bool vertical = true;
    RECT bar;  // Window coordinates, as all the others.
    RECT lineUp;
    RECT lineDown;
    RECT track;  // Between the arrows.
    RECT thumb;  // Empty when the bar shows none (disabled, everything fits, too short).
    RECT pageUp;
    RECT pageDown;
};

inline constexpr int kMinThumbLength = 8;

// The bar's rectangle in window coordinates, if the window has that bar.
std::optional<RECT> BarRect(HWND hwnd, int bar);
bool IsEnabled(HWND hwnd, const BarState& state);
BarLayout LayoutBar(const RECT& bar, bool vertical, const BarState& state, bool enabled);
Part PartAt(const BarLayout& layout, POINT windowPoint);
// The position whose thumb starts `thumbStart` pixels along the bar.
int PositionForThumb(const BarLayout& layout, const BarState& state, int thumbStart);
// Where the thumb starts along the bar (y for a vertical bar, x otherwise).
int ThumbStart(const BarLayout& layout);
int Along(const BarLayout& layout, POINT point);

}  // namespace user::scroll_bars
