// The classic region calls over region objects.
#include <algorithm>

#include "platform/gdi/engine.h"
#include "platform/gdi/engine_state.h"

namespace {

// The pointer leads into the engine's own object, so a change made through it changes the region
// the handle names. A handle that resolves to no region object gives null, which each caller turns
// into ERROR or FALSE.
gdi::Region* RegionOf(HRGN handle) {
    auto* object = gdi::State().Resolve<gdi::RegionObject>(handle);
    return object ? &object->region : nullptr;
}

}  // namespace

const gdi::Region* gdi::RegionOfHandle(HRGN region) { return RegionOf(region); }

// Emptiness is tested first because COMPLEXREGION stands for every count other than one, and would
// otherwise take in a region of no rectangles.
int gdi::RegionKind(const Region& region) {
    if (region.IsEmpty()) return NULLREGION;
    return region.RectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    // Either corner may come first.
    const RECT rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return GdiHandleCast<HRGN>(gdi::State().AddObject(gdi::RegionObject{gdi::Region(rect)}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    if (!rect) return nullptr;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode) {
    gdi::Region* target = RegionOf(destination);
    const gdi::Region* first = RegionOf(a);
    // A copy ignores `b`, so callers may pass null there; reusing `first` lets the shared null
    // check below pass.
    const gdi::Region* second = mode == RGN_COPY ? first : RegionOf(b);
    if (!target || !first || !second) return ERROR;
    // The work happens on a copy, so `destination` may be the same handle as `a` or `b`, and an
    // unknown mode returns ERROR with the destination unchanged.
    gdi::Region result = *first;
    switch (mode) {
        case RGN_AND:
            result.Intersect(*second);
            break;
        case RGN_OR:
            result.Union(*second);
            break;
        case RGN_XOR:
            result.Xor(*second);
            break;
        case RGN_DIFF:
            result.Subtract(*second);
            break;
        case RGN_COPY:
            break;
        default:
            return ERROR;
    }
    *target = std::move(result);
    return gdi::RegionKind(*target);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    gdi::Region* target = RegionOf(region);
    if (!target) return FALSE;
    *target = gdi::Region(RECT{left, top, right, bottom});
    return TRUE;
}

int OffsetRgn(HRGN region, int dx, int dy) {
    gdi::Region* target = RegionOf(region);
    if (!target) return ERROR;
    target->Offset(dx, dy);
    return gdi::RegionKind(*target);
}

// An empty region still succeeds: the box becomes the empty rectangle and the answer is
// NULLREGION. On ERROR the box is not written.
int GetRgnBox(HRGN region, RECT* box) {
    const gdi::Region* target = RegionOf(region);
    if (!target || !box) return ERROR;
    *box = target->Bounds();
    return gdi::RegionKind(*target);
}

BOOL PtInRegion(HRGN region, int x, int y) {
    const gdi::Region* target = RegionOf(region);
    return target && target->Contains(POINT{x, y}) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    const gdi::Region* target = RegionOf(region);
    return target && rect && target->Intersects(*rect) ? TRUE : FALSE;
}

// Two handles that both fail to resolve are not equal; the answer is FALSE.
BOOL EqualRgn(HRGN a, HRGN b) {
    const gdi::Region* first = RegionOf(a);
    const gdi::Region* second = RegionOf(b);
    return first && second && *first == *second ? TRUE : FALSE;
}
