// CStatic: a window of the static class.
#pragma once

#include "platform/framework/wnd.h"

class CStatic : public CWnd {
public:
    CStatic() = default;

    // Creates a static child of pParentWnd with control id nID.
    virtual BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
    using CWnd::Create;

    SLATLINE_DECLARE_RUNTIME_CLASS(CStatic)
};
