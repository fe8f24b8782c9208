// Pens and the line calls: MoveToEx, LineTo and Rectangle. Lines are one
// pixel wide and mix with the destination by the DC's ROP2.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/canvas.h"
#include "platform/gdi/colour.h"

namespace {

// The pixel a ROP2 mix makes of pen `p` over destination `d`, for the modes
// R2_BLACK (1) to R2_WHITE (16).
std::uint32_t Mix(int rop2, std::uint32_t p, std::uint32_t d) {
    // Bit (P<<1 | D) of the mode less one is the result for those input bits.
    const unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;
    std::uint32_t result = 0;
    if (table & 8) result |= p & d;
    if (table & 4) result |= p & ~d;
    if (table & 2) result |= ~p & d;
    if (table & 1) result |= ~p & ~d;
    return result & gdi::kPixelMask;
}

const gdi::PenObject* SelectedPen(const gdi::DeviceContext& dc) {
    return gdi::State().Resolve<gdi::PenObject>(dc.attributes.pen);
}

// Plots the pixels of a line from `from` to `to` (target coordinates), the
// end point excluded.
void Plot(const gdi::Canvas& canvas, POINT from, POINT to, const gdi::PenObject& pen) {
    if (pen.style == PS_NULL) return;
    const int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
    const int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
    const std::uint32_t ink = canvas.Pixel(pen.colour);
    const int rop2 = canvas.Dc().attributes.rop2;
    gdi::Surface& target = canvas.Target();
    gdi::Region spanned(
        RECT{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1});
    std::uint32_t* const pixels = target.PixelsWithin(spanned.Intersect(canvas.Clip()));
    gdi::Region touched;
    int error = dx + dy;
    for (int step = 0; from.x != to.x || from.y != to.y; ++step) {
        const bool dotted = pen.style == PS_DOT && (step & 1);
        if (!dotted && canvas.Clip().Contains(from)) {
            std::uint32_t& pixel = pixels[static_cast<std::size_t>(from.y) * target.Stride() + from.x];
            pixel = Mix(rop2, ink, pixel);
            touched.Union(RECT{from.x, from.y, from.x + 1, from.y + 1});
        }
        const int doubled = 2 * error;
        if (doubled >= dy) error += dy, from.x += sx;
        if (doubled <= dx) error += dx, from.y += sy;
    }
    canvas.Touch(touched);
}

}  // namespace

// FIXME: wider pens draw one pixel wide.
HPEN CreatePen(int style, int width, COLORREF colour) {
    if (style != PS_SOLID && style != PS_DOT && style != PS_NULL) style = PS_SOLID;
    gdi::PenObject pen{style, width < 1 ? 1 : width, colour & 0x00FFFFFF};
    return GdiHandleCast<HPEN>(gdi::State().AddObject(std::move(pen)));
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    gdi::DeviceContext* context = gdi::ResolveDc(dc);
    if (!context) return FALSE;
    if (previous) *previous = context->attributes.penPosition;
    context->attributes.penPosition = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas) return FALSE;
    POINT& position = canvas->Dc().attributes.penPosition;
    if (const gdi::PenObject* pen = SelectedPen(canvas->Dc())) {
        Plot(*canvas, canvas->ToTarget(position), canvas->ToTarget(POINT{x, y}), *pen);
    }
    position = {x, y};
    return TRUE;
}

// The interior takes the selected brush, the one-pixel border the pen.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas) return FALSE;
    if (const auto brush = canvas->SelectedBrush()) {
        canvas->Fill(canvas->Clipped({left + 1, top + 1, right - 1, bottom - 1}), *brush);
    }
    const gdi::PenObject* pen = SelectedPen(canvas->Dc());
    if (!pen || right - left < 1 || bottom - top < 1) return TRUE;
    const POINT corners[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    for (int i = 0; i < 4; ++i)
        Plot(*canvas, canvas->ToTarget(corners[i]), canvas->ToTarget(corners[(i + 1) % 4]), *pen);
    return TRUE;
}
