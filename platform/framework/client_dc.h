// CClientDC: a DC of a window's client area for the lifetime of the object.
#pragma once

#include "platform/framework/dc.h"

#pragma GCC visibility push(default)

class CWnd;

class CClientDC : public CDC {
public:
    // Null: a DC of the whole screen.
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;

    SLATLINE_DECLARE_RUNTIME_CLASS(CClientDC)
};

#pragma GCC visibility pop
