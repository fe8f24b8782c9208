// CRgn: creating and combining regions.
#include "platform/framework/rgn.h"

// Wraps GDI regions: the create calls attach a new handle to an empty wrapper, and the other
// operations work on the handle it holds.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CRgn, CGdiObject)

CRgn* CRgn::FromHandle(HRGN hRgn) { return TemporaryOf<CRgn>(framework::TempKind::Region, hRgn); }

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    if (m_hObject) return FALSE;
    return Attach(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) {
    if (m_hObject || !lpRect) return FALSE;
    return Attach(::CreateRectRgnIndirect(lpRect));
}

// The result replaces the contents of this wrapper's region, which must already exist because
// CombineRgn creates none. A null operand goes on as a null handle, as suits pRgn2 with RGN_COPY.
int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode) {
    return ::CombineRgn(*this, pRgn1 ? HRGN(*pRgn1) : HRGN(), pRgn2 ? HRGN(*pRgn2) : HRGN(), nCombineMode);
}

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) { ::SetRectRgn(*this, x1, y1, x2, y2); }

int CRgn::OffsetRgn(int x, int y) { return ::OffsetRgn(*this, x, y); }

int CRgn::GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox(*this, lpRect); }

BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }
