// Selection rules of the list box over its rows: select one, ranges from the
// anchor, toggling, and keeping caret and anchor on their rows.
#include "platform/controls/listbox_selection.h"

#include <algorithm>

namespace controls::listbox {

// Applies selection changes to the flags held in Rows, while the caret and anchor are plain
// indexes kept here. SelectOnly and Toggle move both to the row; SelectFromAnchor moves just the
// caret, so successive ranges start from the same anchor. RowInserted and RowDeleted shift both
// indexes when rows come and go.
void Selection::ClearAll(Rows& rows) { rows.ClearSelection(); }

void Selection::SetRange(Rows& rows, int first, int last, bool selected) {
    // With 5 rows, 7 and 2 give low 2 and high 4; an empty list gives high -1, so the loop never
    // runs.
    const int low = std::max(std::min(first, last), 0);
    const int high = std::min(std::max(first, last), rows.Count() - 1);
    for (int i = low; i <= high; ++i) rows.SetSelected(i, selected);
}

void Selection::SelectOnly(Rows& rows, int row) {
    if (row != -1 && !rows.IsRow(row)) return;
    // Selecting the lone selected row again touches no flag, so SelectionVersion stays the same.
    const bool alreadyAlone = row != -1 && rows.IsSelected(row) && rows.SelectedCount() == 1;
    if (!alreadyAlone) {
        ClearAll(rows);
        rows.SetSelected(row, true);
    }
    if (row == -1) return;
    m_caret = m_anchor = row;
}

void Selection::SelectFromAnchor(Rows& rows, int row, KeepOthers keep) {
    if (!rows.IsRow(row)) return;
    if (!rows.IsRow(m_anchor)) m_anchor = row;
    if (keep == KeepOthers::No) ClearAll(rows);
    SetRange(rows, m_anchor, row, true);
    m_caret = row;
}

void Selection::Toggle(Rows& rows, int row) {
    if (!rows.IsRow(row)) return;
    rows.SetSelected(row, !rows.IsSelected(row));
    m_caret = m_anchor = row;
}

int Selection::CurrentRow(const Rows& rows) const {
    if (rows.IsSelected(m_caret)) return m_caret;
    return rows.FirstSelected();
}

void Selection::RowInserted(int index) {
    if (m_caret >= index) ++m_caret;
    if (m_anchor >= index) ++m_anchor;
}

void Selection::RowDeleted(int index, int countAfter) {
    auto adjust = [&](int& row) {
        // A caret on the deleted row keeps its index and so lands on the next row, or on the new
        // last row; an emptied list gives -1.
        if (row > index) --row;
        if (row >= countAfter) row = countAfter - 1;
    };
    adjust(m_caret);
    adjust(m_anchor);
}

}  // namespace controls::listbox
