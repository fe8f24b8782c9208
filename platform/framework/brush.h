// CBrush: an owned brush.
#pragma once

#include "platform/framework/gdi_object.h"

#pragma GCC visibility push(default)

class CBitmap;

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }

    operator HBRUSH() const { return GdiHandleCast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH hBrush);

    // Each FALSE when the wrapper already holds an object or creation fails.
    BOOL CreateSolidBrush(COLORREF crColor);
    // The shared brush of a system colour; deleting it does nothing.
    BOOL CreateSysColorBrush(int nIndex);
    BOOL CreatePatternBrush(CBitmap* pBitmap);

    SLATLINE_DECLARE_RUNTIME_CLASS(CBrush)
};

#pragma GCC visibility pop
