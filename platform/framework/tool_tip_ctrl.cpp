// CToolTipCtrl: creation and the tool-tip messages.
#include "platform/framework/tool_tip_ctrl.h"

// Drives a tool-tip window by sending it messages. Calls about a particular tool pack its window
// handle and id into a TOOLINFOA record first.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CToolTipCtrl, CWnd)

namespace {

// The handle and id together identify a tool, so DelTool and SetToolRect need the same pair that
// AddTool was given. A null pWnd yields a null handle.
TOOLINFOA ToolFor(CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA tool;
    tool.hwnd = pWnd ? pWnd->m_hWnd : HWND();
    tool.uId = nIDTool;
    return tool;
}

}  // namespace

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    // WS_POPUP is added here, so dwStyle carries just the extra styles; the window starts with
    // zero size.
    return CreateEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | dwStyle, 0, 0, 0, 0,
                    pParentWnd ? pParentWnd->m_hWnd : HWND(), HMENU(), nullptr);
}

void CToolTipCtrl::Activate(BOOL bActivate) { ::SendMessageA(m_hWnd, TTM_ACTIVATE, static_cast<WPARAM>(bActivate), 0); }

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    TOOLINFOA tool = ToolFor(pWnd, nIDTool);
    tool.lpszText = const_cast<LPSTR>(lpszText);
    if (lpRectTool) tool.rect = *lpRectTool;
    // SendMessageA returns after the message is handled, so the local record outlives its use.
    return ::SendMessageA(m_hWnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA tool = ToolFor(pWnd, nIDTool);
    ::SendMessageA(m_hWnd, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
    TOOLINFOA tool = ToolFor(pWnd, nIDTool);
    if (lpRect) tool.rect = *lpRect;
    ::SendMessageA(m_hWnd, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg) {
    ::SendMessageA(m_hWnd, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}

int CToolTipCtrl::GetToolCount() const { return static_cast<int>(::SendMessageA(m_hWnd, TTM_GETTOOLCOUNT, 0, 0)); }

void CToolTipCtrl::Pop() { ::SendMessageA(m_hWnd, TTM_POP, 0, 0); }
