// The rendered glyphs of every face as the compositor keeps them, so that
// drawing a run of text composites its glyphs in one call and never renders
// a glyph it has drawn before. Faces render a glyph once (FontFace::GlyphFor);
// this cache holds the compositor's copy, keyed by face and glyph, so a run
// may mix glyphs of several faces.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/font_face.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

typedef struct pixman_glyph_cache_t pixman_glyph_cache_t;

namespace gdi {

class GlyphCache {
public:
    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // One glyph of a run: its pen position on the baseline, target coordinates.
    struct Placed {
        const FontFace* face;
        const Glyph* glyph;
        int x;
        int baseline;
    };
    // Composites `pixel` through the glyphs' coverage onto `target` within
    // `clip`. The compositor sets the pixels' unused top byte.
    void Composite(Surface& target, const Region& clip, std::uint32_t pixel, const std::vector<Placed>& glyphs);

private:
    const void* Entry(const Placed& placed);

    pixman_glyph_cache_t* m_cache = nullptr;
};

}  // namespace gdi
