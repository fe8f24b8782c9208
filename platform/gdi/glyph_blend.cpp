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

// The ink of one run over what lies under it; the run's background is the
// first pixel it mixes with, and its table is the one kept for the pair.
class Mixer {
public:
    Mixer(std::uint32_t ink, MixTables& tables) : m_ink(ink), m_tables(tables) {}

    std::uint32_t Mix(std::uint32_t under, std::uint32_t alpha) {
        if (!m_table) m_table = &m_tables.For(m_ink, under);
        if (under != m_table->background) return Mixed(m_ink, under, alpha);
        std::uint32_t& mixed = m_table->mixed[alpha];
        if (mixed == MixTables::kUnknown) mixed = Mixed(m_ink, under, alpha);
        return mixed;
    }
    std::uint32_t Ink() const { return m_ink; }

private:
    std::uint32_t m_ink;
    MixTables& m_tables;
    MixTables::Table* m_table = nullptr;
};

void BlendRow(std::uint32_t* row, const std::uint8_t* coverage, int count, Mixer& mixer) {
    for (int x = 0; x < count; ++x) {
        const std::uint32_t alpha = coverage[x];
        if (alpha == 0) continue;
        row[x] = alpha == 0xFF ? mixer.Ink() : mixer.Mix(row[x], alpha);
    }
}

}  // namespace

MixTables::Table& MixTables::For(std::uint32_t ink, std::uint32_t background) {
    for (std::size_t i = 0; i < m_used; ++i) {
        if (m_tables[i].ink == ink && m_tables[i].background == background) return m_tables[i];
    }
    Table& table = m_used < kTables ? m_tables[m_used++] : m_tables[std::exchange(m_oldest, (m_oldest + 1) % kTables)];
    table.ink = ink;
    table.background = background;
    table.mixed.fill(kUnknown);
    return table;
}

bool BlendsWithin(const Region& clip) { return clip.RectCount() <= kMostBlendedClipRects; }

void BlendGlyphs(Surface& target, const Region& clip, std::uint32_t pixel,
                 const std::vector<GlyphCache::Placed>& glyphs, MixTables& tables) {
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(clip.Raw(), &count);
    const int stride = target.Stride();
    Mixer mixer(pixel, tables);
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
            for (int y = y0; y < y1; ++y) {
                BlendRow(target.Pixels() + static_cast<std::ptrdiff_t>(y) * stride + x0,
                         glyph.coverage.data() + static_cast<std::ptrdiff_t>(y - top) * glyph.stride + (x0 - left),
                         x1 - x0, mixer);
            }
        }
    }
}

}  // namespace gdi
