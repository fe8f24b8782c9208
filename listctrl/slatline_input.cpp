// CSlatline's keyboard, mouse and drag-and-drop: F2 and double-click start an
// edit, Insert appends a row and edits it (the caption bar's New, for the
// keyboard), Delete removes the current row, Space makes the focused row the
// current one (a click, for the keyboard), Alt+arrows move the selected row,
// and drags go through the drag list with the control's own insertion mark.
#include "listctrl/slatline.h"

namespace {

// The drag list's registered notification, as the list's module knows it.
const UINT kDragListMessage = RegisterWindowMessageA(DRAGLISTMSGSTRING);

}  // namespace

int CSlatline::RowUnder(CPoint clientPoint) {
    ClientToScreen(&clientPoint);
    return LBItemFromPt(GetSafeHwnd(), clientPoint, FALSE);
}

void CSlatline::OnKeyDown(UINT nChar, UINT, UINT) {
    Default();  // The list box moves its selection first.
    if (nChar == VK_F2) {
        if (m_nCurrent != -1 && m_bAllowEditing && OnBeginEditing(m_nCurrent)) BeginEditing(m_nCurrent);
    } else if (nChar == VK_DELETE) {
        if (m_nCurrent == -1) return;
        CancelRunningDrag();  // Its mark stands on rows that are about to move.
        SendMessage(LB_DELETESTRING, m_nCurrent, 0);
    } else if (nChar == VK_INSERT) {
        AddNewItem();  // As New does: no begin hook is asked; the editing switch holds.
    } else if (nChar == VK_SPACE) {
        // The arrows leave the current row where it is, so without a mouse
        // this is how F2 and Delete come to act on another row.
        const int focused = static_cast<int>(SendMessage(LB_GETCARETINDEX, 0, 0));
        if (focused >= 0 && focused < GetCount()) m_nCurrent = focused;
    }
}

// Taking the capture away is how a drag is cancelled; the drag list then
// reports DL_CANCELDRAG, which erases the mark.
void CSlatline::CancelRunningDrag() {
    if (m_bDragging && ::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    m_bDragging = false;
}

void CSlatline::OnSysKeyDown(UINT nChar, UINT, UINT) {
    if (m_bAllowMoving) {
        const int selected = static_cast<int>(SendMessage(LB_GETCURSEL, 0, 0));
        if (nChar == VK_LEFT || nChar == VK_UP) {
            MoveItemUp(selected);
        } else if (nChar == VK_RIGHT || nChar == VK_DOWN) {
            MoveItemDown(selected);
        }
    }
    Default();
}

void CSlatline::OnLButtonDown(UINT, CPoint point) {
    // Set before the default processing, which may start a drag.
    const int row = RowUnder(point);
    if (row != -1) m_nCurrent = row;
    Default();
}

void CSlatline::OnLButtonDblClk(UINT, CPoint point) {
    Default();
    if (!m_bAllowEditing) return;
    const int row = RowUnder(point);
    if (row != -1 && OnBeginEditing(row)) BeginEditing(row);
}

void CSlatline::OnLButtonUp(UINT, CPoint) { Default(); }

BOOL CSlatline::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != kDragListMessage) return CListBox::OnChildNotify(message, wParam, lParam, pResult);
    const auto* info = reinterpret_cast<const DRAGLISTINFO*>(lParam);
    if (info && (info->uNotification == DL_DROPPED || info->uNotification == DL_CANCELDRAG)) m_bDragging = false;
    if (!info || m_session.IsOpen() || !m_bAllowMoving) {
        *pResult = 0;  // No drag while editing or when moving is off.
        return TRUE;
    }
    const CPoint cursor(info->ptCursor);
    switch (info->uNotification) {
        case DL_BEGINDRAG:
            *pResult = TRUE;
            m_bDragging = true;
            break;
        case DL_DRAGGING:
            *pResult = Dragging(cursor);
            break;
        case DL_DROPPED: {
            const int dragged = static_cast<int>(SendMessage(LB_GETCURSEL, 0, 0));
            Dropped(dragged, cursor);
            // The drop selects the dragged row where it landed.
            FollowDroppedRow(dragged, static_cast<int>(SendMessage(LB_GETCURSEL, 0, 0)));
            break;
        }
        case DL_CANCELDRAG:
            CancelDrag(cursor);
            break;
        default:
            break;
    }
    return TRUE;
}

// A drop takes the row out at nFrom and puts it in at nTo: the current row
// goes along when it is the one dragged, and moves one place when it lies
// between the two.
void CSlatline::FollowDroppedRow(int nFrom, int nTo) {
    if (nFrom == -1 || nTo == -1 || nFrom == nTo) return;
    if (m_nCurrent == nFrom) {
        m_nCurrent = nTo;
    } else if (nFrom < m_nCurrent && m_nCurrent <= nTo) {
        --m_nCurrent;
    } else if (nTo <= m_nCurrent && m_nCurrent < nFrom) {
        ++m_nCurrent;
    }
}

void CSlatline::DrawInsert(int nIndex) {
    if (nIndex != m_nLast) {
        DrawInsertMarker(m_nLast);
        DrawInsertMarker(nIndex);
    }
    m_nLast = nIndex;
}

// The mark across the top edge of row nIndex: a bar 4 pixels high, 5 pixels
// in from each side, with a tick 12 pixels high at each end, all inverted
// through the halftone brush so drawing it again removes it. On a scaled
// desktop every pixel of it is a line of the border's width.
void CSlatline::DrawInsertMarker(int nIndex) {
    if (nIndex == -1) return;
    CBrush* halftone = CDC::GetHalftoneBrush();
    CRect client;
    GetClientRect(&client);
    CRgn clip;
    clip.CreateRectRgnIndirect(&client);
    CDC* dc = GetDC();
    dc->SelectClipRgn(&clip);
    RECT row{};
    SendMessage(LB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(&row));
    const int line = ::GetSystemMetrics(SM_CXBORDER);
    const int left = row.left + 5 * line, right = row.right - 5 * line;
    const int top = row.top - 2 * line, bottom = row.top + 2 * line;
    CBrush* previous = dc->SelectObject(halftone);
    dc->PatBlt(left, top, right - left, bottom - top, PATINVERT);
    dc->PatBlt(left - 3 * line, top - 4 * line, 3 * line, (bottom - top) + 8 * line, PATINVERT);
    dc->PatBlt(right, top - 4 * line, 3 * line, (bottom - top) + 8 * line, PATINVERT);
    dc->SelectObject(previous);
    ReleaseDC(dc);
    clip.DeleteObject();
}
