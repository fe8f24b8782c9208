// A long single line kept as pieces of about a kilobyte, cut after spaces
// (where clusters surely break), each laid out on its own. A splice lays out
// again only the pieces it touches, so typing costs the same in a line of
// any length; the caret, hit tests and painting find their piece first.
// Text is reordered for its direction within a piece.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/controls/edit_layout.h"

namespace controls {

struct LinePiece {
    std::size_t start = 0;
    std::size_t length = 0;
    int x = 0;  // From the line's left.
    int width = 0;
    friend bool operator==(const LinePiece&, const LinePiece&) = default;
};

class LinePieces {
public:
    // A line longer than this is kept in pieces.
    static constexpr std::size_t kPiecedFrom = 8 * 1024;
    static constexpr std::size_t kPieceBytes = 1024;

    LinePieces(std::string_view line, const MeasureText& measure);
    // Follows `splice` of the line, which made `line` (the line after it).
    void Follow(std::string_view line, const TextSplice& splice, const MeasureText& measure);

    const std::vector<LinePiece>& Pieces() const { return m_pieces; }
    int Width() const { return m_pieces.empty() ? 0 : m_pieces.back().x + m_pieces.back().width; }
    // The piece that shows a caret at `offset`: at a cut, the piece before it.
    std::size_t PieceOf(std::size_t offset) const;
    // The first piece whose right edge lies past `x`.
    std::size_t PieceAtX(int x) const;

    friend bool operator==(const LinePieces&, const LinePieces&) = default;

private:
    // Cuts [from, to) of `line` into pieces, measured.
    std::vector<LinePiece> Cut(std::string_view line, std::size_t from, std::size_t to,
                               const MeasureText& measure) const;
    void Place();

    std::vector<LinePiece> m_pieces;
};

}  // namespace controls
