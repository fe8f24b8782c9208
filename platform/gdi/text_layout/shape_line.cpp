// Laying out a line: clusters (ICU), levels (FriBidi), runs by level,
// script and face, each run shaped by HarfBuzz on the face FreeType has open,
// the runs put in visual order, pens rounded to whole pixels as the glyphs'
// own advances are, tabs and per-character advances applied, and the room of
// each cluster worked out from its glyphs.
#include <hb.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>

#include "platform/gdi/text_layout/graphemes.h"
#include "platform/gdi/text_layout/runs.h"
#include "platform/gdi/text_layout/shaped_line.h"

namespace gdi::text_layout {

namespace {

// Kerning and the optional ligatures are left out so that Latin text keeps
// the pixels of one advance per character; the scripts that need joining,
// reordering and their required ligatures get them from their own features.
const std::array<hb_feature_t, 3>& Features() {
    static const std::array<hb_feature_t, 3> features = [] {
        std::array<hb_feature_t, 3> made{};
        hb_feature_from_string("-kern", -1, &made[0]);
        hb_feature_from_string("-liga", -1, &made[1]);
        hb_feature_from_string("-clig", -1, &made[2]);
        return made;
    }();
    return features;
}

struct DestroyBuffer {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// A glyph of a run before the runs are placed: its advance in whole pixels
// and its character index.
struct RunGlyph {
    unsigned index;
    int advance;
    int xOffset;
    int rise;
    std::size_t character;
};

int Pixels(hb_position_t value) { return static_cast<int>((value + 32) >> 6); }

std::vector<RunGlyph> ShapeRun(hb_buffer_t* buffer, const DecodedText& text, const ShapingRun& run) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.chars.data()),
                        static_cast<int>(text.Count()), static_cast<unsigned>(run.start),
                        static_cast<int>(run.end - run.start));
    hb_buffer_set_direction(buffer, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script);
    hb_shape(run.face->Shaper(), buffer, Features().data(), static_cast<unsigned>(Features().size()));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<RunGlyph> glyphs;
    glyphs.reserve(count);
    // A face of colour bitmaps shapes at its bitmaps' size.
    const double scale = run.face->PixelScale();
    const auto pixels = [scale](hb_position_t value) {
        return scale == 1.0 ? Pixels(value) : static_cast<int>(std::lround(value / 64.0 * scale));
    };
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, pixels(positions[i].x_advance), pixels(positions[i].x_offset),
                          pixels(positions[i].y_offset), infos[i].cluster});
    }
    return glyphs;
}

// The columns of each shaper cluster, by the character index it starts at.
struct Columns {
    int left = INT_MAX;
    int right = INT_MIN;
    void Add(int from, int to) { left = std::min(left, from), right = std::max(right, to); }
    bool Any() const { return left <= right; }
};

// The room of each grapheme cluster: the columns of the shaper's clusters
// that start in it; a shaper cluster over several graphemes (a ligature)
// is shared out evenly among them, in reading order.
std::vector<ClusterBox> ClusterBoxes(const DecodedText& text, const std::vector<std::size_t>& graphemes,
                                     const std::vector<Columns>& columns, const std::vector<std::uint8_t>& levels) {
    std::vector<ClusterBox> boxes;
    boxes.reserve(graphemes.size());
    for (std::size_t g = 0; g + 1 < graphemes.size(); ++g) {
        boxes.push_back(
            {text.offsets[graphemes[g]], text.offsets[graphemes[g + 1]], 0, 0, levels[graphemes[g]] % 2 == 1});
    }
    std::vector<bool> placed(boxes.size(), false);
    std::size_t g = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (!columns[c].Any()) continue;
        std::size_t next = c + 1;
        while (next < columns.size() && !columns[next].Any()) ++next;
        while (g + 1 < graphemes.size() && graphemes[g + 1] <= c) ++g;
        std::size_t last = g;
        while (last + 2 < graphemes.size() && graphemes[last + 1] < next) ++last;
        const long shared = static_cast<long>(last - g + 1);
        const int from = columns[c].left;
        const int to = columns[c].right;
        for (long k = 0; k < shared; ++k) {
            ClusterBox& box = boxes[g + static_cast<std::size_t>(k)];
            const int low = from + static_cast<int>((to - from) * k / shared);
            const int high = from + static_cast<int>((to - from) * (k + 1) / shared);
            const int left = box.rightToLeft ? from + to - high : low;
            const int right = box.rightToLeft ? from + to - low : high;
            if (placed[g + static_cast<std::size_t>(k)]) {
                box.left = std::min(box.left, left), box.right = std::max(box.right, right);
            } else {
                box.left = left, box.right = right;
                placed[g + static_cast<std::size_t>(k)] = true;
            }
        }
    }
    return boxes;
}

}  // namespace

