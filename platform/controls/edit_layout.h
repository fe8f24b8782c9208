// The edit's lines: where its text breaks into lines (at line feeds and, when
// wrapping, at spaces) and how offsets map to x positions in a line. Widths
// come from a measuring function, so the layout needs no device context.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace controls {

// The width in pixels of a run of text in the edit's font.
using MeasureText = std::function<int(std::string_view)>;

struct EditLine {
    std::size_t start = 0;
    std::size_t end = 0;   // Where the visible text ends: before "\r\n" or "\n".
    std::size_t next = 0;  // Where the following line starts.
};

enum class Flow {
    SingleLine,   // All text on one line, line feeds included.
    Lines,        // A line per line feed.
    WrappedLines  // A line per line feed, and long lines broken at spaces to fit the width.
};

class EditLayout {
public:
    EditLayout(std::string_view text, Flow flow, int width, const MeasureText& measure);

    const std::vector<EditLine>& Lines() const { return m_lines; }
    // The line that shows a caret at `offset`; at a wrap point, the later line.
    std::size_t LineOf(std::size_t offset) const;
    // The x of a caret at `offset`, from the start of its line.
    int XOf(std::size_t offset) const;
    // The caret stop on `line` nearest to `x` (clamped to the line's ends).
    std::size_t OffsetAt(std::size_t line, int x) const;
    // The width of the widest line.
    int Width() const;

private:
    void AddHardLine(std::size_t start, std::size_t end, std::size_t next, Flow flow, int width);
    std::size_t WrapPoint(std::size_t start, std::size_t end, int width) const;
    int Measure(std::size_t start, std::size_t end) const { return m_measure(m_text.substr(start, end - start)); }

    std::string_view m_text;
    const MeasureText& m_measure;
    std::vector<EditLine> m_lines;
};

}  // namespace controls
