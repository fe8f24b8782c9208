#include "platform/controls/edit_pieces.h"

#include <algorithm>

#include "platform/controls/edit_text.h"

namespace controls {

namespace {

// Where a piece that starts at `start` ends: after the first space past a
// kilobyte, else at the cluster boundary two kilobytes on, else at `to`.
std::size_t CutPoint(std::string_view line, std::size_t start, std::size_t to) {
    if (to - start <= 2 * LinePieces::kPieceBytes) return to;
    const std::size_t limit = start + 2 * LinePieces::kPieceBytes;
    const std::size_t space = line.find(' ', start + LinePieces::kPieceBytes);
    // After a space and before an ASCII character a cluster always breaks.
    if (space != std::string_view::npos && space + 1 < limit && static_cast<unsigned char>(line[space + 1]) < 0x80) {
        return space + 1;
    }
    const std::size_t stop = edit_text::SnapToStop(line, limit);
    return stop > start ? stop : limit;
}

}  // namespace

LinePieces::LinePieces(std::string_view line, const MeasureText& measure)
    : m_pieces(Cut(line, 0, line.size(), measure)) {
    Place();
}

std::vector<LinePiece> LinePieces::Cut(std::string_view line, std::size_t from, std::size_t to,
                                       const MeasureText& measure) const {
    std::vector<LinePiece> pieces;
    for (std::size_t start = from; start < to || pieces.empty();) {
        const std::size_t end = CutPoint(line, start, to);
        pieces.push_back({start, end - start, 0, measure(line.substr(start, end - start))});
        if (end >= to) break;
        start = end;
    }
    return pieces;
}

void LinePieces::Place() {
    std::size_t start = 0;
    int x = 0;
    for (LinePiece& piece : m_pieces) {
        piece.start = start;
        piece.x = x;
        start += piece.length;
        x += piece.width;
    }
}

void LinePieces::Follow(std::string_view line, const TextSplice& splice, const MeasureText& measure) {
    // The pieces the splice touches; text put in at a cut joins the piece before it.
    const std::size_t first = PieceOf(splice.start);
    const std::size_t last = std::max(first, PieceOf(splice.start + splice.removed));
    const std::size_t from = m_pieces[first].start;
    const std::size_t to = m_pieces[last].start + m_pieces[last].length - splice.removed + splice.inserted;
    std::vector<LinePiece> cut = Cut(line, from, to, measure);
    if (cut.size() == 1 && cut.front().length == 0 && m_pieces.size() > 1) cut.clear();
    const auto at = m_pieces.erase(m_pieces.begin() + static_cast<std::ptrdiff_t>(first),
                                   m_pieces.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    m_pieces.insert(at, cut.begin(), cut.end());
    if (m_pieces.empty()) m_pieces.push_back({});
    Place();
}

std::size_t LinePieces::PieceOf(std::size_t offset) const {
    const auto after = std::upper_bound(m_pieces.begin() + 1, m_pieces.end(), offset,
                                        [](std::size_t at, const LinePiece& piece) { return at <= piece.start; });
    return static_cast<std::size_t>(after - m_pieces.begin()) - 1;
}

std::size_t LinePieces::PieceAtX(int x) const {
    const auto found = std::upper_bound(m_pieces.begin(), m_pieces.end() - 1, x,
                                        [](int at, const LinePiece& piece) { return at < piece.x + piece.width; });
    return static_cast<std::size_t>(found - m_pieces.begin());
}

}  // namespace controls
