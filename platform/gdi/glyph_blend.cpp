// Blending glyph coverage onto 32-bit pixels: one pass over each glyph's
// rows inside each clip rectangle, with no set-up per run.
#include "platform/gdi/glyph_blend.h"

#include <pixman.h>

#include <algorithm>
#include <utility>

namespace gdi {

namespace {

inline constexpr int kMostBlendedClipRects = 16;

// Each channel of `pixel` times alpha / 255, rounded to nearest as the
// compositor does; red and blue share one multiply.
inline std::uint32_t Scaled(std::uint32_t pixel, std::uint32_t alpha) {
    std::uint32_t redBlue = (pixel & 0xFF00FFu) * alpha + 0x800080u;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    std::uint32_t green = (pixel & 0x00FF00u) * alpha + 0x008000u;
    green = ((green + ((green >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    return redBlue | green;
}

// Ink over what lies under it at coverage `alpha` (1 to 254). The two
// scaled parts never carry: each channel sums to at most 255.
inline std::uint32_t Mixed(std::uint32_t ink, std::uint32_t under, std::uint32_t alpha) {
    return Scaled(ink, alpha) + Scaled(under, 0xFF - alpha);
}

}  // namespace

MixTables::Table& MixTables::For(std::uint32_t ink, std::uint32_t background) {
    for (std::size_t i = 0; i < m_used; ++i) {
        if (m_tables[i].ink == ink && m_tables[i].background == background) return m_tables[i];
    }
    Table& table = m_used < kTables ? m_tables[m_used++] : m_tables[std::exchange(m_oldest, (m_oldest + 1) % kTables)];
    table.ink = ink;
    table.background = background;
    table.mixed[0] = background;
    for (std::uint32_t alpha = 1; alpha < 0xFF; ++alpha) table.mixed[alpha] = Mixed(ink, background, alpha);
    table.mixed[0xFF] = ink;
    return table;
}

bool BlendsWithin(const Region& clip) { return clip.RectCount() <= kMostBlendedClipRects; }

void BlendGlyphs(Surface& target, const Region& clip, std::uint32_t pixel,
                 const std::vector<GlyphCache::Placed>& glyphs, MixTables& tables) {
    // The run's background is the first pixel it mixes with; the table kept
    // for the pair gives every pixel of that colour its mix, coverage 0
    // and 255 included.
    std::uint32_t background = MixTables::kNone;
    const std::uint32_t* mixes = nullptr;
    const auto blendRow = [&](std::uint32_t* row, const std::uint8_t* coverage, int count) {
        for (int x = 0; x < count; ++x) {
            const std::uint32_t under = row[x];
            if (under == background) {
                row[x] = mixes[coverage[x]];
                continue;
            }
            const std::uint32_t alpha = coverage[x];
            if (alpha == 0) continue;
            if (!mixes && alpha != 0xFF) {
                background = under;
                mixes = tables.For(pixel, under).mixed.data();
            }
            row[x] = alpha == 0xFF ? pixel : Mixed(pixel, under, alpha);
        }
    };
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(clip.Raw(), &count);
    const int stride = target.Stride();
    std::uint32_t* const pixels = target.PixelsWithin(clip);
    for (const GlyphCache::Placed& placed : glyphs) {
        const Glyph& glyph = *placed.glyph;
        const int left = placed.x + glyph.left;
        const int top = placed.baseline - glyph.top;
        for (int i = 0; i < count; ++i) {
            const pixman_box32_t& box = boxes[i];
            const int x0 = std::max({left, box.x1, 0});
            const int x1 = std::min({left + glyph.width, box.x2, target.Width()});
            const int y0 = std::max({top, box.y1, 0});
            const int y1 = std::min({top + glyph.rows, box.y2, target.Height()});
            if (x0 >= x1 || y0 >= y1) continue;
            std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y0) * stride + x0;
            const std::uint8_t* coverage =
                glyph.coverage.data() + static_cast<std::ptrdiff_t>(y0 - top) * glyph.stride + (x0 - left);
            for (int y = y0; y < y1; ++y, row += stride, coverage += glyph.stride) blendRow(row, coverage, x1 - x0);
        }
    }
}

void CompositeColourGlyphs(Surface& target, const Region& clip, const std::vector<GlyphCache::Placed>& glyphs) {
    if (glyphs.empty()) return;
    pixman_image_t* const into = target.ImageWithin(clip);
    pixman_image_set_clip_region32(into, clip.Raw());
    for (const GlyphCache::Placed& placed : glyphs) {
        const Glyph& glyph = *placed.glyph;
        auto* bits = const_cast<std::uint32_t*>(glyph.colour.data());
        pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, glyph.width, glyph.rows, bits, glyph.stride);
        if (!image) continue;
        pixman_image_composite32(PIXMAN_OP_OVER, image, nullptr, into, 0, 0, 0, 0, placed.x + glyph.left,
                                 placed.baseline - glyph.top, glyph.width, glyph.rows);
        pixman_image_unref(image);
    }
    pixman_image_set_clip_region32(into, nullptr);
}

}  // namespace gdi
