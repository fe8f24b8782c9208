// Composing the headless screen: the desktop colour with every shown
// surface drawn over it bottom to top, and PNG files of it, of one surface,
// or of the screen area one surface covers.
#include <algorithm>

#include "platform/gdi/engine.h"
#include "platform/host/headless/headless_host.h"

namespace host {

namespace {

// Builds pictures of the virtual screen from the pixels the surfaces hold. Blit copies one surface
// to its place and drops what falls outside the target; ComposeScreen calls it from the back of
// the Z order to the front, so nearer surfaces cover farther ones. SurfaceAt and ScreenPixel walk
// the same order from the front and stop at the first hit, which spares composing the whole
// screen.
void Blit(gdi::Surface& screen, const gdi::Surface& pixels, const RECT& bounds) {
    for (int y = 0; y < pixels.Height(); ++y) {
        const int sy = bounds.top + y;
        if (sy < 0 || sy >= screen.Height()) continue;
        for (int x = 0; x < pixels.Width(); ++x) {
            const int sx = bounds.left + x;
            if (sx < 0 || sx >= screen.Width()) continue;
            screen.Pixels()[static_cast<std::size_t>(sy) * screen.Stride() + sx] = pixels.PixelAt(x, y);
        }
    }
}

}  // namespace

std::unique_ptr<gdi::Surface> HeadlessHost::ComposeScreen() const {
    auto screen = std::make_unique<gdi::Surface>(m_screen.cx, m_screen.cy);
    std::fill(screen->Pixels(), screen->Pixels() + static_cast<std::size_t>(screen->Stride()) * screen->Height(),
              kDesktopColour);
    for (auto it = m_zOrder.rbegin(); it != m_zOrder.rend(); ++it) {
        const SurfaceState* state = Find(*it);
        if (state && state->visible) Blit(*screen, *state->pixels, state->params.screenBounds);
    }
    return screen;
}

SurfaceId HeadlessHost::SurfaceAt(POINT screen) const {
    for (SurfaceId id : m_zOrder) {
        const SurfaceState* state = Find(id);
        // PtInRect leaves out the right and bottom edges, so of two surfaces side by side only one
        // claims a point on their border.
        if (state && state->visible && PtInRect(&state->params.screenBounds, screen)) return id;
    }
    return 0;
}

std::uint32_t HeadlessHost::ScreenPixel(POINT screen) const {
    for (SurfaceId id : m_zOrder) {
        const SurfaceState* state = Find(id);
        if (!state || !state->visible) continue;
        const RECT& b = state->params.screenBounds;
        const int x = screen.x - b.left;
        const int y = screen.y - b.top;
        // Tests the buffer's size and not the bounds, because Blit also draws by buffer size.
        if (x >= 0 && y >= 0 && x < state->pixels->Width() && y < state->pixels->Height())
            return state->pixels->PixelAt(x, y);
    }
    return kDesktopColour;
}

bool HeadlessHost::ScreenPng(const char* path) const { return gdi::WritePng(*ComposeScreen(), path); }

bool HeadlessHost::ScreenAreaPng(SurfaceId surface, const char* path) const {
    const SurfaceState* state = Find(surface);
    if (!state) return false;
    const RECT& area = state->params.screenBounds;
    const std::unique_ptr<gdi::Surface> screen = ComposeScreen();
    gdi::Surface shot(area.right - area.left, area.bottom - area.top);
    // Shifts the screen so that the surface's corner lands at 0,0. For bounds 100,50,300,200 the
    // shot is 200 by 150 and the screen is drawn at -100,-50; Blit clips the rest.
    Blit(shot, *screen, RECT{-area.left, -area.top, screen->Width() - area.left, screen->Height() - area.top});
    return gdi::WritePng(shot, path);
}

bool HeadlessHost::WindowPng(SurfaceId surface, const char* path) const {
    const SurfaceState* state = Find(surface);
    // Visibility is not checked, so a hidden surface can be written too; an unknown id gives false
    // before any write.
    return state && gdi::WritePng(*state->pixels, path);
}

}  // namespace host
