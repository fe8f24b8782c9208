// Measuring and drawing one run of text: UTF-8 decoding, tab stops, glyphs
// blended from their coverage (through the compositor's glyph cache for
// clips of many rectangles), underline and strike-out.
#include "platform/gdi/text_run.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/base/utf8.h"
#include "platform/gdi/engine_state.h"
#include "platform/gdi/glyph_blend.h"
#include "platform/gdi/glyph_cache.h"

namespace gdi {

namespace {

// Walks a run, calling visit(character, penX) for each character and
// answering the pen's final position.
template <class Visit>
int Walk(FontFace& face, std::string_view text, RunLayout layout, Visit&& visit) {
    int pen = 0;
    std::size_t offset = 0;
    // `index` counts decoded characters while `offset` counts bytes, so `dx` needs one entry per
    // character, not per byte.
    for (int index = 0; offset < text.size(); ++index) {
        const std::size_t start = offset;
        const char32_t character = utf8::Decode(text, offset);
        // Visited before the pen moves: `pen` is the character's left edge relative to the run's
        // start, and `start` is its first byte.
        visit(character, pen, start);
        // Caller's spacing wins over both tab stops and glyph advances.
        if (layout.dx) {
            pen += layout.dx[index];
        } else if (character == U'\t' && layout.tabWidth > 0) {
            // Moves to the next stop strictly beyond the pen: with stops every 56, a pen at 50
            // goes to 56, and one already at 56 goes to 112.
            pen = (pen / layout.tabWidth + 1) * layout.tabWidth;
        } else {
            pen += face.GlyphFor(character).advance;
        }
    }
    return pen;
}

void FillBar(const Canvas& canvas, const Region& clip, RECT bar, std::uint32_t pixel) {
    Region area(bar);
    canvas.FillSolid(area.Intersect(clip), pixel);
}

}  // namespace

int RunWidth(FontFace& face, std::string_view text, RunLayout layout) {
    return Walk(face, text, layout, [](char32_t, int, std::size_t) {});
}

std::size_t FittingPrefix(FontFace& face, std::string_view text, int width, RunLayout layout) {
    // The pen at a character's start is the width of the text before it.
    std::size_t fitting = 0;
    // With three one-byte characters of advance 10 and a width of 25, the pens are 0, 10 and 20,
    // so `fitting` ends at 2; the whole run, 30, is too wide, and 2 is returned. The cut falls at
    // a character's first byte, so it never splits a UTF-8 sequence. A negative width keeps
    // nothing of a run with positive advances.
    const int whole = Walk(face, text, layout, [&](char32_t, int pen, std::size_t start) {
        if (pen <= width) fitting = start;
    });
    return whole <= width ? text.size() : fitting;
}

void DrawRun(const Canvas& canvas, const Region& clip, FontObject& font, POINT origin, std::string_view text,
             std::uint32_t pixel, RunLayout layout) {
    FontFace* face = FaceOf(font);
    if (!face || clip.IsEmpty()) return;
    const FaceMetrics& metrics = face->Metrics();
    const int baseline = origin.y + metrics.ascent;
    std::vector<GlyphCache::Placed> glyphs;
    glyphs.reserve(text.size());
    // The glyphs' bounds: one rectangle costs less than a region grown per glyph.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    const int width = Walk(*face, text, layout, [&](char32_t character, int pen, std::size_t) {
        const Glyph& glyph = face->GlyphFor(character);
        // Blank glyphs such as spaces add no ink or bounds, but Walk still advances the pen past
        // them.
        if (glyph.width == 0 || glyph.rows == 0) return;
        // Only the glyph's address is kept, so it must stay valid while later characters are
        // looked up and until the drawing below is done.
        glyphs.push_back({face, &glyph, origin.x + pen, baseline});
        const int x = origin.x + pen + glyph.left;
        const int y = baseline - glyph.top;
        left = std::min(left, x), right = std::max(right, x + glyph.width);
        top = std::min(top, y), bottom = std::max(bottom, y + glyph.rows);
    });
    if (!glyphs.empty()) {
        // Used only to report what changed: the ink's bounds cut to the clip. Both drawing paths
        // take the full clip.
        Region composited(RECT{left, top, right, bottom});
        composited.Intersect(clip);
        if (BlendsWithin(clip)) {
            BlendGlyphs(canvas.Target(), clip, pixel, glyphs, State().Mixes());
            canvas.Touch(composited);
        } else {
            State().Fonts().Glyphs().Composite(canvas.Target(), clip, pixel, glyphs);
            canvas.TouchComposited(composited);
        }
    }
    // The bars span the pen's whole travel, so spaces are underlined too, even in a run without
    // any ink.
    const int thickness = metrics.underlineThickness;
    if (font.logFont.lfUnderline) {
        const int top = baseline + metrics.underlineOffset;
        FillBar(canvas, clip, {origin.x, top, origin.x + width, top + thickness}, pixel);
    }
    if (font.logFont.lfStrikeOut) {
        // A third of the ascent above the baseline: with an ascent of 12, the bar's top is 4
        // pixels up.
        const int top = baseline - metrics.ascent / 3;
        FillBar(canvas, clip, {origin.x, top, origin.x + width, top + thickness}, pixel);
    }
}

// `offset` must be the first byte of a character, as in TextLine's marks. The run is walked with
// its layout, so tabs before the character shift the bar along with it.
void UnderlineCharacter(const Canvas& canvas, const Region& clip, FontObject& font, POINT origin, std::string_view text,
                        std::size_t offset, std::uint32_t pixel, RunLayout layout) {
    FontFace* face = FaceOf(font);
    if (!face || offset >= text.size()) return;
    int left = 0;
    int right = 0;
    Walk(*face, text, layout, [&](char32_t character, int pen, std::size_t start) {
        // An offset inside a multi-byte character matches no start, which leaves a bar of zero
        // width.
        if (start != offset) return;
        left = pen;
        right = pen + face->GlyphFor(character).advance;
    });
    const FaceMetrics& metrics = face->Metrics();
    const int top = origin.y + metrics.ascent + metrics.underlineOffset;
    FillBar(canvas, clip, {origin.x + left, top, origin.x + right, top + metrics.underlineThickness}, pixel);
}

}  // namespace gdi
