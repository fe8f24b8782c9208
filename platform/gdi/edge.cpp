// Three-dimensional edges (DrawEdge) and the dotted focus frame, their
// lines and dots as wide as the whole part of the desktop's scale.
#include <vector>

#include "platform/gdi/canvas.h"
#include "platform/gdi/colour.h"
#include "platform/gdi/engine.h"

namespace {

inline constexpr UINT kOuterMask = BDR_RAISEDOUTER | BDR_SUNKENOUTER;
inline constexpr UINT kInnerMask = BDR_RAISEDINNER | BDR_SUNKENINNER;

// One ring of an edge: the colour of its top and left sides, and of its
// bottom and right sides.
struct Ring {
    int topLeft;
    int bottomRight;
};

Ring RingOf(UINT border) {
    switch (border) {
        case BDR_RAISEDOUTER:
            return {COLOR_3DLIGHT, COLOR_3DDKSHADOW};
        case BDR_SUNKENOUTER:
            return {COLOR_3DSHADOW, COLOR_3DHIGHLIGHT};
        case BDR_RAISEDINNER:
            return {COLOR_3DHIGHLIGHT, COLOR_3DSHADOW};
        default:
            return {COLOR_3DDKSHADOW, COLOR_3DLIGHT};  // BDR_SUNKENINNER
    }
}

// The rings from the outside in; a lone inner border lies on the outermost pixels.
std::vector<Ring> RingsOf(UINT edge) {
    std::vector<Ring> rings;
    for (UINT mask : {kOuterMask, kInnerMask}) {
        const UINT border = edge & mask;
        // Both bits of a pair set cancel out to nothing, as no edge is both raised and sunken.
        if (border != 0 && border != mask) rings.push_back(RingOf(border));
    }
    return rings;
}

// Bottom and right overdraw the corners they share with top and left, so the
// top-right and bottom-left corners take the bottom-right colour.
void DrawRing(const gdi::Canvas& canvas, const RECT& r, const Ring& ring, UINT flags, int line) {
    const std::uint32_t light = canvas.Pixel(GetSysColor(ring.topLeft));
    const std::uint32_t dark = canvas.Pixel(GetSysColor(ring.bottomRight));
    if (flags & BF_TOP) canvas.FillSolid(canvas.Clipped({r.left, r.top, r.right - line, r.top + line}), light);
    if (flags & BF_LEFT) canvas.FillSolid(canvas.Clipped({r.left, r.top, r.left + line, r.bottom - line}), light);
    if (flags & BF_BOTTOM) canvas.FillSolid(canvas.Clipped({r.left, r.bottom - line, r.right, r.bottom}), dark);
    if (flags & BF_RIGHT) canvas.FillSolid(canvas.Clipped({r.right - line, r.top, r.right, r.bottom}), dark);
}

RECT Inset(RECT r, UINT flags, int line) {
    if (flags & BF_LEFT) r.left += line;
    if (flags & BF_TOP) r.top += line;
    if (flags & BF_RIGHT) r.right -= line;
    if (flags & BF_BOTTOM) r.bottom -= line;
    return r;
}

// Dots as wide as the lines, alternating from a white one at the top left.
gdi::Pattern FocusDots(int line) {
    gdi::Pattern dots{2 * line, 2 * line, false, {}};
    for (int y = 0; y < dots.height; ++y)
        for (int x = 0; x < dots.width; ++x)
            dots.pixels.push_back((x / line + y / line) % 2 == 0 ? gdi::kWhitePixel : gdi::kBlackPixel);
    return dots;
}

}  // namespace

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas || !rect) return FALSE;
    const int line = gdi::Engine::Current().WholeScale();
    RECT inner = *rect;
    for (const Ring& ring : RingsOf(edge)) {
        DrawRing(*canvas, inner, ring, flags, line);
        inner = Inset(inner, flags, line);
    }
    if (flags & BF_MIDDLE) canvas->FillSolid(canvas->Clipped(inner), canvas->Pixel(GetSysColor(COLOR_3DFACE)));
    if (flags & BF_ADJUST) *rect = inner;
    return TRUE;
}

// Every second dot of the frame is inverted, starting at the top-left corner.
BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas || !rect) return FALSE;
    const gdi::Pattern dots = FocusDots(gdi::Engine::Current().WholeScale());
    gdi::PaintSource source;
    source.pattern = &dots;
    source.anchor = canvas->ToTarget(POINT{rect->left, rect->top});
    canvas->Xor(canvas->ClippedFrame(*rect), source);
    return TRUE;
}
