// The compositor's glyph cache over pixman's: glyph images inserted once, a
// run composited in one pass. The cache may drop entries while it is not in
// use (it keeps a bounded number); a dropped glyph is inserted again from the
// face's own copy of its coverage.
#include "platform/gdi/glyph_cache.h"

#include <pixman.h>

namespace gdi {

// The compositor's table is large; it is made when a run first needs it.
GlyphCache::GlyphCache() = default;

GlyphCache::~GlyphCache() {
    if (m_cache) pixman_glyph_cache_destroy(m_cache);
}

const void* GlyphCache::Entry(const Placed& placed) {
    void* faceKey = const_cast<FontFace*>(placed.face);
    void* glyphKey = const_cast<Glyph*>(placed.glyph);
    if (const void* found = pixman_glyph_cache_lookup(m_cache, faceKey, glyphKey)) return found;
    const Glyph& glyph = *placed.glyph;
    auto* bits = reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(glyph.coverage.data()));
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8, glyph.width, glyph.rows, bits, glyph.stride);
    if (!image) return nullptr;
    // The cache copies the image; the origin is where the pen stands in it.
    const void* entry = pixman_glyph_cache_insert(m_cache, faceKey, glyphKey, -glyph.left, glyph.top, image);
    pixman_image_unref(image);
    return entry;
}

void GlyphCache::Composite(Surface& target, const Region& clip, std::uint32_t pixel,
                           const std::vector<Placed>& glyphs) {
    if (glyphs.empty()) return;
    if (!m_cache) m_cache = pixman_glyph_cache_create();
    if (!m_cache) return;
    const pixman_color_t colour{static_cast<std::uint16_t>(((pixel >> 16) & 0xFF) * 0x101),
                                static_cast<std::uint16_t>(((pixel >> 8) & 0xFF) * 0x101),
                                static_cast<std::uint16_t>((pixel & 0xFF) * 0x101), 0xFFFF};
    pixman_image_t* solid = pixman_image_create_solid_fill(&colour);
    std::vector<pixman_glyph_t> run;
    run.reserve(glyphs.size());
    pixman_glyph_cache_freeze(m_cache);  // Entries stay put until the run is drawn.
    for (const Placed& placed : glyphs) {
        if (const void* entry = Entry(placed)) run.push_back({placed.x, placed.baseline, entry});
    }
    pixman_image_t* const into = target.ImageWithin(clip);
    pixman_image_set_clip_region32(into, clip.Raw());
    pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, solid, into, 0, 0, 0, 0, m_cache, static_cast<int>(run.size()),
                                    run.data());
    pixman_image_set_clip_region32(into, nullptr);
    pixman_glyph_cache_thaw(m_cache);
    pixman_image_unref(solid);
}

}  // namespace gdi
