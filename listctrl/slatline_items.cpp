// CSlatline's row operations: rewriting, swapping and moving rows in the
// host list box, each row keeping its item data.
#include "listctrl/slatline.h"

#include <algorithm>

#include "platform/base/scoped_flag.h"

bool CSlatline::IsRow(int nIndex) { return nIndex >= 0 && nIndex < GetCount(); }

// Deletes the row and inserts it again at the same index, because a list box has no message that
// changes a row's string in place. The flag stays up for the whole exchange, since both messages
// also pass through the list's own OnDeleteString and OnInsertString.
void CSlatline::ReplaceItem(int nIndex, LPCTSTR lpszItem, DWORD_PTR dwItemData) {
    if (!IsRow(nIndex)) return;
    const ScopedFlag rewriting(m_session.rewritingRows);
    SendMessage(WM_SETREDRAW, FALSE, 0);
    SendMessage(LB_DELETESTRING, nIndex, 0);
    SendMessage(LB_INSERTSTRING, nIndex, reinterpret_cast<LPARAM>(lpszItem));
    SendMessage(LB_SETITEMDATA, nIndex, static_cast<LPARAM>(dwItemData));
    SendMessage(WM_SETREDRAW, TRUE, 0);
    NotifyRowRenamed(nIndex);
}

void CSlatline::SetItemText(int nIndex, LPCTSTR lpszItem) {
    // Read before ReplaceItem deletes the row, because the item data goes with it.
    const auto data = static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, nIndex, 0));
    ReplaceItem(nIndex, lpszItem, data);
}

void CSlatline::SwapItems(int nFirst, int nSecond) {
    if (nFirst == nSecond || !IsRow(nFirst) || !IsRow(nSecond)) return;
    CString firstText, secondText;
    GetText(nFirst, firstText);
    const auto firstData = static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, nFirst, 0));
    GetText(nSecond, secondText);
    const auto secondData = static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, nSecond, 0));
    const int lower = std::min(nFirst, nSecond);
    const int upper = std::max(nFirst, nSecond);
    const bool firstIsLower = nFirst == lower;
    // Both rows were read above, before either is rewritten. With nFirst 4 and nSecond 2, lower is
    // 2 and firstIsLower is false, so row 2 takes firstText and row 4 takes secondText.
    ReplaceItem(lower, firstIsLower ? secondText : firstText, firstIsLower ? secondData : firstData);
    ReplaceItem(upper, firstIsLower ? firstText : secondText, firstIsLower ? firstData : secondData);
    // The current row and an open edit stay with their rows, wherever they went.
    if (m_nCurrent == nFirst) {
        m_nCurrent = nSecond;
    } else if (m_nCurrent == nSecond) {
        m_nCurrent = nFirst;
    }
    if (m_session.Row() == nFirst) {
        FollowEditedRow(nSecond);
    } else if (m_session.Row() == nSecond) {
        FollowEditedRow(nFirst);
    }
}

// For row 3 this swaps 3 with 2, selects row 2 and returns 3, the index it was given. Row 0 has
// nothing above it and stays.
int CSlatline::MoveItemUp(int nItem) {
    if (nItem > 0 && IsRow(nItem)) {
        SwapItems(nItem, nItem - 1);
        SendMessage(LB_SETCURSEL, nItem - 1, 0);
    }
    return nItem;
}

int CSlatline::MoveItemDown(int nItem) {
    const int count = static_cast<int>(SendMessage(LB_GETCOUNT, 0, 0));
    if (nItem >= 0 && nItem < count - 1) {
        SwapItems(nItem, nItem + 1);
        SendMessage(LB_SETCURSEL, nItem + 1, 0);
    }
    return nItem;
}
