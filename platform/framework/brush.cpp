// CBrush: creating brushes.
#include "platform/framework/brush.h"

#include "platform/framework/bitmap.h"

// Creates solid, system colour and pattern brushes through GDI and hands each to Attach; a wrapper
// that already holds an object refuses before GDI is asked for another.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CBrush, CGdiObject)

CBrush* CBrush::FromHandle(HBRUSH hBrush) { return TemporaryOf<CBrush>(framework::TempKind::Brush, hBrush); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    if (m_hObject) return FALSE;
    return Attach(::CreateSolidBrush(crColor));
}

BOOL CBrush::CreateSysColorBrush(int nIndex) {
    if (m_hObject) return FALSE;
    return Attach(::GetSysColorBrush(nIndex));
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
    // The bitmap is dereferenced below, so null must stop here.
    if (m_hObject || !pBitmap) return FALSE;
    return Attach(::CreatePatternBrush(*pBitmap));
}
