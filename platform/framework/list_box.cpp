// CListBox: creation, the list-box messages, owner-drawn rows.
#include "platform/framework/list_box.h"

#include "platform/controls/api/list_box.h"
#include "platform/user/accessible.h"

// Turns list-box calls into synchronous messages to m_hWnd, so the control itself holds the rows,
// their data and the selection, and no copy is kept here. In the other direction, OnChildNotify
// receives the owner-draw messages reflected by the parent and hands their records to the virtuals
// DrawItem and MeasureItem.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CListBox, CWnd)

namespace {

// The cast drops const from the type system's view: LB_GETTEXT writes through this pointer, so
// that caller must pass a writable buffer.
LPARAM TextParam(LPCTSTR text) { return reinterpret_cast<LPARAM>(text); }

}  // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_LISTBOX, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListBox::GetCount() const { return static_cast<int>(::SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0)); }

void CListBox::GetText(int nIndex, CString& rString) const {
    const int length = GetTextLen(nIndex);
    // Tested before GetBuffer, because LB_ERR is -1 and no usable length.
    if (length == LB_ERR) {
        rString.Empty();
        return;
    }
    ::SendMessageA(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), TextParam(rString.GetBuffer(length)));
    // Sets the string's length from the terminating zero that LB_GETTEXT wrote.
    rString.ReleaseBuffer();
}

int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
    return static_cast<int>(::SendMessageA(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), TextParam(lpszBuffer)));
}

int CListBox::GetTextLen(int nIndex) const {
    return static_cast<int>(::SendMessageA(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0));
}

// A list with the LBS_SORT style places the row by its text, so use the returned index instead of
// assuming the last one.
int CListBox::AddString(LPCTSTR lpszItem) {
    return static_cast<int>(::SendMessageA(m_hWnd, LB_ADDSTRING, 0, TextParam(lpszItem)));
}

// Unlike AddString this never sorts; the row lands exactly at nIndex.
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
    return static_cast<int>(::SendMessageA(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(nIndex), TextParam(lpszItem)));
}

int CListBox::DeleteString(UINT nIndex) { return static_cast<int>(::SendMessageA(m_hWnd, LB_DELETESTRING, nIndex, 0)); }

void CListBox::ResetContent() { ::SendMessageA(m_hWnd, LB_RESETCONTENT, 0, 0); }

void CListBox::NotifyRowRenamed(int nIndex) const {
    user::NotifyAccessible(user::AccessibleEvent::NameChanged, m_hWnd, nIndex);
}

// An error comes back as LB_ERR converted to an unsigned value, which looks the same as a row
// whose stored data is -1.
DWORD_PTR CListBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(::SendMessageA(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0));
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return static_cast<int>(
        ::SendMessageA(m_hWnd, LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const {
    return static_cast<int>(
        ::SendMessageA(m_hWnd, LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}

int CListBox::GetCurSel() const { return static_cast<int>(::SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0)); }

// An nSelect of -1 clears the selection, and the control answers LB_ERR for that too, so this
// result alone does not signal a failure.
int CListBox::SetCurSel(int nSelect) {
    return static_cast<int>(::SendMessageA(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(nSelect), 0));
}

int CListBox::GetTopIndex() const { return static_cast<int>(::SendMessageA(m_hWnd, LB_GETTOPINDEX, 0, 0)); }

int CListBox::SetTopIndex(int nIndex) {
    return static_cast<int>(::SendMessageA(m_hWnd, LB_SETTOPINDEX, static_cast<WPARAM>(nIndex), 0));
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
        case WM_DRAWITEM:
            DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
            break;
        case WM_MEASUREITEM:
            // The record belongs to the sender, so the height an override writes into it is what
            // the control gets to see.
            MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
            break;
        default:
            return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult) *pResult = TRUE;
    return TRUE;
}
