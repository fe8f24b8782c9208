// CEdit: a window of the edit class.
#pragma once

#include "platform/framework/wnd.h"

#pragma GCC visibility push(default)

class CEdit : public CWnd {
public:
    CEdit() = default;

    // Creates an edit child of pParentWnd with control id nID.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::Create;

    BOOL Undo();
    void Clear();
    void Cut();
    void Paste();

    SLATLINE_DECLARE_RUNTIME_CLASS(CEdit)
};

#pragma GCC visibility pop
