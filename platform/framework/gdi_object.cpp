// CGdiObject: ownership of one drawing object.
#include "platform/framework/gdi_object.h"

// Ties a drawing object's lifetime to its wrapper: creation fills an empty wrapper, and
// destruction deletes what it owns.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CGdiObject, CObject)

CGdiObject::~CGdiObject() {
    if (OwnsHandle()) DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    return TemporaryOf<CGdiObject>(framework::TempKind::GdiObject, hObject);
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    // Detach empties the wrapper first, so it holds no handle afterwards even when the deletion
    // fails.
    return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int nIndex) {
    if (m_hObject) return FALSE;
    return Attach(::GetStockObject(nIndex));
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObjectA(m_hObject, nCount, lpObject); }

UINT CGdiObject::GetObjectType() const { return ::GetObjectType(m_hObject); }
