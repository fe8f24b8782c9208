// What a static says of itself: a label with the text it shows.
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

}  // namespace controls
