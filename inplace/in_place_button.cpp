// CInPlaceButton: creation, the pre-translated Escape, the click and
// kill-focus reports, showing and hiding.
#include "inplace/in_place_button.h"

#include "inplace/in_place_window.h"

BOOL CInPlaceButton::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_CHILD;
    return CWnd::PreCreateWindow(cs);
}

int CInPlaceButton::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (Default() == -1) return -1;
    m_hwndNotify = lpCreateStruct->hwndParent;
    return 0;
}

BOOL CInPlaceButton::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        IPC_NOTIFY notify;
        notify.hwndFrom = GetSafeHwnd();
        notify.nCode = IPCN_KEYDOWN;
        notify.dwData = VK_ESCAPE;
        notify.pt = pMsg->pt;
        SendIpcNotify(m_hwndNotify, notify);  // The list hides both controls itself.
        return TRUE;
    }
    return CButton::PreTranslateMessage(pMsg);
}

void CInPlaceButton::OnKillFocus(CWnd* pNewWnd) {
    if (IsWindowVisible() && !m_bInClick) {
        IPC_NOTIFY notify;
        notify.nCode = IPCN_KILLFOCUS;
        notify.dwData = pNewWnd ? HandleToDword(pNewWnd->GetSafeHwnd()) : 0;
        notify.pt = inplace::CurrentMessagePoint();
        if (SendIpcNotify(m_hwndNotify, notify) != 0) HideInPlace();
    }
    Default();
}

void CInPlaceButton::OnClicked() {
    const DWORD position = GetMessagePos();
    IPC_NOTIFY notify;
    notify.nCode = IPCN_CLICKED;
    notify.dwData = static_cast<DWORD>(GetWindowLongA(GetSafeHwnd(), GWL_ID));
    notify.pt = POINT{static_cast<SHORT>(LOWORD(position)), static_cast<SHORT>(HIWORD(position))};
    // Whatever the click leads to (a browse dialog taking the focus) runs
    // inside this send; the button's loss of focus meanwhile ends nothing.
    m_bInClick = TRUE;
    SendIpcNotify(m_hwndNotify, notify);
    m_bInClick = FALSE;
}

void CInPlaceButton::ShowInPlace(CRect rc) {
    if (inplace::ShowAt(*this, rc)) Invalidate(TRUE);
}

void CInPlaceButton::HideInPlace() { inplace::Hide(*this, m_hwndNotify); }
