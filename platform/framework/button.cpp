// CButton: creation and the button messages.
#include "platform/framework/button.h"

#include "platform/controls/api/button.h"

// Creates a button by passing the caller's arguments to CWnd::Create with the window class fixed
// to WC_BUTTON.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CButton, CWnd)

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_BUTTON, lpszCaption, dwStyle, rect, pParentWnd, nID);
}
