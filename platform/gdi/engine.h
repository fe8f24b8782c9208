// The drawing engine of one platform instance: the object table, stock
// objects, system colours and the font cache. The classic calls in gdi.h act
// on the engine of the calling thread's platform instance; constructing one
// makes it that instance's engine until it is gone.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/context.h"
#include "platform/base/handle.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

#pragma GCC visibility push(default)

namespace gdi {

class EngineState;  // The tables behind the engine; private to platform/gdi.

class Engine {
public:
    // `dpi`: the logical pixels per inch, from the desktop's scale; fonts
    // made by point size follow it.
    explicit Engine(int dpi = 96);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();  // Asserts that an engine exists.
    static bool Exists();

    EngineState& State() { return *m_state; }
    int Dpi() const { return m_dpi; }
    // The whole multiple that lines, edges and pictures are drawn at.
    int WholeScale() const;
    // A font's pixel height for a size in points at this engine's pixels per inch.
    LONG PixelsOfPoints(int points) const;

    // Live objects the application created (brushes, pens, fonts, bitmaps,
    // regions, DCs, icons), not counting stock objects: tests see leaks here.
    std::size_t LiveObjectCount() const;
    // Glyphs rasterised so far: drawing text that was drawn before adds none.
    std::size_t GlyphsRendered() const;
    // Why no text can be drawn at all (no font found), in one line naming the
    // face looked for and the package that brings it; nothing when it can.
    std::optional<std::string> WhyNoText();

private:
    int m_dpi;
    std::unique_ptr<EngineState> m_state;
    platform::ContextPart<Engine> m_part{*this};  // After the state: the engine is found only while it has one.
};

// DCs on windows, for the window manager ---------------------------------------

// A DC drawing onto `target` with its (0,0) at `origin` (surface coordinates),
// clipped to `visible` (surface coordinates). Freed with DeleteDC or
// ReleaseWindowDC; it must go before the surface does.
HDC CreateSurfaceDC(Surface& target, POINT origin, const Region& visible);
// Changes a surface DC's system clip (surface coordinates), e.g. to the
// visible region intersected with the update region during a paint.
void SetSurfaceDCVisibleRegion(HDC dc, const Region& visible);
// The surface behind a bitmap, for the hosts and for tests reading pixels.
Surface* SurfaceOfBitmap(HBITMAP bitmap);
// The region a region handle holds (until the region is deleted); null for a
// stale handle or one of another kind.
const Region* RegionOfHandle(HRGN region);

// PNG output ----------------------------------------------------------------------

bool WritePng(const Surface& surface, const char* path);
bool WritePng(const Surface& surface, const RECT& area, const char* path);

}  // namespace gdi

#pragma GCC visibility pop
