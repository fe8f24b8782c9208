// The list box's row messages: adding, inserting, deleting and clearing rows,
// their text and item data, and finding rows by their text.
#include <cstring>
#include <string_view>

#include "platform/controls/listbox.h"

namespace controls::listbox {

// An owner-drawn list without LBS_HASSTRINGS keeps the message's value as
// the row's item data and no text. Index -1 is an LB_ADDSTRING: it appends,
// or finds the sorted place with LBS_SORT.
LRESULT ListBox::InsertRow(int index, LPARAM item) {
    const DWORD style = Style();
    const bool strings = !IsOwnerDrawn(style) || (style & LBS_HASSTRINGS) != 0;
    const std::string_view text = strings && item != 0 ? reinterpret_cast<LPCSTR>(item) : "";
    const DWORD_PTR data = strings ? 0 : static_cast<DWORD_PTR>(item);
    if (index == -1 && strings && (style & LBS_SORT) != 0) index = m_rows.SortedPosition(text);
    const int at = m_rows.Insert(index, text, data);
    if (at < 0) return LB_ERR;
    m_selection.RowInserted(at);
    AnnounceRowAdded(m_hwnd, at);
    if (IsBelowClientArea(at, style)) {
        // The top row stays in range (the rows above fill the page) and
        // nothing in view changed: only the bar's range grows.
        m_scroll.SyncScrollBar(style, m_rows.Count());
    } else {
        AfterRowsChanged(at, style);
    }
    return at;
}

LRESULT ListBox::OnAddString(LPARAM item) { return InsertRow(-1, item); }

LRESULT ListBox::OnInsertString(int index, LPARAM item) {
    return InsertRow(index == -1 ? m_rows.Count() : index, item);  // Never sorted; -1 appends.
}

LRESULT ListBox::OnDeleteString(int index) {
    const int focusBefore = m_selection.FocusRow(m_rows);
    if (!m_rows.Delete(index)) return LB_ERR;
    m_selection.RowDeleted(index, m_rows.Count());
    AnnounceRowRemoved(m_hwnd, index);
    // With the last row the caret moves to the row above, which shows the focus from now on.
    const int focusAfter = m_selection.FocusRow(m_rows);
    AfterRowsChanged(focusBefore == index && focusAfter >= 0 && focusAfter < index ? focusAfter : index, Style());
    return m_rows.Count();
}

LRESULT ListBox::OnResetContent() {
    for (int row = m_rows.Count() - 1; row >= 0; --row) AnnounceRowRemoved(m_hwnd, row);
    m_rows.Clear();
    m_selection.Reset();
    m_scroll.ResetTop();
    InvalidateAll();
    return LB_OKAY;
}

// Rows from `firstChanged` down moved or changed; the top row stays unless
// the list got too short to fill the client area from it. A scroll moves the
// old pictures of those rows along, so they are drawn again either way.
// `style` is the window's, read by the caller.
void ListBox::AfterRowsChanged(int firstChanged, DWORD style) {
    m_scroll.KeepTopInRange(style);
    InvalidateRows(firstChanged, -1);
}

// Whether a row starts below the client area, by a row height already known
// to be current (a list made owner-drawn since asks its owner again).
bool ListBox::IsBelowClientArea(int row, DWORD style) const {
    if (!m_itemHeight || (!m_heightFixed && IsOwnerDrawn(style))) return false;
    return (row - m_scroll.Top()) * *m_itemHeight >= m_scroll.ClientHeight();
}

LRESULT ListBox::OnGetText(int index, LPSTR buffer) const {
    const Row* row = m_rows.At(index);
    if (row == nullptr || buffer == nullptr) return LB_ERR;
    std::memcpy(buffer, row->text.data(), row->text.size() + 1);  // The terminating NUL too.
    return static_cast<LRESULT>(row->text.size());
}

LRESULT ListBox::OnGetTextLength(int index) const {
    const Row* row = m_rows.At(index);
    return row ? static_cast<LRESULT>(row->text.size()) : LB_ERR;
}

LRESULT ListBox::OnGetItemData(int index) const {
    const Row* row = m_rows.At(index);
    return row ? static_cast<LRESULT>(row->data) : LB_ERR;
}

// -1 sets every row. An owner-drawn row may draw by its data, so it is redrawn.
LRESULT ListBox::OnSetItemData(int index, LPARAM data) {
    const DWORD_PTR value = static_cast<DWORD_PTR>(data);
    if (index == -1) {
        m_rows.SetAllData(value);
        if (IsOwnerDrawn()) InvalidateAll();
        return LB_OKAY;
    }
    if (!m_rows.SetData(index, value)) return LB_ERR;
    if (IsOwnerDrawn()) InvalidateRows(index, index);
    return LB_OKAY;
}

LRESULT ListBox::OnFindString(int start, LPCSTR text, Match match) const {
    if (text == nullptr) return LB_ERR;
    const int found = m_rows.Find(start, text, match);
    return found >= 0 ? found : LB_ERR;
}

LRESULT ListBox::OnSelectString(int start, LPCSTR text) {
    if (text == nullptr) return LB_ERR;
    const int found = m_rows.Find(start, text, Match::Prefix);
    if (found < 0) return LB_ERR;
    OnSetCurSel(found);
    return found;
}

}  // namespace controls::listbox
