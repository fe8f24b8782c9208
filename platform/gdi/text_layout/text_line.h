// A line of text laid out in a DC's font, for controls that place a caret
// in it, hit-test it and draw a selection over it: what they ask of the
// layout instead of measuring pieces of text themselves.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/types.h"

#pragma GCC visibility push(default)

namespace gdi {

namespace text_layout {
class ShapedLine;
}

class TextLine {
public:
    // `text` in the font selected into `dc`, reading right to left with
    // DT_RTLREADING in `format`, else in the direction of its first strong
    // letter. Without a usable font the line is empty.
    TextLine(HDC dc, std::string_view text, UINT format = 0);
    ~TextLine();
    TextLine(const TextLine&);
    TextLine& operator=(const TextLine&);

    int Width() const;
    // Where a caret at byte `offset` (a cluster boundary) stands, from the left.
    int CaretX(std::size_t offset) const;
    // The caret stop nearest to `x`.
    std::size_t OffsetAt(int x) const;
    enum class Side { Left, Right };
    // The stop next to `offset` on the screen, one cluster towards `side`.
    std::size_t VisualStop(std::size_t offset, Side side) const;
    // The columns [left, right) that bytes [start, end) cover, left to right.
    std::vector<std::pair<int, int>> Spans(std::size_t start, std::size_t end) const;

private:
    std::shared_ptr<const text_layout::ShapedLine> m_line;
};

}  // namespace gdi

#pragma GCC visibility pop
