// The owner-draw request: the record of WM_DRAWITEM filled in one place.
#include "platform/controls/owner_draw.h"

namespace controls {
namespace {

// Builds a WM_DRAWITEM record from an OwnerDrawItem and sends it to the control's parent,
// translating the draw action into its ODA_ code. A control without a parent sends nothing.
UINT ActionCode(DrawAction action) {
    switch (action) {
        case DrawAction::Entire:
            return ODA_DRAWENTIRE;
        case DrawAction::Select:
            return ODA_SELECT;
        case DrawAction::Focus:
            return ODA_FOCUS;
    }
    // Reached only by a value outside the three enumerators, which then asks for a full draw.
    return ODA_DRAWENTIRE;
}

}  // namespace

void SendDrawItem(HWND control, HDC dc, const OwnerDrawItem& item) {
    const HWND owner = GetParent(control);
    if (!owner) return;
    DRAWITEMSTRUCT record;
    record.CtlType = item.type;
    record.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    record.itemID = item.itemID;
    record.itemAction = ActionCode(item.action);
    record.itemState = item.state;
    record.hwndItem = control;
    record.hDC = dc;
    record.rcItem = item.rect;
    record.itemData = item.data;
    // The send is synchronous, so the record can live on the stack and the DC need only last until
    // this returns.
    SendMessageA(owner, WM_DRAWITEM, record.CtlID, reinterpret_cast<LPARAM>(&record));
}

}  // namespace controls
