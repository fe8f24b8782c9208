// The edit's view: font, margins and scroll position, and from them the
// painting, caret placement and hit testing of the model's text in the
// edit's window. Layout: lines start at the top of the client area, one pixel
// down, between the margins; a single line is not centred.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/controls/edit_layout.h"
#include "platform/controls/edit_model.h"

namespace controls {

class TextMeasurer;

// Where a point lies across the text area, for scrolling a drag.
enum class HorizontalSide { Left, Inside, Right };

class EditView {
public:
    static constexpr int kTopInset = 1;
    static constexpr int kCaretWidth = 1;

    EditView(HWND hwnd, const EditModel& model) : m_hwnd(hwnd), m_model(model) {}

    HFONT Font() const { return m_font; }  // Null: the system font.
    // What an input method is composing: shown at the caret, underlined,
    // with the caret at its cursor (bytes), until it is committed as typed text.
    void SetComposition(std::string text, std::size_t cursor) {
        m_composition = std::move(text);
        m_compositionCursor = std::min(cursor, m_composition.size());
    }
    const std::string& Composition() const { return m_composition; }
    void SetFont(HFONT font) { m_font = font; }
    int LeftMargin() const { return m_leftMargin; }
    int RightMargin() const { return m_rightMargin; }
    void SetLeftMargin(int pixels) { m_leftMargin = pixels; }
    void SetRightMargin(int pixels) { m_rightMargin = pixels; }

    // Scroll position: the x of the text that shows at the left margin, and
    // the first line shown.
    int FirstVisibleX() const { return m_scrollX; }
    std::size_t FirstVisibleLine() const { return m_firstLine; }
    void ResetScroll() { m_scrollX = 0, m_firstLine = 0; }
    // Scrolls so that the caret shows; true when the view moved.
    bool ScrollToCaret();

    // Background, text and (when `showSelection`) the selection.
    void Paint(HDC dc, bool showSelection) const;

    int LineHeight() const;
    std::size_t LineCount() const;
    POINT CaretPoint() const;  // Client coordinates of the caret's top.
    // The caret stop nearest to a client point; points outside the text area
    // reach the text beyond it (what a drag past the edge selects).
    std::size_t HitTest(POINT client) const;
    HorizontalSide SideOf(POINT client) const;
    // Where Home and End go: the ends of the caret's line as it shows.
    std::size_t LineStartAtCaret() const;
    std::size_t LineEndAtCaret() const;
    // The stop on the line `delta` lines from the caret's, at the caret's x;
    // the caret itself when there is no such line.
    std::size_t OffsetOnNearbyLine(int delta) const;
    // The caret stop next to `offset` on the screen, towards `side`, within
    // its line (mixed directions move the caret as it shows); `offset` at
    // the line's end.
    std::size_t VisualStop(std::size_t offset, ScreenSide side) const;
    // Whether `text` fits between the margins on one line, caret included.
    bool FitsOnOneLine(std::string_view text) const;

private:
    struct Colours;

    Flow CurrentFlow() const;
    RECT TextArea() const;
    EditLayout Layout(std::string_view text, const TextMeasurer& measurer) const;
    // The model's lines, laid out again only where the text changed since.
    const EditLines& CurrentLines(const TextMeasurer& measurer) const;
    Colours ChooseColours(HDC dc) const;
    void PaintLine(const TextMeasurer& measurer, const EditLayout& layout, const EditLine& line, POINT origin,
                   const Colours& colours, bool showSelection) const;
    // `text` with its left at `origin`, bytes [selection) of it in the
    // selection's colours.
    void PaintText(const TextMeasurer& measurer, std::string_view text, POINT origin, COLORREF ink,
                   std::pair<std::size_t, std::size_t> selection) const;

    HWND m_hwnd;
    const EditModel& m_model;
    HFONT m_font;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    int m_scrollX = 0;
    std::size_t m_firstLine = 0;
    // The lines as last laid out, with the text version and font they are for.
    struct LaidOut {
        unsigned version;
        HFONT font;
        EditLines lines;
    };
    std::string m_composition;
    std::size_t m_compositionCursor = 0;
    mutable std::optional<LaidOut> m_laidOut;
};

}  // namespace controls
