// CRgn: an owned region.
#pragma once

#include "platform/framework/gdi_object.h"

#pragma GCC visibility push(default)

class CRgn : public CGdiObject {
public:
    CRgn() = default;

    operator HRGN() const { return GdiHandleCast<HRGN>(m_hObject); }
    static CRgn* FromHandle(HRGN hRgn);

    // Each FALSE when the wrapper already holds an object or creation fails.
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);

    // The kind of the resulting region, or ERROR.
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
    void SetRectRgn(int x1, int y1, int x2, int y2);
    int OffsetRgn(int x, int y);
    int GetRgnBox(LPRECT lpRect) const;
    BOOL PtInRegion(int x, int y) const;

    SLATLINE_DECLARE_RUNTIME_CLASS(CRgn)
};

#pragma GCC visibility pop
