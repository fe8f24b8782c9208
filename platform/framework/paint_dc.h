// CPaintDC: BeginPaint for the lifetime of the object, EndPaint after.
#pragma once

#include "platform/framework/dc.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;

    SLATLINE_DECLARE_RUNTIME_CLASS(CPaintDC)
};

#pragma GCC visibility pop
