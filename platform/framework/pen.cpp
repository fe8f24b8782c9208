// CPen: creating pens.
#include "platform/framework/pen.h"

// Makes GDI pens for the wrapper to hold, one at a time.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CPen, CGdiObject)

CPen* CPen::FromHandle(HPEN hPen) { return TemporaryOf<CPen>(framework::TempKind::Pen, hPen); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    // Checked before creation, so a refused call makes no pen.
    if (m_hObject) return FALSE;
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}
