// What the caption toolbar says of itself to assistive technology: a tool bar
// named by its label, whose four buttons (items 0 to 3) are push buttons
// named as their tool tips are, each doing its command through its action;
// its label names the list it works.
#include "toolbar/header_toolbar.h"

#include "listctrl/slatline.h"

using namespace user;

// The base needs the window's handle, so this is made only once the toolbar has a window. The
// toolbar owns the object, which keeps the reference valid.
CHeaderToolbar::CAccessible::CAccessible(CHeaderToolbar& toolbar)
    : WindowAccessible(toolbar.m_hWnd), m_toolbar(toolbar) {}

AccessibleRole CHeaderToolbar::CAccessible::Role(AccessibleItem item) const {
    return item == kWindowItem ? AccessibleRole::ToolBar : AccessibleRole::PushButton;
}

// The buffer starts empty, so an item that is no button gets an empty name. The longest name,
// "Move Down", takes 10 bytes with its terminator.
std::string CHeaderToolbar::CAccessible::Name(AccessibleItem item) const {
    if (item == kWindowItem) return WithoutMnemonicMarks(WindowAccessible::Name(item));
    char name[16] = "";
    GetToolTipText(static_cast<UINT>(item), name);
    return name;
}

// A button takes only these three states from the bar, so it is disabled or hidden along with it.
// Being hot is not enough for pressed, as a button is also hot under a resting pointer.
std::uint32_t CHeaderToolbar::CAccessible::States(AccessibleItem item) const {
    const std::uint32_t bar = WindowAccessible::States(kWindowItem) & ~kStateFocusable;
    if (item == kWindowItem) return bar & ~kStateFocused;
    std::uint32_t states = bar & (kStateEnabled | kStateVisible | kStateShowing);
    if (m_toolbar.m_bPressed && m_toolbar.m_nHot == item) states |= kStatePressed;
    return states;
}

// The stored rectangles are in client coordinates. The conversion to the screen works on a copy,
// so the layout that hit testing uses stays as it is.
RECT CHeaderToolbar::CAccessible::Bounds(AccessibleItem item) const {
    if (item == kWindowItem) return WindowAccessible::Bounds(item);
    if (item < 0 || item >= kButtons) return {};
    RECT button = m_toolbar.m_prcButtons[static_cast<std::size_t>(item)];
    m_toolbar.ClientToScreen(&button);
    return button;
}

std::vector<AccessibleItem> CHeaderToolbar::CAccessible::Items(AccessibleItem parent) const {
    if (parent != kWindowItem) return {};
    return {0, 1, 2, 3};
}

std::vector<std::string> CHeaderToolbar::CAccessible::Actions(AccessibleItem item) const {
    if (item < 0 || item >= kButtons) return {};
    return {"click"};
}

// The command runs directly, with no press, capture or change of the hot button. True is also the
// answer when the command finds no list or no selection to work on.
bool CHeaderToolbar::CAccessible::DoAction(AccessibleItem item, int index) {
    if (item < 0 || item >= kButtons || index != 0 || !m_toolbar.IsWindowEnabled()) return false;
    m_toolbar.DoButtonCommand(static_cast<int>(item));
    return true;
}

// The list is not owned, so both the pointer and its window are checked before the handle is given
// out.
std::vector<HWND> CHeaderToolbar::CAccessible::LabelFor(AccessibleItem item) const {
    if (item != kWindowItem || !m_toolbar.m_pList || !::IsWindow(m_toolbar.m_pList->GetSafeHwnd())) return {};
    return {m_toolbar.m_pList->GetSafeHwnd()};
}

LRESULT CHeaderToolbar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT && m_hWnd) {
        // Made at the first request and kept for later ones, so a bar that is never asked has
        // none.
        if (!m_pAccessible) m_pAccessible = std::make_unique<CAccessible>(*this);
        return AnswerAccessible(*m_pAccessible, lParam);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
