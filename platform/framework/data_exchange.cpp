// CDataExchange and DDX_Control.
#include "platform/framework/data_exchange.h"

#include "platform/framework/wnd.h"

// Looks up a dialog's controls and attaches objects to them. A failure only sets m_bFailed, so the
// remaining exchanges still run.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND control = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : HWND();
    if (!control) Fail();
    return control;
}

void CDataExchange::Fail() { m_bFailed = TRUE; }

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (!pDX || rControl.m_hWnd) return;
    HWND control = pDX->PrepareCtrl(nIDC);
    // PrepareCtrl has already failed the exchange for a missing control; this adds a refused
    // subclassing.
    if (control && !rControl.SubclassWindow(control)) pDX->Fail();
}
