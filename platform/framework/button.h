// CButton: a window of the button class.
#pragma once

#include "platform/framework/wnd.h"

#pragma GCC visibility push(default)

class CButton : public CWnd {
public:
    CButton() = default;

    // Creates a button child of pParentWnd with control id nID.
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;

    SLATLINE_DECLARE_RUNTIME_CLASS(CButton)
};

#pragma GCC visibility pop
