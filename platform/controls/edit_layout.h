// The edit's lines: where its text breaks into lines (at line feeds and, when
// wrapping, at spaces) and how offsets map to x positions in a line. Widths
// come from a measuring function, so the layout needs no device context.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace controls {

class LinePieces;

// The width in pixels of a run of text in the edit's font.
using MeasureText = std::function<int(std::string_view)>;

enum class ScreenSide { Left, Right };

// Where carets stand in one line of text as the text layout places it
// (clusters shaped and in visual order); offsets are from the line's start.
class LinePlacer {
public:
    virtual ~LinePlacer() = default;
    virtual int CaretX(std::string_view line, std::size_t offset) const = 0;
    virtual std::size_t OffsetAt(std::string_view line, int x) const = 0;
    // The stop one cluster towards `side` on the screen; `offset` at that end.
    virtual std::size_t VisualStop(std::string_view line, std::size_t offset, ScreenSide side) const = 0;
};

struct EditLine {
    std::size_t start = 0;
    std::size_t end = 0;   // Where the visible text ends: before "\r\n" or "\n".
    std::size_t next = 0;  // Where the following line starts.
    int width = 0;         // Of the visible text.
    friend bool operator==(const EditLine&, const EditLine&) = default;
};

enum class Flow {
    SingleLine,   // All text on one line, line feeds included.
    Lines,        // A line per line feed.
    WrappedLines  // A line per line feed, and long lines broken at spaces to fit the width.
};

// A splice of the text: `removed` bytes at `start` replaced by `inserted` bytes.
struct TextSplice {
    std::size_t start = 0;
    std::size_t removed = 0;
    std::size_t inserted = 0;
};

// The lines of a text, kept apart from it so that they can follow its
// changes: a splice lays out again only the lines between the line feeds
// around it and moves the offsets of the lines after it.
class EditLines {
public:
    EditLines(std::string_view text, Flow flow, int width, const MeasureText& measure);
    ~EditLines();
    EditLines(const EditLines&);
    EditLines& operator=(const EditLines&);
    EditLines(EditLines&&) noexcept;
    EditLines& operator=(EditLines&&) noexcept;

    // Follows `splice`, which made `text` (the text after it) out of the text
    // these lines were laid out for.
    void Follow(std::string_view text, const TextSplice& splice, const MeasureText& measure);

    const std::vector<EditLine>& Lines() const { return m_lines; }
    Flow LineFlow() const { return m_flow; }
    int WrapWidth() const { return m_width; }
    // The line that shows a caret at `offset`; at a wrap point, the later line.
    std::size_t LineOf(std::size_t offset) const;
    // The width of the widest line.
    int Width() const;
    // The pieces of a long single line; null for other text.
    const LinePieces* Pieces() const { return m_pieces.get(); }

private:
    // A single line, in pieces when it is long.
    void LayOutSingleLine(std::string_view text, const MeasureText& measure);
    // Lays out [from, to) of `text`, where `from` starts a line after a line
    // feed (or the text) and `to` ends one after a line feed (or the text).
    std::vector<EditLine> LayOut(std::string_view text, std::size_t from, std::size_t to,
                                 const MeasureText& measure) const;
    // The first and last index of the lines between the line feeds around `offset`.
    std::size_t FirstOfParagraph(std::size_t line) const;
    std::size_t LastOfParagraph(std::size_t line) const;

    Flow m_flow;
    int m_width;
    std::vector<EditLine> m_lines;
    std::unique_ptr<LinePieces> m_pieces;
};

// The lines of a text with the text and the measure, for caret positions and
// hit tests. It owns the lines it laid out itself, or reads lines kept elsewhere.
class EditLayout {
public:
    EditLayout(std::string_view text, Flow flow, int width, const MeasureText& measure);
    EditLayout(std::string_view text, const EditLines& lines, const MeasureText& measure,
               const LinePlacer* placer = nullptr);
    EditLayout(const EditLayout&) = delete;  // It may point into itself.
    EditLayout& operator=(const EditLayout&) = delete;

    const std::vector<EditLine>& Lines() const { return m_lines->Lines(); }
    // The line that shows a caret at `offset`; at a wrap point, the later line.
    std::size_t LineOf(std::size_t offset) const { return m_lines->LineOf(offset); }
    // The x of a caret at `offset`, from the start of its line.
    int XOf(std::size_t offset) const;
    // The caret stop on `line` nearest to `x` (clamped to the line's ends).
    std::size_t OffsetAt(std::size_t line, int x) const;
    // The width of the widest line.
    int Width() const { return m_lines->Width(); }
    const LinePieces* Pieces() const { return m_lines->Pieces(); }
    // The stop next to `offset` on the screen towards `side`, within its
    // line; `offset` at the line's end (or without a placer).
    std::size_t VisualStop(std::size_t offset, ScreenSide side) const;

private:
    std::string_view LineText(const EditLine& line) const { return m_text.substr(line.start, line.end - line.start); }
    // The caret's x within [start, end) of the text, whose left is at 0.
    int XWithin(std::size_t start, std::size_t end, std::size_t offset) const;
    std::size_t OffsetWithin(std::size_t start, std::size_t end, int x) const;
    int Measure(std::size_t start, std::size_t end) const { return m_measure(m_text.substr(start, end - start)); }

    std::string_view m_text;
    const MeasureText& m_measure;
    const LinePlacer* m_placer = nullptr;  // Null: carets at the widths of what goes before them.
    std::optional<EditLines> m_own;
    const EditLines* m_lines;
};

}  // namespace controls
