// CDragListBox: answering the drag-list notifications and moving rows.
#include "platform/framework/drag_list_box.h"

#include "platform/controls/api/drag_list.h"
#include "platform/framework/drag_list_message.h"

// Answers the drag-list message reflected from the parent: OnChildNotify picks a virtual by
// notification code, which finds the row under the cursor and updates the insertion mark through
// DrawInsert. m_nLast carries the mark's row from one notification to the next.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CDragListBox, CListBox)

int CDragListBox::ItemFromPt(CPoint pt, BOOL bAutoScroll) const { return ::LBItemFromPt(m_hWnd, pt, bAutoScroll); }

BOOL CDragListBox::BeginDrag(CPoint pt) {
    // Starts from no mark, so a row left from an earlier drag cannot make DrawInsert skip the
    // first drawing.
    m_nLast = -1;
    DrawInsert(ItemFromPt(pt));
    return TRUE;
}

void CDragListBox::CancelDrag(CPoint) { DrawInsert(-1); }

UINT CDragListBox::Dragging(CPoint pt) {
    const int item = ItemFromPt(pt);
    DrawInsert(item);
    return static_cast<UINT>(item != -1 ? DL_MOVECURSOR : DL_STOPCURSOR);
}

void CDragListBox::Dropped(int nSrcIndex, CPoint pt) {
    DrawInsert(-1);
    int destination = ItemFromPt(pt);
    if (nSrcIndex < 0 || nSrcIndex >= GetCount() || destination == -1) return;
    if (destination == nSrcIndex || destination == nSrcIndex + 1) return;  // Already there.
    CString text;
    GetText(nSrcIndex, text);
    // Must be read before DeleteString, which discards the item data with the row.
    const DWORD_PTR data = GetItemData(nSrcIndex);
    DeleteString(static_cast<UINT>(nSrcIndex));
    // Deleting the source shifts later rows up by one: moving row 1 before row 4 inserts at 3,
    // while moving row 4 before row 1 still inserts at 1.
    if (nSrcIndex < destination) --destination;
    destination = InsertString(destination, text);
    SetItemData(destination, data);
    SetCurSel(destination);
}

void CDragListBox::DrawInsert(int nItem) {
    if (nItem == m_nLast) return;
    ::DrawInsert(::GetParent(m_hWnd), m_hWnd, nItem);
    m_nLast = nItem;
}

void CDragListBox::PreSubclassWindow() {
    ::MakeDragList(m_hWnd);
    CListBox::PreSubclassWindow();
}

BOOL CDragListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* info = reinterpret_cast<const DRAGLISTINFO*>(lParam);
    if (message != framework::DragListMessage() || !info) {
        return CListBox::OnChildNotify(message, wParam, lParam, pResult);
    }
    LRESULT result = 0;
    switch (info->uNotification) {
        case DL_BEGINDRAG:
            result = BeginDrag(info->ptCursor);
            break;
        case DL_DRAGGING:
            result = static_cast<LRESULT>(Dragging(info->ptCursor));
            break;
        case DL_DROPPED:
            // The dragged row is taken from the selection; without one GetCurSel gives -1, and
            // Dropped then only removes the mark.
            Dropped(GetCurSel(), info->ptCursor);
            break;
        case DL_CANCELDRAG:
            CancelDrag(info->ptCursor);
            break;
        default:
            break;
    }
    if (pResult) *pResult = result;
    return TRUE;
}
