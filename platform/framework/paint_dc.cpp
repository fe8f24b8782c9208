// CPaintDC: painting a window's update region.
#include "platform/framework/paint_dc.h"

#include "platform/framework/wnd.h"

// Ties BeginPaint and EndPaint to the object's lifetime, with the paint DC attached to the wrapper
// in between.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : HWND()) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC() {
    ::EndPaint(m_hWnd, &m_ps);
    Detach();
}
