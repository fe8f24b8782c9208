// The list box's selection messages: the one selected row (LB_GETCURSEL,
// LB_SETCURSEL), the flags of several rows, the caret and the anchor.
#include <algorithm>

#include "platform/controls/listbox.h"

namespace controls::listbox {

LRESULT ListBox::OnGetCurSel() const {
    const int row = m_selection.CurrentRow(m_rows);
    return row >= 0 ? row : LB_ERR;
}

// In every mode but multiple selection the row becomes the only selected
// one, the caret and the anchor; -1 clears the selection (and answers LB_ERR,
// as it selects nothing).
LRESULT ListBox::OnSetCurSel(int index) {
    if (SelectionMode() == Mode::Multiple) return LB_ERR;
    if (index != -1 && !m_rows.IsRow(index)) return LB_ERR;
    ChangeSelection([&] { m_selection.SelectOnly(m_rows, index); });
    if (index == -1) return LB_ERR;
    m_scroll.EnsureVisible(index);
    return index;
}

LRESULT ListBox::OnSetSel(BOOL select, int index) {
    if (SelectionMode() == Mode::Single) return LB_ERR;
    if (index != -1 && !m_rows.IsRow(index)) return LB_ERR;
    ChangeSelection([&] {
        if (index == -1) {
            Selection::SetRange(m_rows, 0, m_rows.Count() - 1, select != FALSE);
        } else {
            m_rows.SetSelected(index, select != FALSE);
        }
    });
    return LB_OKAY;
}

LRESULT ListBox::OnGetSel(int index) const {
    if (!m_rows.IsRow(index)) return LB_ERR;
    return m_rows.IsSelected(index) ? 1 : 0;
}

LRESULT ListBox::OnGetSelCount() const {
    if (SelectionMode() == Mode::Single) return LB_ERR;
    return m_rows.SelectedCount();
}

LRESULT ListBox::OnGetSelItems(int capacity, int* out) const {
    if (SelectionMode() == Mode::Single || capacity < 0 || out == nullptr) return LB_ERR;
    const std::vector<int> rows = m_rows.SelectedRows(static_cast<std::size_t>(capacity));
    std::copy(rows.begin(), rows.end(), out);
    return static_cast<LRESULT>(rows.size());
}

LRESULT ListBox::OnSelItemRange(BOOL select, int first, int last) {
    if (SelectionMode() == Mode::Single) return LB_ERR;
    ChangeSelection([&] { Selection::SetRange(m_rows, first, last, select != FALSE); });
    return LB_OKAY;
}

// first <= last selects the range; first > last deselects last..first.
LRESULT ListBox::OnSelItemRangeEx(int first, int last) {
    if (SelectionMode() == Mode::Single) return LB_ERR;
    ChangeSelection([&] { Selection::SetRange(m_rows, first, last, first <= last); });
    return LB_OKAY;
}

LRESULT ListBox::OnSetCaretIndex(int index) {
    if (!m_rows.IsRow(index)) return LB_ERR;
    ChangeSelection([&] { m_selection.SetCaret(index); });
    m_scroll.EnsureVisible(index);
    return LB_OKAY;
}

LRESULT ListBox::OnSetAnchorIndex(int index) {
    if (!m_rows.IsRow(index)) return LB_ERR;
    m_selection.SetAnchor(index);
    return LB_OKAY;
}

}  // namespace controls::listbox
