// What a static says of itself: a label with the text it shows, tied to the
// control it names.
#include "platform/controls/accessibles.h"
#include "platform/controls/api/static.h"

namespace controls {

using namespace user;

AccessibleRole StaticAccessible::Role(AccessibleItem) const { return AccessibleRole::Label; }

std::string StaticAccessible::Name(AccessibleItem item) const {
    const LONG_PTR style = GetWindowLongPtrA(Hwnd(), GWL_STYLE);
    if ((style & 0x1F) == SS_ICON) return {};
    std::string text = WindowAccessible::Name(item);
    return (style & SS_NOPREFIX) ? text : WithoutMnemonicMarks(text);
}

// As in a dialog, the control a label names follows it; a label before
// another label (a title above a status line) names nothing.
std::vector<HWND> StaticAccessible::LabelFor(AccessibleItem item) const {
    if (item != kWindowItem || !IsWindowVisible(Hwnd()) || (GetWindowLongPtrA(Hwnd(), GWL_STYLE) & 0x1F) == SS_ICON)
        return {};
    const HWND next = GetWindow(Hwnd(), GW_HWNDNEXT);
    char className[32];
    if (!next || !GetClassNameA(next, className, sizeof className) || std::string_view(className) == WC_STATIC)
        return {};
    return {next};
}

}  // namespace controls
