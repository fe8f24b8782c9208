// CInPlaceEdit: the text box a list lays over a row while the row is edited.
// It reports Enter, Escape and its loss of focus to the window that created
// it (IPC_NOTIFY) and hides itself when the answer is non-zero.
#pragma once

#include "inplace/ipc_notify.h"

#pragma GCC visibility push(default)

class CInPlaceEdit : public CEdit {
public:
    CInPlaceEdit() = default;

    // Covers `rc` (parent client coordinates), selects the whole text and
    // takes the focus; nothing happens while shown or for an empty `rc`.
    void ShowInPlace(CRect rc);
    // Hides the edit and gives the focus to the notified window; nothing
    // happens while hidden.
    void HideInPlace();

    // Gives the edit another creation style (what Create was given) while it
    // keeps its window, text, place and visibility.
    void Restyle(DWORD dwStyle);

    // Adds what every in-place edit needs: a child that scrolls sideways,
    // takes Enter itself and keeps its selection shown.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Catches Enter and Escape (whatever modifiers) before dispatch.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnKillFocus(CWnd* pNewWnd);

    HWND m_hwndNotify;

    SLATLINE_DECLARE_RUNTIME_CLASS(CInPlaceEdit)
    SLATLINE_DECLARE_MESSAGE_TABLE()
};

#pragma GCC visibility pop
