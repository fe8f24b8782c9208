// Colours as pixels of the X visuals SDL has no framebuffer for: fields of
// any width, and colour maps that fill up.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/sdl/x11_colours.h"

namespace {

using host::sdl::FieldColours;
using host::sdl::PaletteColours;

TEST(X11Colours, FieldsOfAnyWidthTakeEachChannel) {
    const FieldColours deep(0x3FF00000, 0x000FFC00, 0x000003FF);  // 30 bits.
    const FieldColours rgb565(0xF800, 0x07E0, 0x001F);
    const struct {
        std::uint32_t rgb;
        unsigned long deep;
        unsigned long rgb565;
    } cases[] = {
        {0x000000, 0x00000000, 0x0000},
        {0xFFFFFF, 0x3FFFFFFF, 0xFFFF},
        // 10 bits repeat the top bits (0xC0 -> 0x303, 0x03 -> 0x00C), so
        // shifting or scaling back gives 0xC0 and 0x03 again.
        {0xC00380, (0x303UL << 20) | (0x00CUL << 10) | 0x202, (0x18UL << 11) | (0x00UL << 5) | 0x10},
        {0x008080, (0x000UL << 20) | (0x202UL << 10) | 0x202, (0x00UL << 11) | (0x20UL << 5) | 0x10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deep.PixelOf(c.rgb), c.deep) << std::hex << c.rgb;
        EXPECT_EQ(rgb565.PixelOf(c.rgb), c.rgb565) << std::hex << c.rgb;
    }
}

TEST(X11Colours, AColourMapGivesEachColourItsEntryOnceThenTheNearest) {
    std::vector<std::uint32_t> asked;
    unsigned long next = 10;
    PaletteColours palette([&](std::uint32_t rgb) -> std::optional<PaletteColours::Entry> {
        asked.push_back(rgb);
        if (asked.size() > 2) return std::nullopt;  // Room for two colours.
        return PaletteColours::Entry{next++, rgb};
    });
    EXPECT_EQ(palette.PixelOf(0x000080), 10u);
    EXPECT_EQ(palette.PixelOf(0xC0C0C0), 11u);
    EXPECT_EQ(palette.PixelOf(0x000080), 10u);
    EXPECT_EQ(palette.PixelOf(0x10108A), 10u) << "the map is full: the nearest colour it holds";
    EXPECT_EQ(palette.PixelOf(0xB0B0B0), 11u);
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{0x000080, 0xC0C0C0, 0x10108A})) << "a full map is not asked again";
    EXPECT_EQ(palette.Entries().size(), 2u);
}

}  // namespace
