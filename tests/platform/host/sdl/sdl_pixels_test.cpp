// Presenting copies exactly the asked rectangle, clipped to both sides, and
// converts to the display's format (32-bit XRGB at depth 24, RGB565 at 16).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/host/sdl/sdl_pixels.h"

namespace {

using host::sdl::CopyPixels;
using host::sdl::PixelView;

// Lets unique_ptr free the surface on every way out of a test.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr Target(int width, int height, Uint32 format) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    // Starts at zero, which no Source() pixel equals, so a pixel the copy left alone can be told
    // from a written one.
    SDL_FillRect(target.get(), nullptr, 0);
    return target;
}

Uint32 TargetPixel(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes before the cast
    // to the pixel's width.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    if (surface.format->BytesPerPixel == 2) return reinterpret_cast<const Uint16*>(row)[x];
    return reinterpret_cast<const Uint32*>(row)[x];
}

// A 6x4 source whose pixels tell their own place.
std::vector<std::uint32_t> Source() {
    std::vector<std::uint32_t> pixels(24);
    for (int y = 0; y < 4; ++y) {
        // The column goes into the red bits and the row into the blue: x = 2, y = 1 gives
        // 0x00300020. Counting from 1 keeps every pixel nonzero.
        for (int x = 0; x < 6; ++x) pixels[y * 6 + x] = 0x00100000u * (x + 1) + 0x00000010u * (y + 1);
    }
    return pixels;
}

TEST(SdlPixels, CopiesOnlyTheAreaIntoAnXrgbTarget) {
    const auto source = Source();
    auto target = Target(6, 4, SDL_PIXELFORMAT_RGB888);
    const RECT copied = CopyPixels(PixelView{source.data(), 6, 4, 6}, RECT{2, 1, 4, 3}, *target);
    EXPECT_EQ(copied, (RECT{2, 1, 4, 3}));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Right and bottom are exclusive, so the area 2, 1, 4, 3 covers two columns and two
            // rows.
            const bool inside = x >= 2 && x < 4 && y >= 1 && y < 3;
            EXPECT_EQ(TargetPixel(*target, x, y), inside ? source[y * 6 + x] : 0u) << x << "," << y;
        }
    }
}

TEST(SdlPixels, ClipsToTheSmallerOfSourceAndTarget) {
    const auto source = Source();
    auto target = Target(4, 3, SDL_PIXELFORMAT_RGB888);
    // The asked area exceeds both sides; what the 6x4 source and the 4x3 target share is 4x3.
    EXPECT_EQ(CopyPixels(PixelView{source.data(), 6, 4, 6}, RECT{-5, -5, 50, 50}, *target), (RECT{0, 0, 4, 3}));
    // The last pixel inside the clipped area, 0x00400030.
    EXPECT_EQ(TargetPixel(*target, 3, 2), source[2 * 6 + 3]);
    // These columns exist in the source, but the target ends at x = 4, so nothing is left to copy.
    const RECT outside = CopyPixels(PixelView{source.data(), 6, 4, 6}, RECT{4, 0, 6, 4}, *target);
    EXPECT_TRUE(IsRectEmpty(&outside));
}

TEST(SdlPixels, ConvertsToRgb565) {
    // Each pure colour fills one field: five bits of red at the top, six of green, five of blue.
    // Swapped channels or a five-bit green would show.
    const std::vector<std::uint32_t> source{0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF};
    auto target = Target(4, 1, SDL_PIXELFORMAT_RGB565);
    CopyPixels(PixelView{source.data(), 4, 1, 4}, RECT{0, 0, 4, 1}, *target);
    EXPECT_EQ(TargetPixel(*target, 0, 0), 0xF800u);
    EXPECT_EQ(TargetPixel(*target, 1, 0), 0x07E0u);
    EXPECT_EQ(TargetPixel(*target, 2, 0), 0x001Fu);
    EXPECT_EQ(TargetPixel(*target, 3, 0), 0xFFFFu);
}

}  // namespace
