// CBitmap: creating bitmaps.
#include "platform/framework/bitmap.h"

#include "platform/framework/dc.h"

// Creates bitmaps through GDI and hands each new handle to Attach, whose result is the answer.
// Both creators refuse while the wrapper holds an object, so a bitmap in use is not replaced by
// accident.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CBitmap, CGdiObject)

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) { return TemporaryOf<CBitmap>(framework::TempKind::Bitmap, hBitmap); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    if (m_hObject) return FALSE;
    // Without a CDC a null DC handle goes to GDI.
    return Attach(::CreateCompatibleBitmap(pDC ? pDC->m_hDC : HDC(), nWidth, nHeight));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
    if (m_hObject) return FALSE;
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const { return GetObject(static_cast<int>(sizeof(BITMAP)), pBitMap); }
