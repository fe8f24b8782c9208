// The list box's selection rules: the caret (the row with the focus
// rectangle), the anchor (where a Shift range starts) and how single,
// extended and multiple selection change the rows' selected flags.
#pragma once

#include <vector>

#include "platform/controls/listbox_rows.h"

namespace controls::listbox {

enum class Mode { Single, Extended, Multiple };
enum class KeepOthers { No, Yes };

class Selection {
public:
    int Caret() const { return m_caret; }
    int Anchor() const { return m_anchor; }
    // The row that shows the focus: the caret, else row 0 of a list that has rows.
    int FocusRow(const Rows& rows) const { return m_caret >= 0 ? m_caret : (rows.Count() > 0 ? 0 : -1); }

    void SetCaret(int row) { m_caret = row; }
    void SetAnchor(int row) { m_anchor = row; }

    // Selects `row` alone and makes it the caret and the anchor; -1 clears
    // the selection and leaves the caret where it is.
    void SelectOnly(Rows& rows, int row);
    // Selects the rows from the anchor to `row` (the anchor -1 counts as
    // `row`) and moves the caret there; the other rows lose their selection
    // unless KeepOthers::Yes.
    void SelectFromAnchor(Rows& rows, int row, KeepOthers keep);
    // Flips `row` and makes it the caret and the anchor.
    void Toggle(Rows& rows, int row);
    // Sets the flags of first..last (either order) to `selected`.
    static void SetRange(Rows& rows, int first, int last, bool selected);
    static void ClearAll(Rows& rows);

    // The one selected row the classic interface answers with: in single
    // selection the selected row; otherwise the caret when it is selected,
    // else the lowest selected row; -1 when none.
    int CurrentRow(const Rows& rows) const;

    // Keep the caret and anchor on their rows when rows come and go.
    void RowInserted(int index);
    void RowDeleted(int index, int countAfter);
    void Reset() { m_caret = m_anchor = -1; }

private:
    int m_caret = -1;
    int m_anchor = -1;
};

}  // namespace controls::listbox
