// Painting a window's scroll bars: raised arrow buttons with a triangle
// (sunken while pressed, grey when disabled), the track in a light checker,
// and a raised thumb.
#include <algorithm>
#include <cstdint>

#include "platform/user/scroll_bar_layout.h"
#include "platform/user/scroll_bars.h"

namespace user::scroll_bars {
namespace {

enum class Glyph { Up, Down, Left, Right };

// A drawing object deleted at the end of the scope.
template <class H>
class Owned {
public:
    // Takes over the handle, which may be null when its creation failed. Handles from
    // GetSysColorBrush belong to the system and stay out of this class.
    explicit Owned(H handle) : m_handle(handle) {}
    ~Owned() {
        if (m_handle) DeleteObject(m_handle);
    }
    // A copy would delete the same handle twice.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    H Get() const { return m_handle; }

private:
    H m_handle;
};

// A COLORREF keeps red in the low byte, a 32-bit bitmap pixel keeps blue there, so the two swap:
// 0x000080 becomes 0x800000.
std::uint32_t Pixel(int colourIndex) {
    const COLORREF c = GetSysColor(colourIndex);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

// The triangle: rows of 1, 3, 5 ... pixels pointing the glyph's way.
void PaintGlyph(HDC dc, const RECT& box, Glyph glyph, int colourIndex, int shift) {
    const int size = std::min(box.right - box.left, box.bottom - box.top);
    // A box of 17 gives 4 rows, 1, 3, 5 and 7 pixels wide; a tiny box still gets 2, enough to show
    // a direction.
    const int rows = std::max(2, size / 4);
    const int cx = (box.left + box.right) / 2 + shift;
    const int cy = (box.top + box.bottom) / 2 + shift;
    const HBRUSH brush = GetSysColorBrush(colourIndex);
    for (int i = 0; i < rows; ++i) {
        // The half width of this line: it grows away from the tip for Up and Left, whose tip is
        // drawn first, and shrinks towards it for Down and Right.
        const int step = (glyph == Glyph::Up || glyph == Glyph::Left) ? i : rows - 1 - i;
        const int across = cx - rows / 2 + i;  // For Left/Right, the column.
        const int along = cy - rows / 2 + i;   // For Up/Down, the row.
        // FillRect leaves out the right and bottom edges, so each line needs the extra 1; with
        // step 0 it is a single pixel.
        const RECT line = (glyph == Glyph::Up || glyph == Glyph::Down)
                              ? RECT{cx - step, along, cx + step + 1, along + 1}
                              : RECT{across, cy - step, across + 1, cy + step + 1};
        FillRect(dc, &line, brush);
    }
}

void PaintArrow(HDC dc, RECT box, Glyph glyph, bool pressed, bool enabled) {
    if (IsRectEmpty(&box)) return;
    FillRect(dc, &box, GetSysColorBrush(COLOR_3DFACE));
    RECT edge = box;
    DrawEdge(dc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    // The pressed glyph moves one pixel right and down, along with the sunken edge.
    PaintGlyph(dc, box, glyph, enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT, pressed ? 1 : 0);
}

void PaintTrack(HDC dc, const RECT& area, bool pressed) {
    if (IsRectEmpty(&area)) return;
    if (pressed) {
        FillRect(dc, &area, GetSysColorBrush(COLOR_3DDKSHADOW));
        return;
    }
    const std::uint32_t a = Pixel(COLOR_SCROLLBAR);
    const std::uint32_t b = Pixel(COLOR_3DHIGHLIGHT);
    // Two rows of two pixels, the second swapped, so that the tiled brush alternates in both
    // directions.
    const std::uint32_t checker[4] = {a, b, b, a};
    Owned<HBITMAP> bitmap(CreateBitmap(2, 2, 1, 32, checker));
    // Declared after the bitmap, so the brush is deleted before the bitmap it was made from. If
    // either could not be made, the fill below falls back to the plain scroll bar colour.
    Owned<HBRUSH> brush(CreatePatternBrush(bitmap.Get()));
    FillRect(dc, &area, brush.Get() ? brush.Get() : GetSysColorBrush(COLOR_SCROLLBAR));
}

void PaintThumb(HDC dc, RECT thumb) {
    if (IsRectEmpty(&thumb)) return;
    FillRect(dc, &thumb, GetSysColorBrush(COLOR_3DFACE));
    DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
}

// The areas do not overlap, and empty ones are skipped, so a bar without a thumb needs no case of
// its own: its pageUp covers the whole track.
void PaintBar(HDC dc, const BarLayout& layout, const BarState& state, bool enabled) {
    PaintArrow(dc, layout.lineUp, layout.vertical ? Glyph::Up : Glyph::Left, state.pressed == Part::LineUp, enabled);
    PaintArrow(dc, layout.lineDown, layout.vertical ? Glyph::Down : Glyph::Right, state.pressed == Part::LineDown,
               enabled);
    PaintTrack(dc, layout.pageUp, state.pressed == Part::PageUp);
    PaintTrack(dc, layout.pageDown, state.pressed == Part::PageDown);
    PaintThumb(dc, layout.thumb);
}

}  // namespace

void Paint(HWND hwnd, HDC windowDC) {
    // Painting must not create state, so a window that has none yet is drawn from the default
    // BarState.
    WindowBars* bars = BarsOf(hwnd, Create::No);
    const BarState none;
    for (const int bar : {SB_VERT, SB_HORZ}) {
        const std::optional<RECT> rect = BarRect(hwnd, bar);
        if (!rect) continue;
        const BarState& state = bars ? bars->Of(bar) : none;
        // The same answer decides whether the layout has a thumb and whether the arrows are grey,
        // so the two agree.
        const bool enabled = IsEnabled(hwnd, state);
        PaintBar(windowDC, LayoutBar(*rect, bar == SB_VERT, state, enabled), state, enabled);
    }
}

}  // namespace user::scroll_bars
