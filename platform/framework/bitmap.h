// CBitmap: an owned bitmap.
#pragma once

#include "platform/framework/gdi_object.h"

#pragma GCC visibility push(default)

class CDC;

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;

    operator HBITMAP() const { return GdiHandleCast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP hBitmap);

    // Each FALSE when the wrapper already holds an object or creation fails.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    int GetBitmap(BITMAP* pBitMap) const;

    SLATLINE_DECLARE_RUNTIME_CLASS(CBitmap)
};

#pragma GCC visibility pop
