// CEdit: creation and the edit messages.
#include "platform/framework/edit.h"

#include "platform/controls/api/edit.h"

// Wraps the system edit control: Create supplies the window class, and the editing calls are plain
// messages sent to m_hWnd, so the window must exist first.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CEdit, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_EDIT, nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::Undo() { return ::SendMessageA(m_hWnd, EM_UNDO, 0, 0) != 0; }
void CEdit::Clear() { ::SendMessageA(m_hWnd, WM_CLEAR, 0, 0); }
void CEdit::Cut() { ::SendMessageA(m_hWnd, WM_CUT, 0, 0); }
void CEdit::Paste() { ::SendMessageA(m_hWnd, WM_PASTE, 0, 0); }
