// The button's window class: registration (its object follows the
// control-object pattern, control_object.h), the routing switch, and the input and state handlers that feed
// the press rules (button_behavior.cpp) and report clicks.
#include "platform/controls/button.h"

#include "platform/controls/object_class.h"

namespace controls::button {

// Turns window messages into button behaviour. Mouse, key, focus and state messages go to handlers
// that pass them to m_behavior, which decides whether the button looks pushed and whether a
// release counts as a click. The handlers note the pushed state beforehand and let AfterInput
// redraw if it changed, and a click reaches the parent through NotifyClicked. Messages without a
// case here go to DefWindowProcA.
LRESULT Button::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            return OnPaint();
        case WM_ERASEBKGND:
            return TRUE;  // The paint covers every pixel.
        case WM_LBUTTONDOWN:
            return OnLButtonDown();
        case WM_MOUSEMOVE:
            return OnMouseMove(lParam);
        case WM_LBUTTONUP:
            return OnLButtonUp(lParam);
        case WM_CAPTURECHANGED:
            return OnCaptureChanged(lParam);
        case WM_KEYDOWN:
            return OnKeyDown(wParam, lParam);
        case WM_KEYUP:
            return OnKeyUp(wParam, lParam);
        case WM_SETFOCUS:
            return OnFocus(true);
        case WM_KILLFOCUS:
            return OnFocus(false);
        case WM_ENABLE:
            return OnEnable(wParam);
        case WM_SETTEXT:
            return OnSetText(wParam, lParam);
        case WM_SETFONT:
            return OnSetFont(wParam, lParam);
        case WM_GETFONT:
            return HandleToDword(m_font);
        case WM_GETOBJECT:
            return user::AnswerAccessible(m_accessible, lParam);
        case WM_GETDLGCODE:
            return OnGetDlgCode();
        case BM_CLICK:
            return OnClick();
        case BM_SETSTATE:
            return OnSetState(wParam);
        case BM_GETSTATE:
            return OnGetState();
        case BM_SETSTYLE:
            return OnSetStyle(wParam, lParam);
        case BM_SETCHECK:
            return OnSetCheck(wParam);
        case BM_GETCHECK:
            return m_check;
        default:
            return DefWindowProcA(m_hwnd, message, wParam, lParam);
    }
}

// Read from the window on each call, so a type set by OnSetStyle counts at once.
DWORD Button::Type() const { return static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE)) & BS_TYPEMASK; }
bool Button::IsOwnerDrawn() const { return Type() == BS_OWNERDRAW; }

Inside Button::IsInside(LPARAM lParam) const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    // The coordinates are signed because a captured mouse can be left of or above the button: a
    // low word of 0xFFFB is x = -5, not 65531.
    return PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) ? Inside::Yes : Inside::No;
}

void Button::AfterInput(bool wasPushed) {
    if (m_behavior.Pushed() != wasPushed) Redraw(DrawAction::Select);
}

// SendMessageA returns only after the parent has handled the click, and that handler may destroy
// the button. Callers therefore make this their last step.
void Button::NotifyClicked() {
    const WORD id = static_cast<WORD>(GetDlgCtrlID(m_hwnd));
    SendMessageA(GetParent(m_hwnd), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), HandleToDword(m_hwnd));
}

LRESULT Button::OnLButtonDown() {
    if (GetFocus() != m_hwnd) SetFocus(m_hwnd);
    if (!IsWindowEnabled(m_hwnd)) return 0;  // Also when the focus change destroyed the button.
    // With the capture, moves and the release arrive even when the pointer has left the button.
    SetCapture(m_hwnd);
    const bool wasPushed = m_behavior.Pushed();
    m_behavior.MouseDown();
    AfterInput(wasPushed);
    return 0;
}

LRESULT Button::OnMouseMove(LPARAM lParam) {
    if (!m_behavior.TrackingMouse()) return 0;
    const bool wasPushed = m_behavior.Pushed();
    m_behavior.MouseMove(IsInside(lParam));
    AfterInput(wasPushed);
    return 0;
}

// The capture goes before the click is reported: its handler may open a
// dialog that needs the mouse.
LRESULT Button::OnLButtonUp(LPARAM lParam) {
    if (!m_behavior.TrackingMouse()) return 0;
    const bool wasPushed = m_behavior.Pushed();
    // The outcome is settled before the capture goes, because ReleaseCapture brings
    // WM_CAPTURECHANGED to OnCaptureChanged, which cancels a press still being tracked.
    const Outcome outcome = m_behavior.MouseUp(IsInside(lParam));
    if (GetCapture() == m_hwnd) ReleaseCapture();
    AfterInput(wasPushed);
    if (outcome == Outcome::Click) NotifyClicked();
    return 0;
}

