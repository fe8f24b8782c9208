// The owner-draw request that the owner-drawn controls (buttons, list boxes)
// send: which part of an item changed, and WM_DRAWITEM to the owner.
#pragma once

#include "platform/user/user.h"

namespace controls {

// What a redraw of an owner-drawn item is for.
enum class DrawAction { Entire, Select, Focus };

struct OwnerDrawItem {
    UINT type = 0;    // ODT_BUTTON or ODT_LISTBOX.
    UINT itemID = 0;  // The row, -1 for none; 0 for a button.
    DrawAction action = DrawAction::Entire;
    UINT state = 0;  // ODS_ flags.
    RECT rect;
    DWORD_PTR data = 0;  // The row's item data.
};

// Asks the control's parent to draw the item into dc, in the state the
// caller set up; nothing when the control has no parent.
void SendDrawItem(HWND control, HDC dc, const OwnerDrawItem& item);

}  // namespace controls
