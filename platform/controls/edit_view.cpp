// The edit's view: scrolling, painting, caret placement and hit testing.
#include "platform/controls/edit_view.h"

#include <algorithm>

#include "platform/controls/api/edit.h"
#include "platform/controls/edit_measure.h"
#include "platform/controls/edit_pieces.h"
#include "platform/controls/paint_scopes.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace controls {
namespace {

// Rows above the text area count as negative, so a drag upwards reaches
// the line above the first one shown.
int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

}  // namespace

// The text colour is kept here because PaintText changes the DC's own colour when it draws a
// selection.
struct EditView::Colours {
    HBRUSH background;
    COLORREF text = 0;
};

// The style is read on each call, so a changed style takes effect at the next layout, where
// CurrentLines sees that the flow differs.
Flow EditView::CurrentFlow() const {
    const DWORD style = static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE));
    if (!(style & ES_MULTILINE)) return Flow::SingleLine;
    return style & ES_AUTOHSCROLL ? Flow::Lines : Flow::WrappedLines;
}

RECT EditView::TextArea() const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    // The right edge never falls left of the left one: a client 20 wide with margins of 15 gives
    // 15 for both, a width of 0.
    return {client.left + m_leftMargin, client.top + kTopInset,
            std::max(client.left + m_leftMargin, client.right - m_rightMargin), client.bottom};
}

// The lines come from the model whatever `text` is, so callers must pass the model's own text.
EditLayout EditView::Layout(std::string_view text, const TextMeasurer& measurer) const {
    return EditLayout(text, CurrentLines(measurer), measurer.Function(), &measurer);
}

// Caret queries, hit tests and paints between two changes share one layout;
// typing lays out just the paragraph it changes.
const EditLines& EditView::CurrentLines(const TextMeasurer& measurer) const {
    const RECT area = TextArea();
    const Flow flow = CurrentFlow();
    // One caret's width is held back, so that the caret still shows after text that reaches the
    // right margin.
    const int width = area.right - area.left - kCaretWidth;
    const unsigned version = m_model.TextVersion();
    // Setting a font or margin does not clear the cached lines; this comparison finds the change
    // at the next use. The height is left out because it has no part in where lines break.
    const bool sameShape = m_laidOut && m_laidOut->font == m_font && m_laidOut->lines.LineFlow() == flow &&
                           m_laidOut->lines.WrapWidth() == width;
    if (sameShape && m_laidOut->version == version) return m_laidOut->lines;
    // The splice covers only the latest change, so the lines can follow it only from exactly one
    // version behind. From 7 to 8 it is applied; from 7 to 9 a change was missed and all is laid
    // out anew.
    if (sameShape && m_laidOut->version + 1 == version && m_model.LastSplice()) {
        m_laidOut->lines.Follow(m_model.Text(), *m_model.LastSplice(), measurer.Function());
    } else {
        m_laidOut.emplace(LaidOut{version, m_font, EditLines(m_model.Text(), flow, width, measurer.Function())});
    }
    // Follow updates the lines but not the version stored beside them. Without this the next call
    // would apply the same splice again.
    m_laidOut->version = version;
    return m_laidOut->lines;
}

int EditView::LineHeight() const { return std::max(1, TextMeasurer(m_hwnd, m_font).LineHeight()); }

std::size_t EditView::LineCount() const {
    const TextMeasurer measurer(m_hwnd, m_font);
    return Layout(m_model.Text(), measurer).Lines().size();
}

// Both positions are worked out in locals and stored last, so that they can be compared with the
// old ones. Nothing is invalidated here: the caller acts on the result.
bool EditView::ScrollToCaret() {
    const TextMeasurer measurer(m_hwnd, m_font);
    const EditLayout layout = Layout(m_model.Text(), measurer);
    const RECT area = TextArea();
    const int width = area.right - area.left;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE));
    // Without ES_AUTOHSCROLL the text goes back to no sideways scroll.
    int scrollX = 0;
    if (style & ES_AUTOHSCROLL) {
        const int x = layout.XOf(m_model.Caret());
        scrollX = m_scrollX;
        // With a width of 100 and the caret at x 120, the scroll becomes 21 and the caret takes
        // the last column. The left edge is tested second, so it wins when the area is narrower
        // than the caret.
        if (x + kCaretWidth - scrollX > width) scrollX = x + kCaretWidth - width;
        if (x < scrollX) scrollX = x;
        // Text that got shorter pulls back in, leaving no empty space at the right.
        scrollX = std::max(0, std::min(scrollX, layout.Width() + kCaretWidth - width));
    }
    const int lineHeight = std::max(1, measurer.LineHeight());
    // A row cut off at the bottom does not count: a height of 50 with lines of 16 shows 3. The
    // minimum of 1 keeps the caret's line as the top one in a very low window.
    const std::size_t shown = static_cast<std::size_t>(std::max(1, (area.bottom - area.top) / lineHeight));
    const std::size_t line = layout.LineOf(m_model.Caret());
    std::size_t firstLine = std::min(m_firstLine, line);
    if (line >= firstLine + shown) firstLine = line + 1 - shown;
    const bool moved = scrollX != m_scrollX || firstLine != m_firstLine;
    m_scrollX = scrollX;
    m_firstLine = firstLine;
    return moved;
}

