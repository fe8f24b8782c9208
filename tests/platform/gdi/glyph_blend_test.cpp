// Text blended from coverage gives the compositor's pixels exactly: every
// coverage value, inks, plain and busy backgrounds, clips that cut glyphs,
// glyphs half off the surface, overlapping glyphs; and a clip of many
// rectangles, which the compositor draws, shows the same text.
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/engine_state.h"
#include "platform/gdi/glyph_blend.h"
#include "tests/platform/gdi/gdi_fixture.h"

namespace {

// Checks that two ways of putting glyph coverage on a surface give identical pixels. Made and real
// glyphs are placed in runs; each run is drawn on two surfaces painted alike, one through
// BlendGlyphs and one through GlyphCache::Composite, and the two buffers are compared byte for
// byte. A second test goes through the DC instead: it draws a string unclipped, then again under a
// clip of thin strips, and expects the same pixels wherever the clip lets them through.
constexpr int kSide = 40;

// Builds a glyph without a font. The stride is the width rounded up to a multiple of four, so
// width 5 gives 8 and width 16 stays 16, and the padding bytes stay 0. The values are read in row
// order by width, not stride, and start over when they run out, so the list must not be empty.
gdi::Glyph MadeGlyph(int width, int rows, int left, int top, const std::vector<std::uint8_t>& values) {
    gdi::Glyph glyph;
    glyph.left = left;
    glyph.top = top;
    glyph.width = width;
    glyph.rows = rows;
    glyph.stride = (width + 3) & ~3;
    glyph.coverage.assign(static_cast<std::size_t>(glyph.stride) * rows, 0);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            glyph.coverage[static_cast<std::size_t>(y) * glyph.stride + x] =
                values[static_cast<std::size_t>(y * width + x) % values.size()];
        }
    }
    return glyph;
}

// Every coverage value once, in a 16 by 16 square.
gdi::Glyph Ramp() {
    std::vector<std::uint8_t> values(256);
    for (int i = 0; i < 256; ++i) values[i] = static_cast<std::uint8_t>(i);
    return MadeGlyph(16, 16, 1, 12, values);
}

// A narrow glyph of full, none and the values next to them.
gdi::Glyph Edges() { return MadeGlyph(5, 7, -1, 6, {0, 255, 1, 254, 128, 127, 255}); }

// The backgrounds differ in how often the colour under a glyph changes: never, once at the middle
// column, or from pixel to pixel. Blending that reuses results for a repeated background colour is
// tried both where that pays and where it hardly can.
enum class Background { Plain, TwoPlains, Busy };

void Paint(gdi::Surface& surface, Background background) {
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            std::uint32_t pixel = 0x00F0F0F0;
            if (background == Background::TwoPlains && x >= surface.Width() / 2) pixel = 0x000A246A;
            // The product wraps at 32 bits, which scatters neighbouring values, and the shift
            // leaves the top byte 0 as the surface expects. At x 1, y 0 it is 37 * 2654435761,
            // which wraps to 3724842645 and gives 0x00DE0496.
            if (background == Background::Busy)
                pixel = (static_cast<std::uint32_t>(x * 37 + y * 11) * 2654435761u) >> 8;
            surface.Pixels()[y * surface.Stride() + x] = pixel;
        }
    }
}

// The compositor's glyph path, its top byte cleared as drawing does.
void Composite(gdi::Surface& surface, const gdi::Region& clip, std::uint32_t ink,
               const std::vector<gdi::GlyphCache::Placed>& glyphs) {
    // A new cache for each call, so the reference picture never depends on glyphs composited for
    // an earlier case.
    gdi::GlyphCache cache;
    cache.Composite(surface, clip, ink, glyphs);
    // The comparison covers all four bytes of a pixel, so a top byte left by the compositor would
    // count as a difference.
    for (int i = 0; i < surface.Width() * surface.Height(); ++i) surface.Pixels()[i] &= 0x00FFFFFF;
}

class GlyphBlendTest : public GdiTest {
protected:
    // The negative height asks for a character height of 11 pixels, not a cell height. The font
    // library belongs to the engine state, which is why these tests build on the GDI fixture.
    gdi::FontFace& Face() {
        LOGFONTA font{};
        font.lfHeight = -11;
        gdi::FontFace* face = gdi::State().Fonts().FaceFor(font);
        EXPECT_NE(face, nullptr);
        return *face;
    }
};