ShapedLine ShapeLine(FontFace& face, std::string_view text, const LineOptions& options) {
    const DecodedText decoded = Decode(text);
    const std::vector<std::size_t> graphemes = GraphemeBoundaries(decoded.chars);
    const BidiLevels bidi = ResolveLevels(decoded.chars, options.order);
    const std::vector<ShapingRun> runs = SplitRuns(face, decoded, graphemes, bidi.levels);

    std::vector<std::uint8_t> runLevels;
    for (const ShapingRun& run : runs) runLevels.push_back(run.level);
    std::unique_ptr<hb_buffer_t, DestroyBuffer> buffer(hb_buffer_create());

    std::vector<PlacedGlyph> placed;
    std::vector<Columns> columns(decoded.Count());
    int pen = 0;
    for (std::size_t r : VisualOrder(runLevels)) {
        const ShapingRun& run = runs[r];
        for (const RunGlyph& glyph : ShapeRun(buffer.get(), decoded, run)) {
            const char32_t character = decoded.chars[glyph.character];
            int advance = glyph.advance;
            bool shown = true;
            if (character < 0x20) {
                // Control characters show nothing; a tab goes to the next stop.
                shown = false;
                advance = character == U'\t' && options.tabWidth > 0
                              ? (pen / options.tabWidth + 1) * options.tabWidth - pen
                              : 0;
            }
            if (shown) {
                placed.push_back({run.face, glyph.index, &run.face->GlyphAt(glyph.index), pen + glyph.xOffset,
                                  glyph.rise, decoded.offsets[glyph.character]});
            }
            columns[glyph.character].Add(pen, pen + advance);
            pen += advance;
        }
    }
    std::vector<ClusterBox> boxes = ClusterBoxes(decoded, graphemes, columns, bidi.levels);
    if (options.dx) {
        // Each cluster takes the advances of its characters, in the order
        // the clusters stand on the screen; its glyphs move with it.
        std::vector<std::size_t> visual(boxes.size());
        for (std::size_t i = 0; i < visual.size(); ++i) visual[i] = i;
        std::sort(visual.begin(), visual.end(), [&](std::size_t a, std::size_t b) {
            return boxes[a].left != boxes[b].left ? boxes[a].left < boxes[b].left : a < b;
        });
        std::vector<int> shift(boxes.size(), 0);
        pen = 0;
        for (std::size_t i : visual) {
            int width = 0;
            for (std::size_t c = graphemes[i]; c < graphemes[i + 1]; ++c) width += options.dx[c];
            shift[i] = pen - boxes[i].left;
            boxes[i].left = pen;
            boxes[i].right = pen + width;
            pen += width;
        }
        for (PlacedGlyph& glyph : placed) {
            const std::size_t cluster = static_cast<std::size_t>(
                std::upper_bound(boxes.begin(), boxes.end(), glyph.cluster,
                                 [](std::size_t at, const ClusterBox& box) { return at < box.end; }) -
                boxes.begin());
            if (cluster < shift.size()) glyph.x += shift[cluster];
        }
    }
    return ShapedLine(std::move(placed), std::move(boxes), pen, bidi.rightToLeft, text.size());
}

}  // namespace gdi::text_layout
