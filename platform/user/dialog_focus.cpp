// Focus moves the dialog manager makes and the default button's frame, which
// follows the focus: a focused push button wears it, else the default button.
#include "platform/user/dialog_internal.h"

namespace user::dialog {

// With a message, the control can answer for that one key; with null it describes itself in
// general.
LRESULT DialogCode(HWND hwnd, const MSG* msg) {
    if (!hwnd) return 0;
    return SendMessageA(hwnd, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg));
}

// A push button reports one of these two bits depending on its current look, so both are tested.
bool IsPushButton(HWND hwnd) {
    return hwnd && IsWindow(hwnd) && (DialogCode(hwnd, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

void FocusControl(HWND dialog, HWND control) {
    if (!control || !IsWindow(control)) return;
    // The range 0 to -1 selects the whole text.
    if (DialogCode(control, nullptr) & DLGC_HASSETSEL) SendMessageA(control, kSelectTextMessage, 0, -1);
    SetFocus(control);
    // GetFocus is read again because focus handlers may have moved the focus on from `control`.
    UpdateDefaultLook(dialog, GetFocus());
}

namespace {

HWND LookWearer(HWND dialog, const DialogState& state, HWND focus) {
    HWND child = DirectChildHolding(dialog, focus);
    // Only a direct child of the dialog qualifies; a button nested inside a control leaves the
    // frame with the default button.
    if (child && child == focus && IsPushButton(focus)) return focus;
    HWND defaultButton = state.defaultId ? GetDlgItem(dialog, state.defaultId) : HWND();
    return IsPushButton(defaultButton) ? defaultButton : HWND();
}

void SetLook(HWND button, DWORD style) {
    if (IsPushButton(button)) SendMessageA(button, kButtonSetStyle, style, TRUE);
}

}  // namespace

void UpdateDefaultLook(HWND dialog, HWND focus) {
    DialogState* state = StateOf(dialog);
    if (!state) return;
    HWND wearer = LookWearer(dialog, *state, focus);
    if (wearer == state->defaultLook) return;
    HWND previous = state->defaultLook;
    // Recorded before the style messages go out, so a nested call already sees the new wearer.
    state->defaultLook = wearer;
    SetLook(previous, kPushButtonStyle);
    SetLook(wearer, kDefPushButtonStyle);
}

void SendClicked(HWND dialog, int id, HWND control) {
    // The id fills the low word and the click code the high word, as WM_COMMAND expects.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), kClickedCode), HwndParam(control));
}

}  // namespace user::dialog
