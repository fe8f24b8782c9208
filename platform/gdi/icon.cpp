// Icons: a colour picture with a transparency mask, drawn over what is there.
#include "platform/gdi/canvas.h"
#include "platform/gdi/colour.h"
#include "platform/gdi/engine.h"

namespace {

// Builds icons from palette indexes and paints them on a DC. Creation turns each index into a
// finished pixel, so drawing needs no palette; drawing clips the icon's box, then copies the
// opaque pixels straight to the target. Handles lead to entries in the icon table of the shared
// state, which own the pixels until the icon is destroyed.
inline constexpr int kMaxIconSide = 1024;

}  // namespace

HICON CreateIconFromIndexes(int width, int height, const BYTE* indexes, const COLORREF* palette,
                            const BYTE* transparent) {
    if (width <= 0 || height <= 0 || width > kMaxIconSide || height > kMaxIconSide || !indexes || !palette) {
        return nullptr;
    }
    auto icon = std::make_unique<gdi::IconObject>();
    icon->width = width;
    icon->height = height;
    const std::size_t count = static_cast<std::size_t>(width) * height;
    icon->pixels.resize(count);
    icon->transparent.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        icon->pixels[i] = gdi::PixelOf(palette[indexes[i]]);
        // A null mask makes the whole icon opaque; otherwise a nonzero byte hides its pixel.
        icon->transparent[i] = transparent && transparent[i] != 0;
    }
    return gdi::State().Icons().Add(std::move(icon));
}

// Each pixel of the icon becomes a square block at the whole part of the
// desktop's scale, so the icon fills SM_CXICON there and stays sharp.
BOOL DrawIcon(HDC dc, int x, int y, HICON handle) {
    auto canvas = gdi::Canvas::For(dc);
    const gdi::IconObject* icon = gdi::State().Icons().Resolve(handle);
    if (!canvas || !icon) return FALSE;
    const int factor = gdi::Engine::Current().WholeScale();
    const gdi::Region area = canvas->Clipped({x, y, x + icon->width * factor, y + icon->height * factor});
    const POINT origin = canvas->ToTarget(POINT{x, y});
    gdi::Surface& target = canvas->Target();
    for (const RECT& rect : area.Rects()) {
        for (int ty = rect.top; ty < rect.bottom; ++ty) {
            for (int tx = rect.left; tx < rect.right; ++tx) {
                const std::size_t i =
                    static_cast<std::size_t>((ty - origin.y) / factor) * icon->width + (tx - origin.x) / factor;
                if (!icon->transparent[i])
                    target.Pixels()[static_cast<std::size_t>(ty) * target.Stride() + tx] = icon->pixels[i];
            }
        }
    }
    canvas->Touch(area);
    return TRUE;
}

BOOL DestroyIcon(HICON icon) { return gdi::State().Icons().Remove(icon) ? TRUE : FALSE; }
