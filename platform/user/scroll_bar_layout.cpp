// The geometry of a scroll bar's parts along its axis, and the mapping
// between thumb offsets and positions.
#include "platform/user/scroll_bar_layout.h"

#include <algorithm>
#include <cstdint>

#include "platform/user/nonclient.h"
#include "platform/user/tree.h"

namespace user::scroll_bars {
namespace {

// A span along the bar's axis, across its whole width.
RECT Span(const BarLayout& layout, int start, int end) {
    // A reversed span collapses to an empty one at its start, which painting and hit testing then
    // skip.
    if (end < start) end = start;
    const RECT& bar = layout.bar;
    return layout.vertical ? RECT{bar.left, start, bar.right, end} : RECT{start, bar.top, end, bar.bottom};
}

int Start(const BarLayout& layout, const RECT& rect) { return layout.vertical ? rect.top : rect.left; }
int End(const BarLayout& layout, const RECT& rect) { return layout.vertical ? rect.bottom : rect.right; }

// The page's share of the range, in pixels: a track of 200 with range 0 to 99 and page 10 gives
// 200 * 10 / 100 = 20. Page 2 would give 4, which is raised to kMinThumbLength. Page 0 means no
// page was set, so a fixed system size is used.
int ThumbLength(const BarState& state, int trackLength) {
    if (state.page == 0) return GetSystemMetrics(SM_CYVTHUMB);
    // Both ends of the range count, hence the 1; 64 bits keep a range as wide as int from
    // overflowing.
    const std::int64_t span = static_cast<std::int64_t>(state.maximum) - state.minimum + 1;
    const std::int64_t length = static_cast<std::int64_t>(trackLength) * state.page / span;
    return std::max(kMinThumbLength, static_cast<int>(length));
}

// Scales the position to the pixels the thumb can move over, rounding down: 45 steps into a range
// of 90 with 180 free pixels gives 90. The clamp holds a position outside the range on the track.
int ThumbOffset(const BarState& state, int freeLength) {
    const int shown = state.tracking ? state.trackPosition : state.position;
    const std::int64_t range = static_cast<std::int64_t>(state.MaxPosition()) - state.minimum;
    if (range <= 0) return 0;
    const std::int64_t along = static_cast<std::int64_t>(shown) - state.minimum;
    const std::int64_t offset = freeLength * along / range;
    return std::clamp(static_cast<int>(offset), 0, freeLength);
}

}  // namespace

std::optional<RECT> BarRect(HWND hwnd, int bar) {
    const Window* window = LookUp(hwnd);
    if (window == nullptr) return std::nullopt;
    const FrameLayout frame = LayoutFrame(*window, WindowArea(*window));
    const RECT rect = bar == SB_HORZ ? frame.horizontalBar : frame.verticalBar;
    if (IsRectEmpty(&rect)) return std::nullopt;
    return rect;
}

bool IsEnabled(HWND hwnd, const BarState& state) {
    return !state.disabled && !state.disabledByFit && !state.Fits() && IsWindowEnabled(hwnd);
}

BarLayout LayoutBar(const RECT& bar, bool vertical, const BarState& state, bool enabled) {
    BarLayout layout;
    layout.vertical = vertical;
    layout.bar = bar;
    const int start = Start(layout, bar);
    const int end = End(layout, bar);
    // Each arrow gets at most half the bar, so the two never overlap: a bar 20 long with a metric
    // of 17 has arrows of 10 and an empty track.
    const int arrow = std::min(GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXVSCROLL), (end - start) / 2);
    layout.lineUp = Span(layout, start, start + arrow);
    layout.lineDown = Span(layout, end - arrow, end);
    layout.track = Span(layout, start + arrow, end - arrow);
    const int trackLength = (end - arrow) - (start + arrow);
    const int thumbLength = ThumbLength(state, trackLength);
    if (!enabled || thumbLength > trackLength) {
        // Without a thumb the whole track goes to pageUp, because painting draws the page areas
        // and not the track itself.
        layout.pageUp = layout.track;
        return layout;
    }
    // With a bar from 0 to 234, arrows of 17, a thumb of 20 and an offset of 90, the thumb covers
    // 107 to 127, pageUp 17 to 107 and pageDown 127 to 217.
    const int thumbStart = start + arrow + ThumbOffset(state, trackLength - thumbLength);
    layout.thumb = Span(layout, thumbStart, thumbStart + thumbLength);
    layout.pageUp = Span(layout, start + arrow, thumbStart);
    layout.pageDown = Span(layout, thumbStart + thumbLength, end - arrow);
    return layout;
}

// PtInRect leaves out the right and bottom edges, so a point on a shared border belongs to the
// later part: 107 above is the thumb, not pageUp.
Part PartAt(const BarLayout& layout, POINT point) {
    if (PtInRect(&layout.lineUp, point)) return Part::LineUp;
    if (PtInRect(&layout.lineDown, point)) return Part::LineDown;
    if (PtInRect(&layout.thumb, point)) return Part::Thumb;
    if (PtInRect(&layout.pageUp, point)) return Part::PageUp;
    if (PtInRect(&layout.pageDown, point)) return Part::PageDown;
    return Part::None;
}

int PositionForThumb(const BarLayout& layout, const BarState& state, int thumbStart) {
    const int trackStart = Start(layout, layout.track);
    const int freeLength = (End(layout, layout.track) - trackStart) - (End(layout, layout.thumb) - ThumbStart(layout));
    const std::int64_t range = static_cast<std::int64_t>(state.MaxPosition()) - state.minimum;
    // Nothing can move here, and both values are used as a divisor or scale below.
    if (freeLength <= 0 || range <= 0) return state.minimum;
    const int offset = std::clamp(thumbStart - trackStart, 0, freeLength);
    // The inverse of ThumbOffset, but rounded to the nearest position by adding half the divisor:
    // offset 91 of 180 over a range of 90 gives (8190 + 90) / 180 = 46.
    const std::int64_t position =
        state.minimum + (static_cast<std::int64_t>(offset) * range + freeLength / 2) / freeLength;
    return static_cast<int>(position);
}

int ThumbStart(const BarLayout& layout) { return Start(layout, layout.thumb); }

int Along(const BarLayout& layout, POINT point) { return layout.vertical ? point.y : point.x; }

}  // namespace user::scroll_bars
