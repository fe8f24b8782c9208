// The window manager's menus part: the menus made by CreatePopupMenu and
// GetSystemMenu, and the one menu TrackPopupMenu shows at a time. Private
// to platform/user.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/user/user.h"

namespace user {

struct MenuItem {
    UINT flags = 0;  // MF_SEPARATOR, MF_GRAYED, MF_DISABLED.
    UINT_PTR id = 0;
    std::string text;
};

struct Menu {
    std::vector<MenuItem> items;
    HWND systemMenuOf;  // The window whose window menu this is, or null.
};

class MenuTable {
public:
    HMENU Add(std::unique_ptr<Menu> menu) { return m_menus.Add(std::move(menu)); }
    Menu* Find(HMENU menu) const { return m_menus.Resolve(menu); }
    // False for a handle that names no menu.
    bool Remove(HMENU menu) { return static_cast<bool>(m_menus.Remove(menu)); }

    // The menu shown now and the window showing it; both null when none is.
    HMENU Shown() const { return m_shown; }
    HWND ShownWindow() const { return m_shownWindow; }
    void Show(HMENU menu, HWND window) {
        m_shown = menu;
        m_shownWindow = window;
    }
    void Hide() { Show(HMENU(), HWND()); }

private:
    HandleTable<HMENU, Menu> m_menus;
    HMENU m_shown;
    HWND m_shownWindow;
};

}  // namespace user
