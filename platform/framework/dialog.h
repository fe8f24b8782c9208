// CDialog: a modal dialog made from a template of the program's resources,
// whose window the object receives from its first message on.
#pragma once

#include "platform/framework/wnd.h"

#pragma GCC visibility push(default)

class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // Creates the dialog from its template (OnInitDialog runs in this
    // object), runs its modal loop with the pre-translate walk, and answers
    // the EndDialog result; -1 when there is no such template or the dialog
    // cannot be made. With a parent, its top-level window is the owner and is
    // disabled while the dialog runs.
    virtual INT_PTR DoModal();
    // WM_INITDIALOG: puts the data into the controls (UpdateData(FALSE)).
    // TRUE lets the dialog manager give the focus to the first tab stop.
    virtual BOOL OnInitDialog();
    // IDOK: reads the data back (UpdateData(TRUE)), then EndDialog(IDOK);
    // a failed exchange keeps the dialog open.
    virtual void OnOK();
    // IDCANCEL: EndDialog(IDCANCEL).
    virtual void OnCancel();
    // Hides the dialog; its modal loop ends and destroys it when control is
    // back there.
    void EndDialog(int nResult);

    // Unhandled commands from a menu or accelerator go on to the application.
    BOOL OnCmdMsg(UINT nID, UINT nCode) override;

protected:
    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    LPCTSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

    SLATLINE_DECLARE_RUNTIME_CLASS(CDialog)
    SLATLINE_DECLARE_MESSAGE_TABLE()
};

#pragma GCC visibility pop
