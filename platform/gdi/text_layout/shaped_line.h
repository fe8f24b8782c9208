// One line of text laid out: its glyphs placed left to right on the screen
// (runs shaped and put in visual order), and its grapheme clusters with the
// room each takes, which is what measuring, clipping, the ellipsis, caret
// stops, hit tests and selection ask.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gdi/font_face.h"
#include "platform/gdi/text_layout/bidi.h"

namespace gdi::text_layout {

// A glyph where it stands: the pen on the baseline `x` pixels from the
// line's left, raised `rise` pixels (marks set above or below their base).
struct PlacedGlyph {
    FontFace* face = nullptr;
    unsigned index = 0;
    const Glyph* glyph = nullptr;  // The face's rendering, which lives as long as the face.
    int x = 0;
    int rise = 0;
    std::size_t cluster = 0;  // The byte offset of the characters it shows.
};

// A grapheme cluster: its bytes and the columns it covers.
struct ClusterBox {
    std::size_t start = 0;
    std::size_t end = 0;
    int left = 0;
    int right = 0;
    bool rightToLeft = false;
};

// How a line is laid out besides its text and face.
struct LineOptions {
    ReadingOrder order = ReadingOrder::FirstStrong;
    int tabWidth = 0;         // Tabs go to multiples of it from the line's left when positive; else take no room.
    const int* dx = nullptr;  // Per-character advances, in the order the characters are stored.
};

class ShapedLine {
public:
    ShapedLine();  // An empty line: one caret stop, at 0.
    ShapedLine(std::vector<PlacedGlyph> glyphs, std::vector<ClusterBox> clusters, int width, bool rightToLeft,
               std::size_t size);

    int Width() const { return m_width; }
    std::size_t Size() const { return m_size; }
    bool RightToLeft() const { return m_rightToLeft; }
    const std::vector<PlacedGlyph>& Glyphs() const { return m_glyphs; }
    // In the order the text stores them.
    const std::vector<ClusterBox>& Clusters() const { return m_clusters; }

    // Caret stops stand between clusters on the screen: stop i between the
    // i-th cluster from the left and the one before it. Each is the byte
    // offset a caret there stands for: the edge of a neighbour that reads
    // in the paragraph's direction where there is one (so in "abcשלוםdef"
    // the stop right of "c" is 3 and the one left of "d" is 7), so that a
    // stop's caret shows where the stop is.
    //
    // The x of a caret at byte `offset` (a cluster boundary).
    int CaretX(std::size_t offset) const;
    // The caret stop nearest to `x`.
    std::size_t OffsetAt(int x) const;
    enum class Side { Left, Right };
    // The stop next to the caret at `offset` on the screen, towards `side`;
    // `offset` itself at that end of the line.
    std::size_t VisualStop(std::size_t offset, Side side) const;
    // The length of the longest start of the text, cut between clusters,
    // whose clusters together are at most `width` wide.
    std::size_t FittingPrefix(int width) const;
    // The columns the clusters within bytes [start, end) cover, as ranges
    // [left, right) from the left, merged where they touch.
    std::vector<std::pair<int, int>> Spans(std::size_t start, std::size_t end) const;
    // The cluster that holds byte `offset`; Clusters().size() at the end.
    std::size_t ClusterAt(std::size_t offset) const;

private:
    struct Stop {
        int x;
        std::size_t offset;
    };
    void PlaceStops();
    // The index of the stop that stands for `offset`; the stops' count for none.
    std::size_t StopOf(std::size_t offset) const;

    std::vector<Stop> m_stops;                                        // Left to right.
    std::vector<std::pair<std::size_t, std::size_t>> m_stopByOffset;  // (offset, stop), by offset.
    std::vector<PlacedGlyph> m_glyphs;
    std::vector<ClusterBox> m_clusters;
    int m_width = 0;
    bool m_rightToLeft = false;
    std::size_t m_size = 0;
};

// Lays out `text` in `face` (and its fallback faces, one per run).
ShapedLine ShapeLine(FontFace& face, std::string_view text, const LineOptions& options = {});

}  // namespace gdi::text_layout
