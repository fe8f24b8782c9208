// CHeaderToolbar: construction and destruction, attachment, the layout of the
// four buttons, hit testing, the mouse and the commands.
//
// The mouse, step by step (idle: no press; pressed: m_bPressed, the mouse
// captured, m_nHot the pressed button):
//   idle     move                  the hot button follows the pointer; old and
//                                  new hot button repainted, the new one at once
//   idle     left down on b        capture; hot = b; pressed; b repainted at once
//   idle     left down elsewhere   capture; hot = none; stays idle
//   pressed  move                  nothing: the hot button stays
//   either   left up at n          the command of the hot button when n is it;
//                                  idle; whole bar repainted later; hot = n;
//                                  capture released
//   idle     non-client move,      hot = none; old hot button repainted
//            pointer gone
//   pressed  capture taken         idle, no command; hot = none, repainted
// Every handler then passes the message on to the caption button's own
// procedure. No key works the buttons, and a click leaves the keyboard with
// the list (or its edit), not with the bar.
#include "toolbar/header_toolbar.h"

#include <algorithm>

#include "listctrl/slatline.h"

// The rectangle block goes first; then m_wndToolTip with its window and
// m_bmpStrip with its bitmap, as members.
CHeaderToolbar::~CHeaderToolbar() { m_prcButtons.reset(); }

void CHeaderToolbar::PreSubclassWindow() {
    CreateToolTips();
    CRect client;
    GetClientRect(&client);
    OnSize(0, client.Width(), client.Height());
    CWnd::PreSubclassWindow();
}

int CHeaderToolbar::StripScale(const CDC& dc) { return std::max(1, dc.GetDeviceCaps(LOGPIXELSY) / 96); }

// The strip, 88 x 20 times the strip scale, flush with the right edge and
// centred vertically (the top truncated toward zero); each tool follows its
// button.
void CHeaderToolbar::OnSize(UINT, int cx, int) {
    CRect client;
    GetClientRect(&client);
    const int scale = StripScale(CClientDC(this));
    const int width = kButtonWidth * scale;
    const int height = kButtonHeight * scale;
    const int top = (client.Height() - height) / 2;
    for (int i = 0; i < kButtons; ++i) {
        const int left = cx - kStripWidth * scale + width * i;
        m_prcButtons[i] = {left, top, left + width, top + height};
        TOOLINFO tool;
        tool.hwnd = m_hWnd;
        tool.uId = static_cast<UINT_PTR>(i + 1);
        tool.rect = m_prcButtons[i];
        ::SendMessageA(m_wndToolTip.m_hWnd, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    Default();
}

// A point outside the client area is over no button, also where a bar lower
// than the buttons lets them reach past its edge.
int CHeaderToolbar::HitTest(CPoint point) {
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) return kNoButton;
    for (int i = 0; i < kButtons; ++i) {
        if (::PtInRect(&m_prcButtons[i], point)) return i;
    }
    return kNoButton;
}

void CHeaderToolbar::InvalidateButton(int nButton, BOOL bUpdate) {
    if (nButton < kButtons) InvalidateRect(&m_prcButtons[nButton], FALSE);
    if (bUpdate) UpdateWindow();
}

void CHeaderToolbar::ShowHot(int nButton) {
    InvalidateButton(m_nHot, FALSE);
    m_nHot = nButton;
    InvalidateButton(nButton, TRUE);
}

// A pointer that jumps out of the bar in one motion reports no move on its
// border; the window manager's leave notice says it has gone.
void CHeaderToolbar::TrackLeave() {
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = m_hWnd;
    ::TrackMouseEvent(&track);
}

void CHeaderToolbar::OnMouseMove(UINT, CPoint point) {
    if (!m_bPressed) {
        const int n = HitTest(point);
        if (n != m_nHot) ShowHot(n);
        TrackLeave();
    }
    Default();
}

// During a press the pressed button stays hot wherever the pointer goes.
void CHeaderToolbar::OnMouseLeave() {
    if (!m_bPressed) ShowHot(kNoButton);
    Default();
}

void CHeaderToolbar::OnLButtonDown(UINT, CPoint point) {
    SetCapture();
    m_nHot = HitTest(point);
    if (m_nHot != kNoButton) {
        m_bPressed = TRUE;
        InvalidateButton(m_nHot, TRUE);
    }
    Default();
}

// The command runs first, while the capture is held and before any of the
// bar's state changes; it depends only on the release being over the hot button.
void CHeaderToolbar::OnLButtonUp(UINT, CPoint point) {
    const int n = HitTest(point);
    if (n == m_nHot && m_nHot != kNoButton) DoButtonCommand(m_nHot);
    m_bPressed = FALSE;
    Invalidate(FALSE);
    m_nHot = n;
    ::ReleaseCapture();
    TrackLeave();  // The press may have used up the request.
    Default();
    // The press gave the caption button the keyboard; the list it works keeps it.
    if (m_pList && ::IsWindow(m_pList->GetSafeHwnd()) && ::GetFocus() == m_hWnd) m_pList->SetFocus();
}

// Another window took the mouse during a press (a menu, a dialog): the press
// ends without a command, and the button no longer shows pressed.
LRESULT CHeaderToolbar::OnCaptureChanged(WPARAM, LPARAM lParam) {
    if (m_bPressed && HandleFromDword<HWND>(static_cast<DWORD>(lParam)) != m_hWnd) {
        m_bPressed = FALSE;
        ShowHot(kNoButton);
    }
    return Default();
}

// The static edge around the client area: a point there lies outside every button.
void CHeaderToolbar::OnNcMouseMove(UINT, CPoint point) {
    ScreenToClient(&point);
    ShowHot(HitTest(point));
    Default();
}

void CHeaderToolbar::DoButtonCommand(int nButton) {
    if (!m_pList) return;
    const int sel = static_cast<int>(m_pList->SendMessage(LB_GETCURSEL));
    switch (nButton) {
        case 0:
            m_pList->AddNewItem();
            break;
        case 1:
            if (sel != -1) m_pList->SendMessage(LB_DELETESTRING, static_cast<WPARAM>(sel));
            break;
        case 2:
            if (sel != -1) m_pList->MoveItemUp(sel);
            break;
        case 3:
            if (sel != -1) m_pList->MoveItemDown(sel);
            break;
        default:
            break;
    }
}

const framework::MessageEntry CHeaderToolbar::kMessageEntries[] = {
    OnMessage<WM_PAINT>(&CHeaderToolbar::OnPaint),
    OnMessage<WM_MOUSEMOVE>(&CHeaderToolbar::OnMouseMove),
    OnMessage<WM_LBUTTONDOWN>(&CHeaderToolbar::OnLButtonDown),
    OnMessage<WM_LBUTTONUP>(&CHeaderToolbar::OnLButtonUp),
    OnMessage<WM_SIZE>(&CHeaderToolbar::OnSize),
    OnMessage<WM_NCMOUSEMOVE>(&CHeaderToolbar::OnNcMouseMove),
    OnMessage<WM_MOUSELEAVE>(&CHeaderToolbar::OnMouseLeave),
    OnRawMessage<WM_CAPTURECHANGED>(&CHeaderToolbar::OnCaptureChanged),
    OnMessage<WM_CREATE>(&CHeaderToolbar::OnCreate),
    OnMessage<WM_SETFOCUS>(&CHeaderToolbar::OnSetFocus),
    OnMessage<WM_KILLFOCUS>(&CHeaderToolbar::OnKillFocus),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CHeaderToolbar, CWnd)
