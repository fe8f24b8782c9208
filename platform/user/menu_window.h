// The window that shows a popup menu while TrackPopupMenu runs: its rows laid
// out from the menu's items, the row under the pointer or moved to by the
// keyboard, and its painting. A non-activating popup (popup.h).
#pragma once

#include <vector>

#include "platform/user/window_manager.h"

namespace user {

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

    void Paint(HDC dc) const;

private:
    const Menu* TheMenu() const;

    HMENU m_menu;
    HWND m_hwnd;
    std::vector<RECT> m_rows;  // Client coordinates, one per item.
    int m_hot = -1;
};

}  // namespace user
