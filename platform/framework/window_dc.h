// CWindowDC: a DC of a whole window, non-client area included, for the
// lifetime of the object.
#pragma once

#include "platform/framework/dc.h"

#pragma GCC visibility push(default)

class CWnd;

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;

    SLATLINE_DECLARE_RUNTIME_CLASS(CWindowDC)
};

#pragma GCC visibility pop