POINT EditView::CaretPoint() const {
    const TextMeasurer measurer(m_hwnd, m_font);
    const EditLayout layout = Layout(m_model.Text(), measurer);
    const RECT area = TextArea();
    // Signed, because the caret's line may lie above the first one shown; the point is then above
    // the text area.
    const int row = static_cast<int>(layout.LineOf(m_model.Caret())) - static_cast<int>(m_firstLine);
    // Within a composition, at the composition's own cursor.
    const int composing = measurer.Width(std::string_view(m_composition).substr(0, m_compositionCursor));
    return {area.left + layout.XOf(m_model.Caret()) + composing - m_scrollX,
            area.top + row * std::max(1, measurer.LineHeight())};
}

std::size_t EditView::HitTest(POINT client) const {
    const TextMeasurer measurer(m_hwnd, m_font);
    const EditLayout layout = Layout(m_model.Text(), measurer);
    const RECT area = TextArea();
    // With lines of 16, a point 5 pixels above the area gives row -1, where plain division would
    // give 0.
    const int row = FloorDivide(client.y - area.top, std::max(1, measurer.LineHeight()));
    // The layout must have at least one line, or the upper bound would be -1, below the lower one.
    const int line = std::clamp(static_cast<int>(m_firstLine) + row, 0, static_cast<int>(layout.Lines().size()) - 1);
    return layout.OffsetAt(static_cast<std::size_t>(line), client.x - area.left + m_scrollX);
}

// The right edge itself counts as Right, so an area of no width has no Inside.
HorizontalSide EditView::SideOf(POINT client) const {
    const RECT area = TextArea();
    if (client.x < area.left) return HorizontalSide::Left;
    if (client.x >= area.right) return HorizontalSide::Right;
    return HorizontalSide::Inside;
}

std::size_t EditView::LineStartAtCaret() const {
    const TextMeasurer measurer(m_hwnd, m_font);
    const EditLayout layout = Layout(m_model.Text(), measurer);
    return layout.Lines()[layout.LineOf(m_model.Caret())].start;
}

std::size_t EditView::LineEndAtCaret() const {
    const TextMeasurer measurer(m_hwnd, m_font);
    const EditLayout layout = Layout(m_model.Text(), measurer);
    return layout.Lines()[layout.LineOf(m_model.Caret())].end;
}

std::size_t EditView::OffsetOnNearbyLine(int delta) const {
    const TextMeasurer measurer(m_hwnd, m_font);
    const EditLayout layout = Layout(m_model.Text(), measurer);
    const int line = static_cast<int>(layout.LineOf(m_model.Caret())) + delta;
    if (line < 0 || line >= static_cast<int>(layout.Lines().size())) return m_model.Caret();
    // The x is that of the caret where it now stands. Once it has moved to the end of a short
    // line, the next step starts from there and not from the earlier column.
    return layout.OffsetAt(static_cast<std::size_t>(line), layout.XOf(m_model.Caret()));
}

std::size_t EditView::VisualStop(std::size_t offset, ScreenSide side) const {
    const TextMeasurer measurer(m_hwnd, m_font);
    return Layout(m_model.Text(), measurer).VisualStop(offset, side);
}

// Measured directly and not through the cached lines, so `text` may be one the model does not
// hold.
bool EditView::FitsOnOneLine(std::string_view text) const {
    const RECT area = TextArea();
    return TextMeasurer(m_hwnd, m_font).Width(text) + kCaretWidth <= area.right - area.left;
}

// Painting -------------------------------------------------------------------

// The parent may choose the colours, as with every control: it answers the
// colour message with a brush and may set the DC's text colour.
EditView::Colours EditView::ChooseColours(HDC dc) const {
    const bool enabled = IsWindowEnabled(m_hwnd);
    const bool editable = enabled && !(GetWindowLongA(m_hwnd, GWL_STYLE) & ES_READONLY);
    // The defaults are set before the parent is asked, so they stand where it sets no colour of
    // its own. A read-only or disabled edit takes the button face and asks with the static
    // control's message.
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(editable ? COLOR_WINDOW : COLOR_BTNFACE));
    Colours colours{GetSysColorBrush(editable ? COLOR_WINDOW : COLOR_BTNFACE)};
    if (const HWND parent = GetParent(m_hwnd)) {
        const LRESULT brush = SendMessageA(parent, editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC, HandleToDword(dc),
                                           static_cast<LPARAM>(HandleToDword(m_hwnd)));
        // An answer of 0 keeps the system brush. The parent's brush is only borrowed and is not
        // deleted here.
        if (brush) colours.background = HBRUSH::FromValue(static_cast<std::uint32_t>(brush));
    }
    // Disabled text is grey whatever the parent chose.
    colours.text = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    return colours;
}

