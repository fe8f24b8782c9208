// A DC's clip region and its saved states. The clip region is in device
// coordinates; what a DC draws is limited to the system's visible region
// intersected with it.
#include "platform/gdi/dc.h"

#include "platform/gdi/engine.h"

namespace {

// The clip the DC draws through, in device coordinates.
gdi::Region EffectiveClip(const gdi::DeviceContext& dc) {
    // The visible region is in target coordinates and the clip in device coordinates, so a copy is
    // shifted before the two meet. With the origin at 100,50, a visible area from 100,50 to
    // 300,200 becomes 0,0 to 200,150.
    gdi::Region clip = dc.visible;
    clip.Offset(-dc.origin.x, -dc.origin.y);
    if (dc.attributes.clip) clip.Intersect(*dc.attributes.clip);
    return clip;
}

// The clip region to combine with: the present one, or everything visible
// when there is none.
gdi::Region CurrentClipOrVisible(const gdi::DeviceContext& dc) {
    // The clip is returned as stored, not cut to the visible region, so a part that is hidden now
    // counts again once the visible region grows.
    if (dc.attributes.clip) return *dc.attributes.clip;
    gdi::Region visible = dc.visible;
    return visible.Offset(-dc.origin.x, -dc.origin.y);
}

// Works on a copy and stores it last, so an unknown mode leaves the DC's clip as it was. The
// answer describes the effective clip, not the stored one: a clip lying wholly outside the visible
// region is kept but reported as empty.
int Combine(gdi::DeviceContext& dc, const gdi::Region& region, int mode) {
    gdi::Region result = CurrentClipOrVisible(dc);
    switch (mode) {
        case RGN_AND:
            result.Intersect(region);
            break;
        case RGN_OR:
            result.Union(region);
            break;
        case RGN_XOR:
            result.Xor(region);
            break;
        case RGN_DIFF:
            result.Subtract(region);
            break;
        case RGN_COPY:
            result = region;
            break;
        default:
            return ERROR;
    }
    dc.attributes.clip = std::move(result);
    return gdi::RegionKind(EffectiveClip(dc));
}

// Device coordinates of a logical rectangle.
RECT ToDevice(const gdi::DeviceContext& dc, int left, int top, int right, int bottom) {
    // Mapping is a shift without scaling: with the viewport origin at 10,20, the rectangle 0,0,5,5
    // becomes 10,20,15,25.
    const POINT origin = dc.attributes.viewportOrigin;
    return {left + origin.x, top + origin.y, right + origin.x, bottom + origin.y};
}

}  // namespace

int SelectClipRgn(HDC dc, HRGN region) { return ExtSelectClipRgn(dc, region, RGN_COPY); }

int ExtSelectClipRgn(HDC handle, HRGN region, int mode) {
    gdi::DeviceContext* dc = gdi::ResolveDc(handle);
    if (!dc) return ERROR;
    if (!region) {
        // A null region stands for no clip at all, which makes sense only as a replacement; the
        // other modes would have nothing to combine.
        if (mode != RGN_COPY) return ERROR;
        dc->attributes.clip.reset();
        return gdi::RegionKind(EffectiveClip(*dc));
    }
    const auto* object = gdi::State().Resolve<gdi::RegionObject>(region);
    if (!object) return ERROR;
    // The region is taken as device coordinates, without the viewport shift the rectangle calls
    // apply. The DC keeps its own copy, so deleting the handle later doesn't affect the clip.
    return Combine(*dc, object->region, mode);
}

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
    gdi::DeviceContext* dc = gdi::ResolveDc(handle);
    if (!dc) return ERROR;
    return Combine(*dc, gdi::Region(ToDevice(*dc, left, top, right, bottom)), RGN_AND);
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
    gdi::DeviceContext* dc = gdi::ResolveDc(handle);
    if (!dc) return ERROR;
    return Combine(*dc, gdi::Region(ToDevice(*dc, left, top, right, bottom)), RGN_DIFF);
}

int GetClipBox(HDC handle, RECT* box) {
    gdi::DeviceContext* dc = gdi::ResolveDc(handle);
    if (!dc || !box) return ERROR;
    const gdi::Region clip = EffectiveClip(*dc);
    *box = clip.Bounds();
    // Turns device coordinates back into logical ones: with the viewport origin at 10,20, a box of
    // 10,20,110,70 is answered as 0,0,100,50.
    if (!clip.IsEmpty()) OffsetRect(box, -dc->attributes.viewportOrigin.x, -dc->attributes.viewportOrigin.y);
    return gdi::RegionKind(clip);
}

int SaveDC(HDC handle) {
    gdi::DeviceContext* dc = gdi::ResolveDc(handle);
    if (!dc) return 0;
    dc->saved.push_back(dc->attributes);
    // The new depth doubles as the level to pass to RestoreDC, so the first save answers 1 and 0
    // can mean failure.
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int saved) {
    gdi::DeviceContext* dc = gdi::ResolveDc(handle);
    if (!dc) return FALSE;
    const int depth = static_cast<int>(dc->saved.size());
    // Negative values count back from the latest save. With three states saved, -1 gives 3 + 1 - 1
    // = 3 and -3 gives 1, while -4 gives 0 and is refused below.
    const int level = saved < 0 ? depth + 1 + saved : saved;
    if (level < 1 || level > depth) return FALSE;
    const HBITMAP bitmap = dc->saved[static_cast<std::size_t>(level - 1)].bitmap;
    dc->attributes = std::move(dc->saved[static_cast<std::size_t>(level - 1)]);
    // Restoring uses up the level and drops every later one: going back to level 2 of 4 leaves
    // only level 1.
    dc->saved.resize(static_cast<std::size_t>(level - 1));
    // The attributes hold just the bitmap's handle; target, depth and visible region lie outside
    // them and have to be derived again.
    if (dc->kind == gdi::DeviceContext::Kind::Memory) {
        if (auto* object = gdi::State().Resolve<gdi::BitmapObject>(bitmap)) gdi::AttachBitmap(*dc, bitmap, *object);
    }
    return TRUE;
}
