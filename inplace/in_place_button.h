// CInPlaceButton: the "..." push button beside the in-place edit. It reports
// its clicks, Escape and its loss of focus to the window that created it, and
// stays silent about focus changes during its own click.
#pragma once

#include "inplace/ipc_notify.h"

#pragma GCC visibility push(default)

class CInPlaceButton : public CButton {
public:
    CInPlaceButton() = default;

    // Covers `rc` (parent client coordinates) without taking the focus;
    // nothing happens while shown or for an empty `rc`.
    void ShowInPlace(CRect rc);
    // Hides the button and gives the focus to the notified window; nothing
    // happens while hidden.
    void HideInPlace();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Catches Escape (whatever modifiers) before dispatch; Enter passes.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnKillFocus(CWnd* pNewWnd);
    void OnClicked();

    HWND m_hwndNotify;
    BOOL m_bInClick = FALSE;

    SLATLINE_DECLARE_RUNTIME_CLASS(CInPlaceButton)
    SLATLINE_DECLARE_MESSAGE_TABLE()
};

#pragma GCC visibility pop