void EditView::Paint(HDC dc, bool showSelection) const {
    const Colours colours = ChooseColours(dc);
    RECT client;
    GetClientRect(m_hwnd, &client);
    // This fills the margins too, so it has to come before the clip to the text area.
    FillRect(dc, &client, colours.background);
    const TextMeasurer measurer(dc, m_font);
    const EditLayout layout = Layout(m_model.Text(), measurer);
    const RECT area = TextArea();
    const DcStateScope clip(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    // An opaque mode would paint the DC's background colour behind the letters, over the parent's
    // brush and the selection bands.
    SetBkMode(dc, TRANSPARENT);
    const int lineHeight = std::max(1, measurer.LineHeight());
    for (std::size_t i = m_firstLine; i < layout.Lines().size(); ++i) {
        const int y = area.top + static_cast<int>(i - m_firstLine) * lineHeight;
        // A line partly below the edge is still drawn and gets clipped; the loop ends at the first
        // one wholly below.
        if (y >= area.bottom) break;
        PaintLine(measurer, layout, layout.Lines()[i], {area.left - m_scrollX, y}, colours, showSelection);
    }
}

// A line is drawn whole, so that it is shaped as one (a long single line
// piece by piece, the pieces in view only); the selection's columns
// (several where directions mix) are filled and the text drawn again
// within them in the selection's colour.
void EditView::PaintLine(const TextMeasurer& measurer, const EditLayout& layout, const EditLine& line, POINT origin,
                         const Colours& colours, bool showSelection) const {
    const std::size_t selectionStart = std::clamp(m_model.SelectionStart(), line.start, line.end);
    const std::size_t selectionEnd =
        showSelection ? std::clamp(m_model.SelectionEnd(), line.start, line.end) : selectionStart;
    const std::string_view text = m_model.Text();
    const LinePieces* pieces = layout.Pieces();
    const std::size_t caret = m_model.Caret();
    if (!pieces && !m_composition.empty() && caret >= line.start && caret <= line.end) {
        // The composition shows at the caret, underlined, and is no part of the text yet.
        std::string shown(text.substr(line.start, caret - line.start));
        shown += m_composition;
        shown += text.substr(caret, line.end - caret);
        // With "abcd", the caret at 2 and "XY" composed, "abXYcd" is drawn and bytes 2 to 4 are
        // underlined.
        const std::size_t at = caret - line.start;
        PaintText(measurer, shown, origin, colours.text, {selectionStart - line.start, selectionEnd - line.start});
        const int bottom = origin.y + measurer.LineHeight() - 1;
        // Created here and so deleted below, unlike the system brush that fills the selection.
        const HBRUSH ink = CreateSolidBrush(colours.text);
        for (const auto& [left, right] : measurer.Spans(shown, at, at + m_composition.size())) {
            const RECT underline{origin.x + left, bottom, origin.x + right, bottom + 1};
            FillRect(measurer.Dc(), &underline, ink);
        }
        DeleteObject(ink);
        return;
    }
    if (!pieces) {
        PaintText(measurer, text.substr(line.start, line.end - line.start), origin, colours.text,
                  {selectionStart - line.start, selectionEnd - line.start});
        return;
    }
    const RECT area = TextArea();
    // The origin already has the scroll taken off, so this difference is the scroll position: with
    // the area at 5 and a scroll of 300, the origin is -295 and the search is at 300.
    for (std::size_t i = pieces->PieceAtX(area.left - origin.x); i < pieces->Pieces().size(); ++i) {
        const LinePiece& piece = pieces->Pieces()[i];
        // Stopping here relies on the pieces running from left to right.
        if (origin.x + piece.x >= area.right) break;
        // The selection is cut to the piece and made relative to it: for a piece at 100 of length
        // 50, 120 to 200 becomes 20 to 50.
        const std::size_t from = std::clamp(selectionStart, piece.start, piece.start + piece.length) - piece.start;
        const std::size_t to = std::clamp(selectionEnd, piece.start, piece.start + piece.length) - piece.start;
        PaintText(measurer, text.substr(piece.start, piece.length), {origin.x + piece.x, origin.y}, colours.text,
                  {from, to});
    }
}

void EditView::PaintText(const TextMeasurer& measurer, std::string_view text, POINT origin, COLORREF ink,
                         std::pair<std::size_t, std::size_t> selection) const {
    const HDC dc = measurer.Dc();
    // Set on each call, since the one before may have left the selection's text colour in the DC.
    SetTextColor(dc, ink);
    TextOutA(dc, origin.x, origin.y, text.data(), static_cast<int>(text.size()));
    if (selection.first >= selection.second) return;
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    for (const auto& [left, right] : measurer.Spans(text, selection.first, selection.second)) {
        const RECT band{origin.x + left, origin.y, origin.x + right, origin.y + measurer.LineHeight()};
        FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
        // The whole text is drawn again from the same origin and clipped to the band. Drawing just
        // the selected bytes could shape them differently and shift them against the first pass.
        ExtTextOutA(dc, origin.x, origin.y, ETO_CLIPPED, &band, text.data(), static_cast<UINT>(text.size()), nullptr);
    }
}

}  // namespace controls
