// What a button says of itself: its kind, its text, pressed, checked and
// default states, and the click.
#include "platform/controls/accessibles.h"
#include "platform/controls/api/button.h"

namespace controls {

using namespace user;

namespace {
DWORD TypeOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)) & BS_TYPEMASK; }
}  // namespace

AccessibleRole ButtonAccessible::Role(AccessibleItem) const {
    switch (TypeOf(Hwnd())) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
            return AccessibleRole::CheckBox;
        case BS_GROUPBOX:
            return AccessibleRole::Panel;
        default:
            return AccessibleRole::PushButton;
    }
}

std::string ButtonAccessible::Name(AccessibleItem item) const {
    return WithoutMnemonicMarks(WindowAccessible::Name(item));
}

std::uint32_t ButtonAccessible::States(AccessibleItem item) const {
    std::uint32_t states = WindowAccessible::States(item);
    if (TypeOf(Hwnd()) == BS_GROUPBOX) return states;
    states |= kStateFocusable;
    const LRESULT state = SendMessageA(Hwnd(), BM_GETSTATE, 0, 0);
    if (state & BST_PUSHED) states |= kStatePressed;
    if (state & BST_CHECKED) states |= kStateChecked;
    if (TypeOf(Hwnd()) == BS_DEFPUSHBUTTON) states |= kStateDefault;
    return states;
}

std::vector<std::string> ButtonAccessible::Actions(AccessibleItem) const {
    if (TypeOf(Hwnd()) == BS_GROUPBOX) return {};
    return {"click"};
}

bool ButtonAccessible::DoAction(AccessibleItem, int index) {
    if (index != 0 || TypeOf(Hwnd()) == BS_GROUPBOX || !IsWindowEnabled(Hwnd())) return false;
    SendMessageA(Hwnd(), BM_CLICK, 0, 0);
    return true;
}

}  // namespace controls
