// CPen: an owned pen.
#pragma once

#include "platform/framework/gdi_object.h"

#pragma GCC visibility push(default)

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

    operator HPEN() const { return GdiHandleCast<HPEN>(m_hObject); }
    static CPen* FromHandle(HPEN hPen);

    // FALSE when the wrapper already holds an object or creation fails.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);

    SLATLINE_DECLARE_RUNTIME_CLASS(CPen)
};

#pragma GCC visibility pop
