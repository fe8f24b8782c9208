// Brushes: solid colours and patterns copied from a bitmap.
#include "platform/gdi/engine_state.h"

// Builds brush objects and registers them in the engine state, which gives out their handles; a
// solid brush keeps only the low 24 bits of its colour.
HBRUSH CreateSolidBrush(COLORREF colour) {
    gdi::BrushObject brush{gdi::BrushObject::Kind::Solid, colour & 0x00FFFFFF, {}};
    return GdiHandleCast<HBRUSH>(gdi::State().AddObject(std::move(brush)));
}

HBRUSH CreatePatternBrush(HBITMAP handle) {
    gdi::EngineState& state = gdi::State();
    const auto* bitmap = state.Resolve<gdi::BitmapObject>(handle);
    // An empty pattern is refused because painting wraps coordinates by its width and height,
    // which would divide by zero.
    if (!bitmap || bitmap->surface->Width() == 0 || bitmap->surface->Height() == 0) return nullptr;
    const gdi::Surface& surface = *bitmap->surface;
    gdi::BrushObject brush{gdi::BrushObject::Kind::Pattern, 0, {}};
    brush.pattern.width = surface.Width();
    brush.pattern.height = surface.Height();
    brush.pattern.monochrome = bitmap->monochrome;
    // The pixels are copied, so the brush does not depend on the bitmap afterwards.
    brush.pattern.pixels.assign(surface.Pixels(),
                                surface.Pixels() + static_cast<std::size_t>(surface.Width()) * surface.Height());
    return GdiHandleCast<HBRUSH>(state.AddObject(std::move(brush)));
}