TEST_F(GlyphBlendTest, BlendingGivesTheCompositorsPixels) {
    gdi::FontFace& face = Face();
    const gdi::Glyph ramp = Ramp();
    const gdi::Glyph edges = Edges();
    // The runs keep the addresses of these glyphs, so the two made glyphs and the face's own must
    // stay in place until the loops end.
    const gdi::Glyph& letter = face.GlyphFor(U'W');
    const gdi::Glyph& descender = face.GlyphFor(U'g');
    using Placed = std::vector<gdi::GlyphCache::Placed>;
    // Taking left as added to x and top as subtracted from y, the ramp at -9, 5 covers columns -8
    // to 7 and rows -7 to 8, so about half of it falls outside each way. The overlapping run shows
    // that a later glyph blends over the result of an earlier one.
    const struct {
        const char* name;
        Placed glyphs;
    } runs[] = {
        {"ramp", {{&face, &ramp, 10, 20}}},
        {"half off the top left", {{&face, &ramp, -9, 5}, {&face, &edges, 0, 3}}},
        {"half off the bottom right", {{&face, &ramp, kSide - 8, kSide + 6}, {&face, &edges, kSide - 2, kSide + 2}}},
        {"overlapping", {{&face, &ramp, 10, 20}, {&face, &ramp, 14, 23}, {&face, &edges, 12, 18}}},
        {"letters", {{&face, &letter, 3, 15}, {&face, &descender, 12, 15}, {&face, &letter, 30, 35}}},
    };
    // A square with a hole cannot be one rectangle, so this clip makes a single glyph row fall
    // into separate pieces.
    gdi::Region ring(RECT{4, 4, 30, 30});
    ring.Subtract(RECT{12, 12, 22, 22});
    const struct {
        const char* name;
        gdi::Region clip;
    } clips[] = {
        {"whole", gdi::Region(RECT{0, 0, kSide, kSide})},
        {"beyond the surface", gdi::Region(RECT{-10, -10, kSide + 10, kSide + 10})},
        {"cutting glyphs", gdi::Region(RECT{13, 17, 21, 29})},
        {"ring", ring},
        {"nothing", gdi::Region()},
    };
    // Black and white are the extremes; the other two have three different channels, so a swapped
    // channel shows up.
    const std::uint32_t inks[] = {0x00000000, 0x00FFFFFF, 0x00123456, 0x00FF8001};
    // One set of tables for every case, so that a table kept from a case
    // before serves (or is replaced for) the next.
    gdi::MixTables tables;
    // Five runs, five clips, three backgrounds and four inks make 300 comparisons. The ink changes
    // in the innermost loop, so the shared tables meet a new ink at each step and the same inks
    // again for the next background.
    for (const auto& run : runs) {
        for (const auto& clip : clips) {
            for (const Background background : {Background::Plain, Background::TwoPlains, Background::Busy}) {
                for (const std::uint32_t ink : inks) {
                    gdi::Surface blended(kSide, kSide);
                    gdi::Surface composited(kSide, kSide);
                    Paint(blended, background);
                    Paint(composited, background);
                    gdi::BlendGlyphs(blended, clip.clip, ink, run.glyphs, tables);
                    Composite(composited, clip.clip, ink, run.glyphs);
                    const bool same =
                        std::memcmp(blended.Pixels(), composited.Pixels(), sizeof(std::uint32_t) * kSide * kSide) == 0;
                    // An expectation rather than an assertion, so one run reports each combination
                    // that differs.
                    EXPECT_TRUE(same) << run.name << ", clip " << clip.name << ", background "
                                      << static_cast<int>(background) << ", ink " << std::hex << ink;
                }
            }
        }
    }
}

// Thin strips make a clip of more rectangles than blending serves.
TEST_F(GlyphBlendTest, AClipOfManyRectanglesShowsTheSameText) {
    SelectObject(m_dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(m_dc, TRANSPARENT);
    SetTextColor(m_dc, RGB(0x20, 0x40, 0x80));
    RECT rect{2, 2, kWidth, kHeight};
    DrawTextA(m_dc, "Wag /|\\ gy", -1, &rect, DT_SINGLELINE);
    // Keeps the unclipped picture, since the surface is about to be wiped and drawn on again.
    const std::vector<std::uint32_t> whole(m_surface.Pixels(), m_surface.Pixels() + kWidth * kHeight);

    gdi::Region strips;
    // One row on, one row off: 20 rectangles for 40 rows. The gaps keep neighbouring strips from
    // merging into fewer.
    for (int y = 0; y < kHeight; y += 2) strips.Union(RECT{0, y, kWidth, y + 1});
    // Guards the premise: if blending took this many rectangles, the test would no longer reach
    // the compositor.
    ASSERT_FALSE(gdi::BlendsWithin(strips));
    std::fill_n(m_surface.Pixels(), kWidth * kHeight, 0x00FFFFFFu);
    // Starts empty and gathers the same strips as above, this time through region handles.
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    for (int y = 0; y < kHeight; y += 2) {
        HRGN strip = CreateRectRgn(0, y, kWidth, y + 1);
        CombineRgn(clip, clip, strip, RGN_OR);
        DeleteObject(strip);
    }
    SelectClipRgn(m_dc, clip);
    // SelectClipRgn works on a copy of the region, so the handle can go at once; the fixture
    // counts it as a leak otherwise.
    DeleteObject(clip);
    DrawTextA(m_dc, "Wag /|\\ gy", -1, &rect, DT_SINGLELINE);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Even rows lie inside a strip and must match the first drawing; odd rows are clipped
            // away and stay white.
            const std::uint32_t expected = y % 2 == 0 ? whole[y * kWidth + x] : 0x00FFFFFFu;
            ASSERT_EQ(m_surface.PixelAt(x, y), expected) << x << "," << y;
        }
    }
    // Without ink both pictures would be plain white and the comparison above would prove nothing.
    EXPECT_NE(whole, std::vector<std::uint32_t>(kWidth * kHeight, 0x00FFFFFFu)) << "the text drew ink";
}

}  // namespace
