// CClientDC: GetDC and ReleaseDC around the object's life.
#include "platform/framework/client_dc.h"

#include "platform/framework/wnd.h"

SLATLINE_IMPLEMENT_RUNTIME_CLASS(CClientDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : HWND()) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC() {
    if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}
