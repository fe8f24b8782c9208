// CHeaderToolbar: the tool tips, one tool per button (ids 1 to 4), whose
// texts the toolbar gives when the tool tip asks.
#include <cstring>

#include "toolbar/header_toolbar.h"

namespace {

constexpr const char* kButtonNames[CHeaderToolbar::kButtons] = {"New", "Delete", "Move Up", "Move Down"};

}  // namespace

// Once per window: attaching runs it, and a window the toolbar created
// itself runs it from WM_CREATE; never both.
void CHeaderToolbar::CreateToolTips() {
    if (m_wndToolTip.m_hWnd) return;
    m_wndToolTip.Create(this, 0);
    TOOLINFO tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = m_hWnd;
    tool.rect = {0, 0, 0, 0};
    tool.lpszText = LPSTR_TEXTCALLBACK;
    for (UINT_PTR id = 1; id <= kButtons; ++id) {
        tool.uId = id;
        ::SendMessageA(m_wndToolTip.m_hWnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        ::SendMessageA(m_wndToolTip.m_hWnd, TTM_ACTIVATE, TRUE, 0);
    }
}

int CHeaderToolbar::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    CreateToolTips();
    return 0;
}

void CHeaderToolbar::GetToolTipText(UINT nButton, LPSTR lpszText) {
    if (nButton < kButtons) std::strcpy(lpszText, kButtonNames[nButton]);
}

BOOL CHeaderToolbar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->code == TTN_NEEDTEXTA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        GetToolTipText(static_cast<UINT>(header->idFrom - 1), info->szText);
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}
