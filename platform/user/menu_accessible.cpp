// The open menu's description, read from its window's rows; separators are
// no items of their own.
#include "platform/user/menu_accessible.h"

#include "platform/user/menu_window.h"

namespace user {

namespace {
bool IsRow(const MenuWindow& view, AccessibleItem item) {
    return item >= 0 && static_cast<std::size_t>(item) < view.Items().size() &&
           !(view.Items()[static_cast<std::size_t>(item)].flags & MF_SEPARATOR);
}
}  // namespace

AccessibleRole MenuAccessible::Role(AccessibleItem item) const {
    return item == kWindowItem ? AccessibleRole::Menu : AccessibleRole::MenuItem;
}

std::string MenuAccessible::Name(AccessibleItem item) const {
    if (!IsRow(m_view, item)) return WindowAccessible::Name(item);
    return WithoutMnemonicMarks(m_view.Items()[static_cast<std::size_t>(item)].text);
}

std::uint32_t MenuAccessible::States(AccessibleItem item) const {
    std::uint32_t states = WindowAccessible::States(kWindowItem);
    if (item == kWindowItem) return states;
    states &= kStateVisible | kStateShowing;
    if (!IsRow(m_view, item)) return states;
    states |= kStateSelectable | kStateFocusable;
    if (m_view.Selectable(static_cast<int>(item))) states |= kStateEnabled;
    if (item == m_view.Hot()) states |= kStateSelected | kStateFocused;
    return states;
}

RECT MenuAccessible::Bounds(AccessibleItem item) const {
    if (!IsRow(m_view, item)) return WindowAccessible::Bounds(item);
    RECT row = m_view.RowRect(static_cast<int>(item));
    MapWindowPoints(Hwnd(), HWND(), reinterpret_cast<POINT*>(&row), 2);
    return row;
}

std::vector<AccessibleItem> MenuAccessible::Items(AccessibleItem parent) const {
    std::vector<AccessibleItem> rows;
    if (parent != kWindowItem) return rows;
    for (std::size_t row = 0; row < m_view.Items().size(); ++row) {
        if (IsRow(m_view, static_cast<AccessibleItem>(row))) rows.push_back(static_cast<AccessibleItem>(row));
    }
    return rows;
}

std::vector<std::string> MenuAccessible::Actions(AccessibleItem item) const {
    if (!IsRow(m_view, item)) return {};
    return {"click"};
}

// The menu's loop chooses the row when it reads the message, as it does a
// click: the action returns first, and the menu closes in its own loop.
bool MenuAccessible::DoAction(AccessibleItem item, int index) {
    if (index != 0 || !IsRow(m_view, item) || !m_view.Selectable(static_cast<int>(item))) return false;
    return PostMessageA(Hwnd(), kMenuChooseMessage, static_cast<WPARAM>(item), 0) != FALSE;
}

}  // namespace user
