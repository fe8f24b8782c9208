// What an open popup menu says of itself: a menu whose items (by row) are
// menu items named by their text, available or not, the highlighted one
// selected and focused, each with the click action that chooses it.
#pragma once

#include "platform/user/accessible.h"

namespace user {

class MenuWindow;

class MenuAccessible : public WindowAccessible {
public:
    MenuAccessible(HWND hwnd, const MenuWindow& view) : WindowAccessible(hwnd), m_view(view) {}
    AccessibleRole Role(AccessibleItem item) const override;
    std::string Name(AccessibleItem item) const override;
    std::uint32_t States(AccessibleItem item) const override;
    RECT Bounds(AccessibleItem item) const override;
    std::vector<AccessibleItem> Items(AccessibleItem parent) const override;
    std::vector<std::string> Actions(AccessibleItem item) const override;
    bool DoAction(AccessibleItem item, int index) override;

private:
    const MenuWindow& m_view;
};

}  // namespace user
