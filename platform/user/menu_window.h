// The window that shows a popup menu while TrackPopupMenu runs: its rows laid
// out from the menu's items, the row under the pointer or moved to by the
// keyboard, its painting and its description (menu_accessible.h). A
// non-activating popup (popup.h).
#pragma once

#include <memory>
#include <vector>

#include "platform/user/menu_accessible.h"
#include "platform/user/window_manager.h"

namespace user {

// Posted to the menu window: choose row wParam, as a click on it does.
inline constexpr UINT kMenuChooseMessage = WM_USER;

class MenuWindow {
public:
    // Lays the menu out with its top-left at `screen`, moved onto the work area.
    MenuWindow(HMENU menu, HWND owner, POINT screen);
    ~MenuWindow();  // The window goes.
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    // The item row at a screen point, -1 for none (outside, or a separator).
    int RowAt(POINT screen) const;
    bool Contains(POINT screen) const;
    bool Selectable(int row) const;
    // The next selectable row from `row` in `step` (+1, -1), wrapping; -1 when none is.
    int NextSelectable(int row, int step) const;
    int Hot() const { return m_hot; }
    void SetHot(int row);
    const std::vector<MenuItem>& Items() const;
    // A row's place in the window's client area.
    RECT RowRect(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    Accessible& Description() { return *m_accessible; }

    void Paint(HDC dc) const;

private:
    const Menu* TheMenu() const;

    HMENU m_menu;
    HWND m_hwnd;
    std::vector<RECT> m_rows;  // Client coordinates, one per item.
    int m_hot = -1;
    std::unique_ptr<MenuAccessible> m_accessible;  // Made once the window is.
};

}  // namespace user
