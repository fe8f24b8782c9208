// Line breaking, wrapping and x positions of the edit's text, and the lines
// following the text's changes paragraph by paragraph.
#include "platform/controls/edit_layout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/controls/edit_pieces.h"
#include "platform/controls/edit_text.h"

namespace controls {
namespace {

// Breaks text into lines of byte ranges with measured widths, and converts between offsets and x
// positions on them. In each line [start, end) is the visible text and `next` is where the
// following line begins; `next` equals `end` where a line was wrapped or the text ends, and lies
// past the line feed otherwise. EditLines holds the lines and must be given every change through
// Follow() to stay in step. EditLayout answers queries over lines it owns or borrows. A long
// single line is also kept as LinePieces, so a query works within one piece instead of the whole
// text.
int MeasureSpan(std::string_view text, std::size_t start, std::size_t end, const MeasureText& measure) {
    return measure(text.substr(start, end - start));
}

// Where a line that starts at `start` breaks: after the last space that
// fits, else after the last character that fits (at least one), else `end`.
std::size_t WrapPoint(std::string_view text, std::size_t start, std::size_t end, int width,
                      const MeasureText& measure) {
    if (MeasureSpan(text, start, end, measure) <= width) return end;
    // Starting one stop in guarantees progress even when the width is smaller than a character;
    // otherwise the loop in AddParagraph() would never end.
    std::size_t fits = edit_text::NextStop(text, start);
    std::size_t afterSpace = start;
    for (std::size_t stop = start; stop < end;) {
        const std::size_t next = edit_text::NextStop(text, stop);
        // Recorded before the width test so that a space which itself overflows still counts as a
        // break. With characters 10 wide and a width of 25, "ab cd" breaks at 3: the space ends at
        // 30, yet the line keeps "ab ".
        if (text[stop] == ' ') afterSpace = next;  // A space may hang past the edge.
        if (MeasureSpan(text, start, next, measure) > width) break;
        fits = next;
        stop = next;
    }
    // A word longer than the line is split: "abcd" under the same widths breaks at 2. Otherwise,
    // further spaces stay on this line, so the next one starts with a word.
    if (afterSpace == start) return fits;
    while (afterSpace < end && text[afterSpace] == ' ') ++afterSpace;
    return afterSpace;
}

// The lines of one paragraph: [start, end) up to its line feed, which ends at `next`.
void AddParagraph(std::string_view text, std::size_t start, std::size_t end, std::size_t next, Flow flow, int width,
                  const MeasureText& measure, std::vector<EditLine>& lines) {
    while (flow == Flow::WrappedLines && start < end) {
        const std::size_t wrap = WrapPoint(text, start, end, width, measure);
        // The remainder is left to the push after the loop, the only one that carries the
        // paragraph's real `next`.
        if (wrap >= end) break;
        // `end` and `next` are both the wrap point, which is how FirstOfParagraph() and
        // LastOfParagraph() recognise a wrapped line. The width includes hanging spaces and so can
        // exceed the limit.
        lines.push_back({start, wrap, wrap, MeasureSpan(text, start, wrap, measure)});
        start = wrap;
    }
    // Runs for an empty paragraph too, so each paragraph has at least one line.
    lines.push_back({start, end, next, MeasureSpan(text, start, end, measure)});
}

}  // namespace

// EditLines ------------------------------------------------------------------

EditLines::EditLines(std::string_view text, Flow flow, int width, const MeasureText& measure)
    : m_flow(flow), m_width(width) {
    if (flow == Flow::SingleLine) {
        LayOutSingleLine(text, measure);
    } else {
        m_lines = LayOut(text, 0, text.size(), measure);
    }
}

EditLines::~EditLines() = default;

EditLines::EditLines(const EditLines& other)
    : m_flow(other.m_flow),
      m_width(other.m_width),
      m_lines(other.m_lines),
      m_pieces(other.m_pieces ? std::make_unique<LinePieces>(*other.m_pieces) : nullptr) {}

EditLines& EditLines::operator=(const EditLines& other) {
    if (this == &other) return *this;
    m_flow = other.m_flow;
    m_width = other.m_width;
    m_lines = other.m_lines;
    m_pieces = other.m_pieces ? std::make_unique<LinePieces>(*other.m_pieces) : nullptr;
    return *this;
}

EditLines::EditLines(EditLines&&) noexcept = default;
EditLines& EditLines::operator=(EditLines&&) noexcept = default;

void EditLines::LayOutSingleLine(std::string_view text, const MeasureText& measure) {
    // Even when pieced, the text remains one EditLine, whose width comes from the pieces.
    if (text.size() >= LinePieces::kPiecedFrom) {
        m_pieces = std::make_unique<LinePieces>(text, measure);
        m_lines = {{0, text.size(), text.size(), m_pieces->Width()}};
    } else {
        // Old pieces must go, because EditLayout prefers them to the line whenever they exist.
        m_pieces.reset();
        m_lines = LayOut(text, 0, text.size(), measure);
    }
}

// `from` must be the start of a paragraph, and `to` the end of the text or the offset just past a
// line feed. A single-line flow ignores both and does not break at line feeds.
std::vector<EditLine> EditLines::LayOut(std::string_view text, std::size_t from, std::size_t to,
                                        const MeasureText& measure) const {
    std::vector<EditLine> lines;
    if (m_flow == Flow::SingleLine) {
        lines.push_back({0, text.size(), text.size(), MeasureSpan(text, 0, text.size(), measure)});
        return lines;
    }
    std::size_t start = from;
    while (true) {
        const std::size_t feed = text.find('\n', start);
        if (feed == std::string_view::npos || feed >= to) {
            AddParagraph(text, start, to, to, m_flow, m_width, measure, lines);
            return lines;
        }
        // "ab\r\ncd" gives {0, 2, 4} and {4, 6, 6} as start, end and next. The test against
        // `start` keeps a feed at offset 0 from reading before the text.
        const std::size_t end = feed > start && text[feed - 1] == '\r' ? feed - 1 : feed;
        AddParagraph(text, start, end, feed + 1, m_flow, m_width, measure, lines);
        start = feed + 1;
        // A text ending in a line feed ends with an empty line; a part of it does not.
        if (start == to && to < text.size()) return lines;
    }
}

// Walks back over lines that ended by wrapping, because an edit can move every break in its
// paragraph.
std::size_t EditLines::FirstOfParagraph(std::size_t line) const {
    while (line > 0 && m_lines[line - 1].next == m_lines[line - 1].end) --line;  // Wrapped, not ended by a feed.
    return line;
}

// The text's last line also has `next` equal to `end`, so the bound check is what stops the walk
// there.
std::size_t EditLines::LastOfParagraph(std::size_t line) const {
    while (line + 1 < m_lines.size() && m_lines[line].next == m_lines[line].end) ++line;
    return line;
}

// `text` is already the changed text, while m_lines still describes the old one; the splice
// translates between the two.
void EditLines::Follow(std::string_view text, const TextSplice& splice, const MeasureText& measure) {
    if (m_flow == Flow::SingleLine) {
        // Pieces stay while the line is at least half as long as they start at.
        if (m_pieces && text.size() >= LinePieces::kPiecedFrom / 2) {
            m_pieces->Follow(text, splice, measure);
            m_lines = {{0, text.size(), text.size(), m_pieces->Width()}};
        } else {
            // Reached when the line was not pieced or has shrunk below half the threshold. That
            // gap keeps edits around the threshold from building and dropping the pieces over and
            // over.
            LayOutSingleLine(text, measure);
        }
        return;
    }
    const std::size_t first = FirstOfParagraph(LineOf(splice.start));
    // Looks up the end of the removed range in old offsets, so that deleting a line feed takes in
    // the paragraph it joins. Removing offset 2 of "ab\ncd" covers both lines, and they are laid
    // out again as one, {0, 4, 4}.
    const std::size_t last = LastOfParagraph(LineOf(splice.start + splice.removed));
    const std::size_t from = m_lines[first].start;
    // Moves the old end into the new text. Subtracting first cannot wrap below zero, as `next` is
    // never less than the end of the removed range.
    const std::size_t to = m_lines[last].next - splice.removed + splice.inserted;
    const std::vector<EditLine> laid = LayOut(text, from, to, measure);
    const auto at = m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(first),
                                  m_lines.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    const auto after = m_lines.insert(at, laid.begin(), laid.end()) + static_cast<std::ptrdiff_t>(laid.size());
    // Later paragraphs keep their breaks and widths and only shift by the difference in length.
    for (auto line = after; line != m_lines.end(); ++line) {
        line->start = line->start - splice.removed + splice.inserted;
        line->end = line->end - splice.removed + splice.inserted;
        line->next = line->next - splice.removed + splice.inserted;
    }
}

// An offset on a wrap point belongs to the line that starts there; one inside a line ending
// belongs to the line before it. The search begins at the second line, so it needs at least one
// line and gives the first for smaller offsets.
std::size_t EditLines::LineOf(std::size_t offset) const {
    const auto after = std::upper_bound(m_lines.begin() + 1, m_lines.end(), offset,
                                        [](std::size_t at, const EditLine& line) { return at < line.start; });
    return static_cast<std::size_t>(after - m_lines.begin()) - 1;
}

int EditLines::Width() const {
    int widest = 0;
    for (const EditLine& line : m_lines) widest = std::max(widest, line.width);
    return widest;
}

// EditLayout -----------------------------------------------------------------

EditLayout::EditLayout(std::string_view text, Flow flow, int width, const MeasureText& measure)
    : m_text(text), m_measure(measure), m_own(std::in_place, text, flow, width, measure), m_lines(&*m_own) {}

// Keeps pointers to `lines` and `placer`, which must outlive this layout; the lines must have been
// laid out from the same text.
EditLayout::EditLayout(std::string_view text, const EditLines& lines, const MeasureText& measure,
                       const LinePlacer* placer)
    : m_text(text), m_measure(measure), m_placer(placer), m_lines(&lines) {}

// The result is relative to `start`. Without a placer it is the width of the text before the
// offset, which assumes left-to-right text.
int EditLayout::XWithin(std::size_t start, std::size_t end, std::size_t offset) const {
    if (m_placer) return m_placer->CaretX(m_text.substr(start, end - start), offset - start);
    return Measure(start, offset);
}

std::size_t EditLayout::OffsetWithin(std::size_t start, std::size_t end, int x) const {
    if (m_placer) return start + m_placer->OffsetAt(m_text.substr(start, end - start), x);
    std::size_t best = start;
    int bestDistance = std::abs(x);
    for (std::size_t stop = start; stop < end;) {
        stop = edit_text::NextStop(m_text, stop);
        const int width = Measure(start, stop);
        // Picks the nearest stop: with characters 10 wide, x = 14 gives the first stop (distance
        // 4, against 6 for the second). At x = 15 the strict comparison keeps the earlier one.
        if (std::abs(x - width) < bestDistance) best = stop, bestDistance = std::abs(x - width);
        if (width > x) break;  // Every later stop lies farther away.
    }
    return best;
}

int EditLayout::XOf(std::size_t offset) const {
    const EditLine& line = Lines()[LineOf(offset)];
    // An offset inside a line ending, such as between "\r" and "\n", gets the x of the visible
    // end.
    const std::size_t within = std::clamp(offset, line.start, line.end);
    if (const LinePieces* pieces = m_lines->Pieces()) {
        const LinePiece& piece = pieces->Pieces()[pieces->PieceOf(within)];
        return piece.x + XWithin(piece.start, piece.start + piece.length, within);
    }
    return XWithin(line.start, line.end, within);
}

std::size_t EditLayout::VisualStop(std::size_t offset, ScreenSide side) const {
    const EditLine& line = Lines()[LineOf(offset)];
    // Returning the offset unchanged means there is no visual stop to offer;
    // EditControl::MoveOnScreen() takes an unchanged offset from the view as its cue to move in
    // text order.
    if (!m_placer || offset < line.start || offset > line.end) return offset;
    std::size_t start = line.start;
    std::size_t end = line.end;
    if (const LinePieces* pieces = m_lines->Pieces()) {
        const LinePiece& piece = pieces->Pieces()[pieces->PieceOf(offset)];
        start = piece.start, end = piece.start + piece.length;
    }
    return start + m_placer->VisualStop(m_text.substr(start, end - start), offset - start, side);
}

std::size_t EditLayout::OffsetAt(std::size_t lineIndex, int x) const {
    // A line index past the end means the last line.
    const EditLine& line = Lines()[std::min(lineIndex, Lines().size() - 1)];
    if (const LinePieces* pieces = m_lines->Pieces()) {
        const LinePiece& piece = pieces->Pieces()[pieces->PieceAtX(x)];
        // The piece works from its own left edge: x = 314 in a piece at 300 is looked up as 14.
        return OffsetWithin(piece.start, piece.start + piece.length, x - piece.x);
    }
    return OffsetWithin(line.start, line.end, x);
}

}  // namespace controls
