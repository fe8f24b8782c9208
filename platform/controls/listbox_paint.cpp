// The list box's drawing: WM_PAINT draws the rows in the update area (the
// owner draws owner-drawn rows through WM_DRAWITEM), selection and focus
// changes redraw just their rows, and WM_SETREDRAW's picture of the visible
// rows decides what to repaint when drawing resumes.
#include <algorithm>

#include "platform/controls/listbox.h"
#include "platform/controls/paint_scopes.h"
#include "platform/gdi/scopes.h"

namespace controls::listbox {
namespace {

inline constexpr int kTextIndent = 2;

}  // namespace

// Gates what is drawn or recorded outside WM_PAINT: ShowRow and the selection snapshot ask it,
// OnPaint does not.
bool ListBox::CanDraw() const { return m_redraw && IsWindowVisible(m_hwnd); }

LRESULT ListBox::OnPaint() {
    PaintScope paint(m_hwnd);
    RECT area;
    // The area is filled in only when GetClipBox succeeds, so it is tested before use. It is the
    // bounding box of the update region: rows between two separate damaged pieces are drawn too,
    // and the clipping drops their output.
    if (paint.Dc() && GetClipBox(paint.Dc(), &area) != ERROR) PaintRows(paint.Dc(), area);
    return 0;
}

// Only the rows that meet the update area are drawn, so a paint costs what
// the visible rows cost whatever the row count.
void ListBox::PaintRows(HDC dc, const RECT& area) {
    if (m_rows.Count() == 0) {
        FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
        if (m_focused) DrawEmptyFocus(dc);
        return;
    }
    // Both divisions below need a height that is not zero.
    const int height = ItemHeight();
    // With height 16, top row 10 and an area from y 20 to 50, first is 10 + 20/16 = 11 and last is
    // 10 + 49/16 = 13. The bottom edge is exclusive, hence the -1: an area ending at 48 stops at
    // row 12.
    const int first = m_scroll.Top() + std::max(0, static_cast<int>(area.top) / height);
    const int last =
        std::min(m_rows.Count() - 1, m_scroll.Top() + std::max(0, static_cast<int>(area.bottom) - 1) / height);
    for (int row = first; row <= last; ++row) DrawRow(dc, row, DrawAction::Entire);
    RECT below = area;
    // The rows end at (last + 1 - top) * height. When the area lies wholly below the last row,
    // first exceeds last, the loop draws nothing and area.top wins here, so the whole area is
    // filled.
    below.top = std::max(area.top, static_cast<LONG>((last + 1 - m_scroll.Top()) * height));
    if (below.top < below.bottom) FillRect(dc, &below, GetSysColorBrush(COLOR_WINDOW));
}

// Owner-drawn rows are drawn at once, told what changed; text rows are
// simply repainted.
void ListBox::ShowRow(int row, DrawAction action) {
    if (!CanDraw()) return;
    // Row -1 stands for the focus of an empty list, which is shown where row 0 would be.
    if (!IsOwnerDrawn()) return InvalidateRows(std::max(row, 0), std::max(row, 0));
    const RECT rect = m_scroll.RowRect(std::max(row, 0));
    // Declared before the state scope and so destroyed after it: the scope ends while the DC is
    // still held.
    WindowDC dc(m_hwnd);
    if (!dc.Dc()) return;
    DcStateScope saved(dc.Dc());
    // Keeps the owner's drawing inside this row, since no update region limits it here.
    IntersectClipRect(dc.Dc(), rect.left, rect.top, rect.right, rect.bottom);
    if (row < 0) return DrawEmptyFocus(dc.Dc());
    DrawRow(dc.Dc(), row, action);
}

void ListBox::DrawRow(HDC dc, int row, DrawAction action) {
    const RECT rect = m_scroll.RowRect(row);
    if (IsOwnerDrawn()) return DrawOwnerRow(dc, row, action, rect);
    DrawPlainRow(dc, row, rect);
}

// Read from the current state at the moment of drawing: the action says what changed, these flags
// say how the row looks now.
UINT ListBox::RowState(int row) const {
    UINT state = 0;
    if (m_rows.IsSelected(row)) state |= ODS_SELECTED;
    if (m_focused && row == m_selection.FocusRow(m_rows)) state |= ODS_FOCUS;
    if (!IsWindowEnabled(m_hwnd)) state |= ODS_DISABLED;
    return state;
}

void ListBox::DrawOwnerRow(HDC dc, int row, DrawAction action, const RECT& rect) {
    DcStateScope saved(dc);
    gdi::ScopedSelect font(dc, m_font);
    // The row must exist, as At is dereferenced unchecked; PaintRows limits rows by the count and
    // ShowSelectionChanges tests IsRow first.
    SendDrawItem(m_hwnd, dc, {ODT_LISTBOX, static_cast<UINT>(row), action, RowState(row), rect, m_rows.At(row)->data});
}

// An empty list shows the focus with one request for row -1 (owner-drawn)
// or a focus rectangle where the first row would be.
void ListBox::DrawEmptyFocus(HDC dc) {
    const RECT rect = m_scroll.RowRect(0);
    if (!IsOwnerDrawn()) {
        if (m_focused) DrawFocusRect(dc, &rect);
        return;
    }
    DcStateScope saved(dc);
    // Sent without the focus too, with state 0, so that the owner can remove the mark it drew
    // earlier.
    SendDrawItem(m_hwnd, dc,
                 {ODT_LISTBOX, static_cast<UINT>(-1), DrawAction::Focus, m_focused ? ODS_FOCUS : 0, rect, 0});
}

void ListBox::DrawPlainRow(HDC dc, int row, const RECT& rect) {
    const Row* data = m_rows.At(row);
    const bool selected = data->selected;
    DcStateScope saved(dc);
    // The background must come first: the text is drawn transparently, and DrawFocusRect works by
    // XOR, so a second one over an old one would erase it.
    FillRect(dc, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    gdi::ScopedSelect font(dc, m_font ? HGDIOBJ(m_font) : GetStockObject(SYSTEM_FONT));
    // Selection wins over the disabled state: only unselected rows turn grey.
    const int textColour =
        selected ? COLOR_HIGHLIGHTTEXT : (IsWindowEnabled(m_hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    SetTextColor(dc, GetSysColor(textColour));
    SetBkMode(dc, TRANSPARENT);
    RECT text = rect;
    text.left += kTextIndent;
    DrawTextA(dc, data->text.data(), static_cast<int>(data->text.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (m_focused && row == m_selection.FocusRow(m_rows)) DrawFocusRect(dc, &rect);
}

// Selection snapshots ------------------------------------------------------------

// Rows are recorded only when they may be on the screen: drawing is on and
// the row height is known (nothing was drawn without it).
ListBox::SelectionSnapshot ListBox::TakeSelectionSnapshot() {
    SelectionSnapshot snapshot;
    snapshot.top = m_scroll.Top();
    snapshot.caret = m_selection.Caret();
    snapshot.anchor = m_selection.Anchor();
    snapshot.focusRow = m_selection.FocusRow(m_rows);
    snapshot.version = m_rows.SelectionVersion();
    // The fields above are filled in regardless, so a change is still detected and announced while
    // drawing is off; only the row pictures stay empty.
    if (!CanDraw() || !m_itemHeight) return snapshot;
    const int end = std::min(m_rows.Count(), m_scroll.Top() + m_scroll.VisibleRows());
    for (int row = m_scroll.Top(); row < end; ++row) snapshot.selected.push_back(m_rows.IsSelected(row));
    return snapshot;
}

bool ListBox::ShowSelectionChanges(const SelectionSnapshot& before) {
    // The version also catches changes to rows out of view. An anchor that moves alone does not
    // count as a change.
    const bool changed = before.version != m_rows.SelectionVersion() || before.caret != m_selection.Caret();
    if (changed) AnnounceSelection(m_hwnd, before.caret != m_selection.Caret());
    if (!changed || !CanDraw()) return changed;
    const int focusRow = m_selection.FocusRow(m_rows);
    for (std::size_t i = 0; i < before.selected.size(); ++i) {
        const int row = before.top + static_cast<int>(i);
        if (!m_rows.IsRow(row)) continue;
        // True for the row that lost the focus and the row that gained it: from row 12 to 13, both
        // differ and the others do not.
        const bool focusMoved = m_focused && (row == focusRow) != (row == before.focusRow);
        // One request per row is enough when both changed, because RowState carries the focus flag
        // along with the selection.
        if (m_rows.IsSelected(row) != before.selected[i]) {
            ShowRow(row, DrawAction::Select);
        } else if (focusMoved) {
            ShowRow(row, DrawAction::Focus);
        }
    }
    return changed;
}

// Redraw snapshots ------------------------------------------------------------

ListBox::RedrawSnapshot ListBox::TakeRedrawSnapshot() {
    RedrawSnapshot snapshot;
    snapshot.top = m_scroll.Top();
    // Zero marks an unknown height, which makes ShowRedrawChanges repaint everything.
    snapshot.height = m_itemHeight.value_or(0);
    GetClientRect(m_hwnd, &snapshot.client);
    snapshot.focusRow = m_focused ? m_selection.FocusRow(m_rows) : -1;
    if (snapshot.height == 0) return snapshot;
    for (int i = 0; i < m_scroll.VisibleRows(); ++i) {
        const Row* row = m_rows.At(m_scroll.Top() + i);
        // The text is copied because the rows may change before the comparison. Places past the
        // last row are kept as empty entries, so a row added there later shows up as a difference.
        snapshot.rows.push_back(row ? std::optional<DrawnRow>({std::string(row->text), row->data, row->selected})
                                    : std::nullopt);
    }
    return snapshot;
}

void ListBox::ShowRedrawChanges(const RedrawSnapshot& before) {
    RECT client;
    GetClientRect(m_hwnd, &client);
    // If any of these differ, the recorded places no longer match what is on the screen, and
    // comparing row by row would miss stale pixels.
    if (before.height == 0 || before.height != m_itemHeight.value_or(0) || before.top != m_scroll.Top() ||
        before.client != client || before.rows.size() != static_cast<std::size_t>(m_scroll.VisibleRows())) {
        return InvalidateAll();
    }
    const int focusRow = m_focused ? m_selection.FocusRow(m_rows) : -1;
    for (std::size_t i = 0; i < before.rows.size(); ++i) {
        const int row = m_scroll.Top() + static_cast<int>(i);
        const Row* now = m_rows.At(row);
        // Places are compared, not row identities. If equal rows B, B stand in A, B, B, C and the
        // first B is deleted, A, B, C and an empty place remain: only the last two places are
        // repainted.
        const bool same = now ? before.rows[i] && before.rows[i]->Shows(*now) : !before.rows[i].has_value();
        const bool focusSame = (row == focusRow) == (row == before.focusRow);
        if (!same || !focusSame) InvalidateRows(row, row);
    }
}

}  // namespace controls::listbox
