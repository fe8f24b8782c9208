// CDC: ownership of a DC, object selection and attributes.
#include "platform/framework/dc.h"

#include <memory>

#include "platform/framework/bitmap.h"
#include "platform/framework/brush.h"
#include "platform/framework/font.h"
#include "platform/framework/pen.h"
#include "platform/framework/rgn.h"
#include "platform/framework/state.h"

// Forwards device context management to the platform's calls on m_hDC, wrapping returned handles
// as framework objects. Selecting an object yields the previous one as a temporary wrapper, which
// the caller selects back before deleting its own object. Attribute setters likewise return the
// old value, so a caller can change the DC, draw, and restore it.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CDC, CObject)

CDC::~CDC() {
    // A derived class that releases its DC differently must detach it first. CClientDC's
    // destructor does so, leaving nothing here to delete.
    if (OwnsHandle()) DeleteDC();
}

CDC* CDC::FromHandle(HDC hDC) { return TemporaryOf<CDC>(framework::TempKind::DC, hDC); }

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    // Refusing before the platform call keeps the held DC from being overwritten and a new one
    // from being left without an owner.
    if (m_hDC) return FALSE;
    return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : HDC()));
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    // Detach runs while the argument is evaluated, so the wrapper is empty even if the deletion
    // fails, and a repeated call stops at the check above.
    return ::DeleteDC(Detach());
}

int CDC::SaveDC() { return ::SaveDC(m_hDC); }
BOOL CDC::RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }

CGdiObject* CDC::SelectStockObject(int nIndex) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    // Null selects nothing and leaves the current object in place.
    if (!pObject) return nullptr;
    return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject->m_hObject));
}

namespace {

// Selects a typed object and answers the previous one as a temporary of the same type.
template <class TypedHandle, class Wrapper>
Wrapper* SelectTyped(HDC dc, Wrapper* object) {
    if (!object) return nullptr;
    // The cast holds because selecting a pen, brush, font or bitmap returns the previous object of
    // that same kind.
    return Wrapper::FromHandle(GdiHandleCast<TypedHandle>(::SelectObject(dc, object->m_hObject)));
}

}  // namespace

CPen* CDC::SelectObject(CPen* pPen) { return SelectTyped<HPEN>(m_hDC, pPen); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return SelectTyped<HBRUSH>(m_hDC, pBrush); }
CFont* CDC::SelectObject(CFont* pFont) { return SelectTyped<HFONT>(m_hDC, pFont); }
CBitmap* CDC::SelectObject(CBitmap* pBitmap) { return SelectTyped<HBITMAP>(m_hDC, pBitmap); }

// Regions bypass SelectTyped because selecting one yields a region kind, not a previous handle.
// Null therefore removes the clip region here, whereas the other overloads ignore it.
int CDC::SelectObject(CRgn* pRgn) { return SelectClipRgn(pRgn); }

int CDC::SelectClipRgn(CRgn* pRgn) { return ::SelectClipRgn(m_hDC, pRgn ? HRGN(*pRgn) : HRGN()); }

int CDC::IntersectClipRect(LPCRECT lpRect) {
    return ::IntersectClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::ExcludeClipRect(LPCRECT lpRect) {
    return ::ExcludeClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }

COLORREF CDC::SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hDC); }
COLORREF CDC::SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hDC); }
int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hDC); }
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }
int CDC::SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }

CPoint CDC::SetViewportOrg(int x, int y) {
    POINT previous;
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return previous;
}

// The origin is where a pattern brush's top left pixel falls: with 3, 0 an 8x8 pattern starts at x
// 3 and repeats at x 11.
CPoint CDC::SetBrushOrg(int x, int y) {
    POINT previous;
    ::SetBrushOrgEx(m_hDC, x, y, &previous);
    return previous;
}

// The brush belongs to the platform State, so no DC is needed to get it.
CBrush* CDC::GetHalftoneBrush() { return framework::State::Current().HalftoneBrush(); }
