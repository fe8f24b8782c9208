// CInPlaceEdit: creation, the pre-translated keys, the kill-focus report,
// showing and hiding.
#include "inplace/in_place_edit.h"

#include "inplace/in_place_window.h"

namespace {

// The bits the edit adds to whatever style it is created with.
constexpr DWORD kOwnStyles = WS_CHILD | ES_WANTRETURN | ES_NOHIDESEL | ES_AUTOHSCROLL | ES_MULTILINE;

}  // namespace

BOOL CInPlaceEdit::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= kOwnStyles;
    return CWnd::PreCreateWindow(cs);
}

void CInPlaceEdit::Restyle(DWORD dwStyle) {
    // The whole style word is replaced, so the visible bit is carried over; without it OnKillFocus
    // would take a shown edit for a hidden one and report nothing.
    const DWORD shown = GetStyle() & WS_VISIBLE;
    SetWindowLongA(GetSafeHwnd(), GWL_STYLE, static_cast<LONG>(dwStyle | kOwnStyles | shown));
    Invalidate(TRUE);
}

int CInPlaceEdit::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The edit's own creation runs first; -1 passes its failure on and the window is not made.
    if (Default() == -1) return -1;
    m_hwndNotify = lpCreateStruct->hwndParent;
    return 0;
}

BOOL CInPlaceEdit::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)) {
        IPC_NOTIFY notify;
        notify.hwndFrom = GetSafeHwnd();
        notify.nCode = IPCN_KEYDOWN;
        notify.dwData = static_cast<DWORD>(pMsg->wParam);
        notify.pt = pMsg->pt;
        // A zero answer leaves the edit open with its text, so typing can go on.
        if (SendIpcNotify(m_hwndNotify, notify) != 0) HideInPlace();
        return TRUE;  // Consumed whatever the answer: no line break, no default or cancel key.
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd) {
    // A hidden edit has no editing to end, so it reports nothing. Default runs in both cases,
    // because the control must handle the loss of focus itself.
    if (IsWindowVisible()) {
        IPC_NOTIFY notify;
        notify.hwndFrom = GetSafeHwnd();
        notify.nCode = IPCN_KILLFOCUS;
        notify.dwData = pNewWnd ? HandleToDword(pNewWnd->GetSafeHwnd()) : 0;
        notify.pt = inplace::CurrentMessagePoint();
        if (SendIpcNotify(m_hwndNotify, notify) != 0) HideInPlace();
    }
    Default();
}

void CInPlaceEdit::ShowInPlace(CRect rc) {
    if (!inplace::ShowAt(*this, rc)) return;
    // The low word is the left margin, 2 pixels; EC_LEFTMARGIN leaves the right one as it is.
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN, MAKELONG(2, 0));
    // From 0 to -1 selects the whole text, so the first character typed replaces it.
    SendMessage(EM_SETSEL, 0, -1);
    SendMessage(EM_SCROLLCARET, 0, 0);
    Invalidate(TRUE);
    SetFocus();
}

void CInPlaceEdit::HideInPlace() { inplace::Hide(*this, m_hwndNotify); }
