// The SDL host's pixel slice: clip, then convert row by row through SDL.
#include "platform/host/sdl/sdl_pixels.h"

namespace host::sdl {
namespace {

inline constexpr Uint32 kSourceFormat = SDL_PIXELFORMAT_RGB888;  // 0x00RRGGBB in 32 bits.
inline constexpr int kSourceBytesPerPixel = 4;

// An area {-5, 0, 50, 20} with a 40x30 source and a 45x10 target gives {0, 0, 40, 10}. The pointer
// arithmetic in CopyPixels relies on this to stay inside both buffers.
RECT Clip(const RECT& area, const PixelView& source, const SDL_Surface& target) {
    const RECT sourceBounds{0, 0, source.width, source.height};
    const RECT targetBounds{0, 0, target.w, target.h};
    RECT clipped{};
    RECT both{};
    IntersectRect(&both, &sourceBounds, &targetBounds);
    IntersectRect(&clipped, &area, &both);
    return clipped;
}

}  // namespace

RECT CopyPixels(const PixelView& source, const RECT& area, SDL_Surface& target) {
    const RECT clipped = Clip(area, source, target);
    if (IsRectEmpty(&clipped)) return clipped;
    const bool mustLock = SDL_MUSTLOCK(&target);
    // The lock comes before target.pixels is read, as the pointer is valid only while such a
    // surface is locked.
    if (mustLock && SDL_LockSurface(&target) != 0) return RECT{};
    // Stride counts pixels and pitch counts bytes, hence the different steps for `from` and `to`.
    // Widening first keeps the row product from overflowing an int.
    const std::uint32_t* from = source.pixels + static_cast<std::ptrdiff_t>(clipped.top) * source.stride + clipped.left;
    auto* to = static_cast<Uint8*>(target.pixels) + static_cast<std::ptrdiff_t>(clipped.top) * target.pitch +
               static_cast<std::ptrdiff_t>(clipped.left) * target.format->BytesPerPixel;
    const int converted =
        SDL_ConvertPixels(clipped.right - clipped.left, clipped.bottom - clipped.top, kSourceFormat, from,
                          source.stride * kSourceBytesPerPixel, target.format->format, to, target.pitch);
    if (mustLock) SDL_UnlockSurface(&target);
    return converted == 0 ? clipped : RECT{};
}

}  // namespace host::sdl
