// Measuring and drawing one run of text through its layout: glyphs blended
// from their coverage (through the compositor's glyph cache for clips of
// many rectangles), underline and strike-out.
#include "platform/gdi/text_run.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/gdi/engine_state.h"
#include "platform/gdi/glyph_blend.h"
#include "platform/gdi/glyph_cache.h"

namespace gdi {

namespace {

void FillBar(const Canvas& canvas, const Region& clip, RECT bar, std::uint32_t pixel) {
    Region area(bar);
    canvas.FillSolid(area.Intersect(clip), pixel);
}

}  // namespace

// Measuring, fitting and drawing all get their line here, so for the same face, text and layout
// they agree to the pixel, and a repeat can come from the cache.
std::shared_ptr<const text_layout::ShapedLine> LayOutRun(FontFace& face, std::string_view text, RunLayout layout) {
    return State().Layouts().Line(face, text, {layout.order, layout.tabWidth, layout.dx});
}

int RunWidth(FontFace& face, std::string_view text, RunLayout layout) {
    if (text.empty()) return 0;
    return LayOutRun(face, text, layout)->Width();
}

// The result counts bytes and falls between clusters; it is 0 when the first cluster alone is
// wider than `width`.
std::size_t FittingPrefix(FontFace& face, std::string_view text, int width, RunLayout layout) {
    return LayOutRun(face, text, layout)->FittingPrefix(width);
}

void DrawRun(const Canvas& canvas, const Region& clip, FontObject& font, POINT origin, std::string_view text,
             std::uint32_t pixel, RunLayout layout) {
    FontFace* face = FaceOf(font);
    if (!face || clip.IsEmpty()) return;
    // Line metrics come from the font's own face even where glyphs come from a fallback, so the
    // baseline and the bars stay put whatever the text holds.
    const FaceMetrics& metrics = face->Metrics();
    // The origin is the line's top left: with origin.y 10 and an ascent of 12 the baseline is row
    // 22, and an unraised glyph whose top is 9 starts at row 13.
    const int baseline = origin.y + metrics.ascent;
    const auto line = LayOutRun(*face, text, layout);
    std::vector<GlyphCache::Placed> glyphs;
    std::vector<GlyphCache::Placed> colourGlyphs;  // Emoji keep their own colours.
    glyphs.reserve(line->Glyphs().size());
    // The glyphs' bounds: one rectangle costs less than a region grown per glyph.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const text_layout::PlacedGlyph& placed : line->Glyphs()) {
        const Glyph& glyph = *placed.glyph;
        // Glyphs without pixels, such as spaces, need no blending; their advances still count in
        // the line's width.
        if (glyph.width == 0 || glyph.rows == 0) continue;
        const int pen = origin.x + placed.x;
        const int penBaseline = baseline - placed.rise;
        (glyph.colour.empty() ? glyphs : colourGlyphs).push_back({placed.face, &glyph, pen, penBaseline});
        const int x = pen + glyph.left;
        const int y = penBaseline - glyph.top;
        left = std::min(left, x), right = std::max(right, x + glyph.width);
        top = std::min(top, y), bottom = std::max(bottom, y + glyph.rows);
    }
    const int width = line->Width();
    // The glyphs reach no pixel of the clip outside their bounds.
    Region inked(RECT{left, top, right, bottom});
    // If no glyph has pixels the bounds are still inverted, but both lists are then empty and
    // nothing is drawn through `inked`.
    inked.Intersect(clip);
    if (!colourGlyphs.empty()) {
        CompositeColourGlyphs(canvas.Target(), inked, colourGlyphs);
        // The compositor sets the pixels' unused top byte; touching clears it.
        canvas.TouchComposited(inked);
    }
    if (!glyphs.empty()) {
        if (BlendsWithin(inked)) {
            BlendGlyphs(canvas.Target(), inked, pixel, glyphs, State().Mixes());
            canvas.Touch(inked);
        } else {
            // This path goes through the compositor, as the colour glyphs do, and so needs
            // TouchComposited where the direct blend needs Touch.
            State().Fonts().Glyphs().Composite(canvas.Target(), inked, pixel, glyphs);
            canvas.TouchComposited(inked);
        }
    }
    const int thickness = metrics.underlineThickness;
    // The bars span the whole advance width, spaces included, so they are cut to `clip` and not to
    // `inked`, which covers only the glyphs' bounds.
    if (font.logFont.lfUnderline) {
        const int top = baseline + metrics.underlineOffset;
        FillBar(canvas, clip, {origin.x, top, origin.x + width, top + thickness}, pixel);
    }
    if (font.logFont.lfStrikeOut) {
        // A third of the ascent above the baseline, rounded down: 4 rows up for an ascent of 14.
        const int top = baseline - metrics.ascent / 3;
        FillBar(canvas, clip, {origin.x, top, origin.x + width, top + thickness}, pixel);
    }
}

void UnderlineCharacter(const Canvas& canvas, const Region& clip, FontObject& font, POINT origin, std::string_view text,
                        std::size_t offset, std::uint32_t pixel, RunLayout layout) {
    FontFace* face = FaceOf(font);
    if (!face || offset >= text.size()) return;
    // The whole text is laid out, not the one character, because its place depends on the text
    // around it. Text and layout must match those given to DrawRun for the bar to sit under the
    // drawn glyph.
    const auto line = LayOutRun(*face, text, layout);
    const std::size_t cluster = line->ClusterAt(offset);
    if (cluster >= line->Clusters().size()) return;
    // The bar takes the full cluster, so an offset inside a letter with marks underlines all of
    // it.
    const text_layout::ClusterBox& box = line->Clusters()[cluster];
    const FaceMetrics& metrics = face->Metrics();
    const int top = origin.y + metrics.ascent + metrics.underlineOffset;
    FillBar(canvas, clip, {origin.x + box.left, top, origin.x + box.right, top + metrics.underlineThickness}, pixel);
}

}  // namespace gdi
