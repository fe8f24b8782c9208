// Single pixels: GetPixel and SetPixel.
#include "platform/gdi/canvas.h"
#include "platform/gdi/colour.h"

namespace {

inline constexpr COLORREF kInvalidPixel = 0xFFFFFFFF;

}  // namespace

COLORREF GetPixel(HDC dc, int x, int y) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas) return kInvalidPixel;
    const POINT at = canvas->ToTarget(POINT{x, y});
    if (!canvas->Clip().Contains(at)) return kInvalidPixel;
    return gdi::ColourOf(canvas->Target().PixelAt(at.x, at.y));
}

// Answers the colour set (the nearest the target can show), or -1 outside the clip.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas) return kInvalidPixel;
    const POINT at = canvas->ToTarget(POINT{x, y});
    if (!canvas->Clip().Contains(at)) return kInvalidPixel;
    const std::uint32_t pixel = canvas->Pixel(colour);
    canvas->FillSolid(gdi::Region(RECT{at.x, at.y, at.x + 1, at.y + 1}), pixel);
    return gdi::ColourOf(pixel);
}
