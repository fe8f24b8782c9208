// Solid-colour text blended straight from the glyphs' 8-bit coverage onto a
// surface: full coverage takes the colour, none leaves the pixel, and a
// partial one mixes the two rounded as the compositor rounds, so the pixels
// are those the compositor's glyph path gives. Clips of many rectangles stay
// with the compositor, which walks them with its own bookkeeping.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gdi/glyph_cache.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

namespace gdi {

// Text mostly lies on a plain background in one of a few colours: the mix
// of an ink with a background at every coverage value is worked out once
// and kept for the next runs in the same colours.
class MixTables {
public:
    struct Table {
        std::uint32_t ink = 0;
        std::uint32_t background = 0;
        std::array<std::uint32_t, 256> mixed;  // By coverage: the background at 0, the ink at 255.
    };
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;  // No pixel has its top byte set.

    // The table of one pair, made in place of the oldest when new.
    Table& For(std::uint32_t ink, std::uint32_t background);

private:
    static constexpr std::size_t kTables = 8;
    std::array<Table, kTables> m_tables;
    std::size_t m_used = 0;
    std::size_t m_oldest = 0;
};

// Whether BlendGlyphs serves a clip (rather than the compositor).
bool BlendsWithin(const Region& clip);

// Blends `pixel` (0x00RRGGBB) through each glyph's coverage in turn onto
// the pixels of `target` inside `clip` (target coordinates). The unused top
// byte stays zero.
void BlendGlyphs(Surface& target, const Region& clip, std::uint32_t pixel,
                 const std::vector<GlyphCache::Placed>& glyphs, MixTables& tables);

// Composites colour glyphs (emoji) over `target` within `clip`, each with
// its pen on the baseline at (x, baseline), target coordinates.
void CompositeColourGlyphs(Surface& target, const Region& clip, const std::vector<GlyphCache::Placed>& glyphs);

}  // namespace gdi