LRESULT Button::OnCaptureChanged(LPARAM lParam) {
    // lParam names the window gaining the capture; the button taking it again is no loss.
    if (HandleFromDword<HWND>(static_cast<DWORD>(lParam)) == m_hwnd || !m_behavior.TrackingMouse()) return 0;
    const bool wasPushed = m_behavior.Pushed();
    m_behavior.Cancel();
    AfterInput(wasPushed);
    return 0;
}

LRESULT Button::OnKeyDown(WPARAM key, LPARAM lParam) {
    if (key != VK_SPACE) return DefWindowProcA(m_hwnd, WM_KEYDOWN, key, lParam);
    const bool wasPushed = m_behavior.Pushed();
    // A held key repeats WM_KEYDOWN, but AfterInput redraws only when the pushed state differs.
    m_behavior.SpaceDown();
    AfterInput(wasPushed);
    return 0;
}

LRESULT Button::OnKeyUp(WPARAM key, LPARAM lParam) {
    if (key != VK_SPACE) return DefWindowProcA(m_hwnd, WM_KEYUP, key, lParam);
    const bool wasPushed = m_behavior.Pushed();
    const Outcome outcome = m_behavior.SpaceUp();
    AfterInput(wasPushed);
    if (outcome == Outcome::Click) NotifyClicked();
    return 0;
}

LRESULT Button::OnFocus(bool focused) {
    m_focused = focused;
    const bool wasPushed = m_behavior.Pushed();
    // The key release would go to the window that now has the focus, so a press begun here is
    // dropped.
    if (!focused) m_behavior.Cancel();
    AfterInput(wasPushed);
    Redraw(DrawAction::Focus);
    return 0;
}

LRESULT Button::OnEnable(WPARAM enabled) {
    if (!enabled) {
        // A disabled button must not finish a press as a click. The full redraw below makes
        // AfterInput unnecessary.
        m_behavior.Cancel();
        if (GetCapture() == m_hwnd) ReleaseCapture();
    }
    Redraw(DrawAction::Entire);
    return 0;
}

LRESULT Button::OnSetText(WPARAM wParam, LPARAM lParam) {
    // The default handler stores the text, so it has to run before the redraw.
    const LRESULT result = DefWindowProcA(m_hwnd, WM_SETTEXT, wParam, lParam);
    Redraw(DrawAction::Entire);
    return result;
}

LRESULT Button::OnSetFont(WPARAM font, LPARAM redraw) {
    m_font = HandleFromDword<HFONT>(static_cast<DWORD>(font));
    if (LOWORD(static_cast<DWORD_PTR>(redraw))) Redraw(DrawAction::Entire);
    return 0;
}

// Tells a dialog which push button is the default one, so that it can move that mark as the focus
// moves.
LRESULT Button::OnGetDlgCode() const {
    switch (Type()) {
        case BS_PUSHBUTTON:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        default:
            return DLGC_BUTTON;
    }
}

// Reports the click directly, without passing through the pressed state; a disabled button ignores
// the request.
LRESULT Button::OnClick() {
    if (IsWindowEnabled(m_hwnd)) NotifyClicked();
    return 0;
}

// Changes only how the button is held; no click is reported, whichever way it goes.
LRESULT Button::OnSetState(WPARAM pushed) {
    const bool wasPushed = m_behavior.Pushed();
    m_behavior.SetHeld(pushed != 0);
    AfterInput(wasPushed);
    return 0;
}

LRESULT Button::OnGetState() const {
    // The three parts use different bits: pushed, focused and checked together give 4 + 8 + 1 =
    // 13.
    return (m_behavior.Pushed() ? BST_PUSHED : 0) | (m_focused ? BST_FOCUS : 0) | m_check;
}

// Only the button type changes; the window styles stay.
LRESULT Button::OnSetStyle(WPARAM style, LPARAM redraw) {
    const auto old = static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE));
    const DWORD type = static_cast<DWORD>(style) & BS_TYPEMASK;
    // With an old style of 0x50010000 and type 1 the result is 0x50010001.
    SetWindowLongA(m_hwnd, GWL_STYLE, static_cast<LONG>((old & ~BS_TYPEMASK) | type));
    if (redraw) Redraw(DrawAction::Entire);
    return 0;
}

LRESULT Button::OnSetCheck(WPARAM check) {
    // Keeping one bit stops a larger value from spilling into the pushed and focus bits of
    // OnGetState.
    m_check = static_cast<UINT>(check) & BST_CHECKED;
    return 0;
}

}  // namespace controls::button

void controls::RegisterButtonClass() {
    // No CS_DBLCLKS: a quick second click is a second click.
    RegisterObjectClass<button::Button>({.name = WC_BUTTON});
}
