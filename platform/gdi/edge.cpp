// Three-dimensional edges (DrawEdge) and the dotted focus frame.
#include <vector>

#include "platform/gdi/canvas.h"
#include "platform/gdi/colour.h"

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
void DrawRing(const gdi::Canvas& canvas, const RECT& r, const Ring& ring, UINT flags) {
    const std::uint32_t light = canvas.Pixel(GetSysColor(ring.topLeft));
    const std::uint32_t dark = canvas.Pixel(GetSysColor(ring.bottomRight));
    if (flags & BF_TOP) canvas.FillSolid(canvas.Clipped({r.left, r.top, r.right - 1, r.top + 1}), light);
    if (flags & BF_LEFT) canvas.FillSolid(canvas.Clipped({r.left, r.top, r.left + 1, r.bottom - 1}), light);
    if (flags & BF_BOTTOM) canvas.FillSolid(canvas.Clipped({r.left, r.bottom - 1, r.right, r.bottom}), dark);
    if (flags & BF_RIGHT) canvas.FillSolid(canvas.Clipped({r.right - 1, r.top, r.right, r.bottom}), dark);
}

RECT Inset(RECT r, UINT flags) {
    if (flags & BF_LEFT) ++r.left;
    if (flags & BF_TOP) ++r.top;
    if (flags & BF_RIGHT) --r.right;
    if (flags & BF_BOTTOM) --r.bottom;
    return r;
}

}  // namespace

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas || !rect) return FALSE;
    RECT inner = *rect;
    for (const Ring& ring : RingsOf(edge)) {
        DrawRing(*canvas, inner, ring, flags);
        inner = Inset(inner, flags);
    }
    if (flags & BF_MIDDLE) canvas->FillSolid(canvas->Clipped(inner), canvas->Pixel(GetSysColor(COLOR_3DFACE)));
    if (flags & BF_ADJUST) *rect = inner;
    return TRUE;
}

// Every second pixel of the frame is inverted, starting at the top-left corner.
BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas || !rect) return FALSE;
    gdi::Pattern dots{2, 2, false, {gdi::kWhitePixel, gdi::kBlackPixel, gdi::kBlackPixel, gdi::kWhitePixel}};
    gdi::PaintSource source;
    source.pattern = &dots;
    source.anchor = canvas->ToTarget(POINT{rect->left, rect->top});
    canvas->Xor(canvas->ClippedFrame(*rect), source);
    return TRUE;
}
