// The probe's picture, drawn pixel by pixel so it depends on nothing but the
// surface.
#include "tools/sdl_probe/probe_scene.h"

#include <algorithm>

#include "platform/base/utf8.h"

namespace probe {
namespace {

// Paints in layers straight into the surface's 32-bit pixels, with red in bits 16 to 23, green in
// 8 to 15 and blue in 0 to 7. Nearly all shapes are rectangles that go through one clipping fill,
// so marks near or beyond an edge need no special care. The picture depends only on the scene and
// the surface's size, so equal scenes give equal pixels.
inline constexpr std::uint32_t kMark = 0x00E00000;
inline constexpr std::uint32_t kRelease = 0x00000080;
inline constexpr std::uint32_t kLetter = 0x000000C0;
inline constexpr std::uint32_t kSpace = 0x00808000;
inline constexpr std::uint32_t kActive = 0x0000C000;
inline constexpr std::uint32_t kInactive = 0x00808080;
inline constexpr std::uint32_t kPopupFill = 0x00FFFFE1;
inline constexpr std::uint32_t kBorder = 0x00000000;
inline constexpr int kMarkRadius = 3;
inline constexpr int kReleaseRadius = 1;
inline constexpr int kBlockSize = 6;
// Distance from one block's left edge to the next; with blocks 6 wide it leaves a gap of 3.
inline constexpr int kBlockPitch = 9;
inline constexpr RECT kLamp{300, 8, 312, 20};

void Fill(gdi::Surface& surface, RECT area, std::uint32_t colour) {
    const RECT bounds{0, 0, surface.Width(), surface.Height()};
    // Clips to the surface, as the loop below writes unchecked. A mark of radius 3 at 1,1 covers
    // -2 to 5 and is cut to 0 to 5; an area wholly outside becomes empty and writes nothing.
    IntersectRect(&area, &area, &bounds);
    for (LONG y = area.top; y < area.bottom; ++y) {
        std::fill_n(surface.Pixels() + y * surface.Stride() + area.left, area.right - area.left, colour);
    }
}

void Mark(gdi::Surface& surface, POINT at, int radius, std::uint32_t colour) {
    // The extra 1 makes up for the excluded right and bottom edges: radius 3 gives a square of 7
    // by 7 centred on the point.
    Fill(surface, RECT{at.x - radius, at.y - radius, at.x + radius + 1, at.y + radius + 1}, colour);
}

void Pattern(gdi::Surface& surface) {
    const int w = surface.Width();
    const int h = surface.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Runs from 0 in the first column to 255 in the last; in a width of 320, column 160
            // gives 127. The max avoids a division by zero when the surface is one pixel wide.
            const std::uint32_t red = static_cast<std::uint32_t>(x * 255 / std::max(1, w - 1));
            const std::uint32_t green = static_cast<std::uint32_t>(y * 255 / std::max(1, h - 1));
            surface.Pixels()[y * surface.Stride() + x] = (red << 16) | (green << 8) | 0x40;
        }
    }
}

void Blocks(gdi::Surface& surface, const std::string& typed) {
    std::size_t offset = 0;
    int index = 0;
    while (offset < typed.size()) {
        // Decode moves the offset past the character it read, which is what ends the loop. Blocks
        // thus count characters, not bytes, and the third one starts at 10 + 2 * 9 = 28.
        const char32_t c = utf8::Decode(typed, offset);
        const int left = 10 + index++ * kBlockPitch;
        Fill(surface, RECT{left, 180, left + kBlockSize, 180 + kBlockSize}, c == U' ' ? kSpace : kLetter);
    }
}

}  // namespace

void DrawWindow(gdi::Surface& surface, const Scene& scene) {
    Pattern(surface);
    for (POINT at : scene.marks) Mark(surface, at, kMarkRadius, kMark);
    // Releases go over the marks and are smaller, so a click at one point shows a 3 by 3 centre
    // inside the 7 by 7 mark.
    for (POINT at : scene.releases) Mark(surface, at, kReleaseRadius, kRelease);
    Blocks(surface, scene.typed);
    Fill(surface, kLamp, scene.active ? kActive : kInactive);
}

void DrawPopup(gdi::Surface& surface) {
    Fill(surface, RECT{0, 0, surface.Width(), surface.Height()}, kBorder);
    // Inset by one pixel on each side, which leaves the first fill visible as a border.
    Fill(surface, RECT{1, 1, surface.Width() - 1, surface.Height() - 1}, kPopupFill);
}

void DrawComposite(gdi::Surface& surface, const Scene& scene) {
    DrawWindow(surface, scene);
    if (!scene.popup) return;
    gdi::Surface popup(kPopupArea.right - kPopupArea.left, kPopupArea.bottom - kPopupArea.top);
    DrawPopup(popup);
    for (int y = 0; y < popup.Height(); ++y) {
        // This copy is not clipped, so the surface must reach at least to the popup area's right
        // and bottom edges, 300 and 170.
        std::copy_n(popup.Pixels() + y * popup.Stride(), popup.Width(),
                    surface.Pixels() + (kPopupArea.top + y) * surface.Stride() + kPopupArea.left);
    }
}

}  // namespace probe
