// CWindowDC: GetWindowDC and ReleaseDC around the object's life.
#include "platform/framework/window_dc.h"

#include "platform/framework/wnd.h"

SLATLINE_IMPLEMENT_RUNTIME_CLASS(CWindowDC, CDC)

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : HWND()) { Attach(::GetWindowDC(m_hWnd)); }

CWindowDC::~CWindowDC() {
    if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}
