// Fills and pattern raster operations: FillRect, FrameRect, InvertRect,
// FillRgn and PatBlt.
#include "platform/gdi/canvas.h"
#include "platform/gdi/colour.h"
#include "platform/gdi/rop.h"

namespace {

// A negative extent runs left or up from the starting point, so the origin moves by it before the
// sign flips: x = 10 with width = -4 gives left 6 and right 10.
RECT Normalised(int x, int y, int width, int height) {
    if (width < 0) x += width, width = -width;
    if (height < 0) y += height, height = -height;
    return {x, y, x + width, y + height};
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas || !rect) return 0;
    const auto source = canvas->SourceOf(brush);
    if (!source) return 0;
    canvas->Fill(canvas->Clipped(*rect), *source);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas || !rect) return 0;
    const auto source = canvas->SourceOf(brush);
    if (!source) return 0;
    // An empty or inverted rectangle has no frame to draw but counts as success. The test comes
    // after the DC and brush checks, so a bad brush still answers 0.
    if (rect->right <= rect->left || rect->bottom <= rect->top) return 1;
    canvas->Fill(canvas->ClippedFrame(*rect), *source);
    return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas || !rect) return FALSE;
    // XOR is its own inverse, so a second call with the same rectangle and clip restores the
    // pixels.
    canvas->Xor(canvas->Clipped(*rect), gdi::PaintSource::Solid(gdi::kWhitePixel));
    return TRUE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    auto canvas = gdi::Canvas::For(dc);
    const auto* object = gdi::State().Resolve<gdi::RegionObject>(region);
    if (!canvas || !object) return FALSE;
    const auto source = canvas->SourceOf(brush);
    if (!source) return FALSE;
    const POINT offset = canvas->ToTarget(POINT{0, 0});
    // Offset and Intersect change the region in place, so they work on a copy; the caller's region
    // object keeps its own coordinates for later calls.
    gdi::Region area = object->region;
    area.Offset(offset.x, offset.y).Intersect(canvas->Clip());
    canvas->Fill(area, *source);
    return TRUE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    auto canvas = gdi::Canvas::For(dc);
    const unsigned index = gdi::RopIndex(rop);
    // There is no source DC in this call, so a code that reads one, such as SRCCOPY, is refused
    // before anything is drawn.
    if (!canvas || gdi::RopUsesSource(index)) return FALSE;
    const gdi::Region area = canvas->Clipped(Normalised(x, y, width, height));
    const auto brush = canvas->SelectedBrush();
    switch (rop) {
        case PATCOPY:
            // Without a brush PATCOPY and PATINVERT leave the pixels alone, yet the call still
            // answers TRUE.
            if (brush) canvas->Fill(area, *brush);
            break;
        case PATINVERT:
            if (brush) canvas->Xor(area, *brush);
            break;
        case DSTINVERT:
            canvas->Xor(area, gdi::PaintSource::Solid(gdi::kWhitePixel));
            break;
        case BLACKNESS:
            canvas->FillSolid(area, gdi::kBlackPixel);
            break;
        case WHITENESS:
            canvas->FillSolid(area, gdi::kWhitePixel);
            break;
        default:
            // Unlike the two brush cases above, a missing brush does not skip the drawing here: it
            // reaches ApplyRop as a null pointer.
            gdi::ApplyRop(*canvas, area, index, brush ? &*brush : nullptr, nullptr);
            break;
    }
    return TRUE;
}
