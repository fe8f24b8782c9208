// CDataExchange: one run of a dialog's data exchange, and DDX_Control, which
// attaches a control object to a dialog's control the first time it runs.
#pragma once

#include "platform/base/handle.h"
#include "platform/base/types.h"

#pragma GCC visibility push(default)

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to data; FALSE: data to controls.
    CWnd* m_pDlgWnd;
    BOOL m_bFailed = FALSE;  // Set by Fail; UpdateData then answers FALSE.

    // The dialog's control nIDC, null (and the exchange failed) when there is none.
    HWND PrepareCtrl(int nIDC);
    // Marks the exchange as failed.
    void Fail();
};

// Subclasses the dialog's control nIDC with rControl, once: PreSubclassWindow
// of the control's object runs then. An object that already has a window is
// left alone; a missing control fails the exchange.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

#pragma GCC visibility pop
