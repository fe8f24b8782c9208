// CStatic: creation.
#include "platform/framework/static_control.h"

#include "platform/controls/api/static.h"

// Creates windows of the static control class by passing WC_STATIC to CWnd's general creation.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CStatic, CWnd)

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_STATIC, lpszText, dwStyle, rect, pParentWnd, nID);
}
