// The fixed messages a parent reflects to the child they are about: owner
// drawing, a list's keys, scrolling and colours (the child's handle rides in
// lParam, or in the record lParam points to). WM_COMMAND, WM_NOTIFY and the
// drag list's registered message are reflected too, each on its own way.
#pragma once

#include "platform/user/user.h"

namespace framework {

constexpr bool IsReflectedMessage(UINT message) {
    switch (message) {
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            return true;
        default:
            return false;
    }
}

}  // namespace framework
