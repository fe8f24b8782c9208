// Creating and freeing DCs: surface DCs for windows, memory DCs for bitmaps.
#include "platform/gdi/dc.h"

#include <cassert>

#include "platform/gdi/engine.h"

namespace gdi {

namespace {

// Builds device contexts and keeps them in the current engine's table, through which their handles
// are resolved. Both creators fill in a DeviceContext, starting from the stock brush, pen and
// font, before handing it to the table for a handle. A surface DC borrows the surface and region
// its caller passes, while a memory DC takes both from a bitmap through AttachBitmap.
// IsSelectedAnywhere walks the same table to find DCs that still refer to an object.
DcAttributes DefaultAttributes(EngineState& state) {
    DcAttributes attributes;
    attributes.brush = GdiHandleCast<HBRUSH>(state.Stock(WHITE_BRUSH));
    attributes.pen = GdiHandleCast<HPEN>(state.Stock(BLACK_PEN));
    attributes.font = GdiHandleCast<HFONT>(state.Stock(SYSTEM_FONT));
    return attributes;
}

bool Uses(const DcAttributes& attributes, HGDIOBJ object) {
    return HGDIOBJ(attributes.brush) == object || HGDIOBJ(attributes.pen) == object ||
           HGDIOBJ(attributes.font) == object || HGDIOBJ(attributes.bitmap) == object;
}

}  // namespace

DeviceContext* ResolveDc(HDC dc) { return State().Dcs().Resolve(dc); }

// These fields must change together, since drawing goes by the target and region while
// GetCurrentObject reports the handle. The surface stays owned by the bitmap; the DC only points
// at it.
void AttachBitmap(DeviceContext& dc, HBITMAP handle, BitmapObject& bitmap) {
    assert(dc.kind == DeviceContext::Kind::Memory);
    dc.attributes.bitmap = handle;
    dc.target = bitmap.surface.get();
    dc.monochrome = bitmap.monochrome;
    dc.visible = Region(RECT{0, 0, dc.target->Width(), dc.target->Height()});
}

bool IsSelectedAnywhere(HGDIOBJ object) {
    bool selected = false;
    State().Dcs().ForEach([&](HDC, const DeviceContext& dc) {
        if (Uses(dc.attributes, object)) selected = true;
        // Saved states count too, because RestoreDC can make their handles current again.
        for (const DcAttributes& saved : dc.saved) selected = selected || Uses(saved, object);
    });
    return selected;
}

HDC CreateSurfaceDC(Surface& target, POINT origin, const Region& visible) {
    EngineState& state = State();
    auto dc = std::make_unique<DeviceContext>();
    dc->kind = DeviceContext::Kind::Surface;
    dc->target = &target;
    dc->origin = origin;
    dc->visible = visible;
    dc->attributes = DefaultAttributes(state);
    return state.Dcs().Add(std::move(dc));
}

void SetSurfaceDCVisibleRegion(HDC handle, const Region& visible) {
    DeviceContext* dc = ResolveDc(handle);
    // A memory DC is left alone, as its region follows from its bitmap.
    if (dc && dc->kind == DeviceContext::Kind::Surface) dc->visible = visible;
}

}  // namespace gdi

HDC CreateCompatibleDC(HDC) {
    gdi::EngineState& state = gdi::State();
    auto dc = std::make_unique<gdi::DeviceContext>();
    dc->kind = gdi::DeviceContext::Kind::Memory;
    dc->attributes = gdi::DefaultAttributes(state);
    // The default bitmap is a single monochrome pixel, so a new memory DC has a target at once but
    // draws on no more than that pixel until another bitmap is attached.
    const HBITMAP bitmap = state.DefaultBitmap();
    gdi::AttachBitmap(*dc, bitmap, *state.Resolve<gdi::BitmapObject>(bitmap));
    return state.Dcs().Add(std::move(dc));
}

BOOL DeleteDC(HDC dc) { return gdi::State().Dcs().Remove(dc) ? TRUE : FALSE; }
