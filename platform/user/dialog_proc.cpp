// The dialog class's window procedure: it asks the dialog procedure first,
// then gives the dialog's default answers (close as Cancel, button-face
// background, focus kept across activation, default-button requests).
#include <optional>

#include "platform/user/dialog_internal.h"

namespace user::dialog {
namespace {

// Messages whose answer is the dialog procedure's return value itself, not
// the DWLP_MSGRESULT slot.
bool AnswersDirectly(UINT message) {
    // For the colour messages, for example, the return value is the brush itself, so it has to
    // reach the sender unchanged.
    switch (message) {
        case WM_INITDIALOG:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_QUERYDRAGICON:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
            return true;
        default:
            return false;
    }
}

// The dialog procedure's answer when it handled the message.
std::optional<LRESULT> AskDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
    if (!proc) return std::nullopt;
    // Cleared before each call, so a procedure that returns TRUE without setting the slot answers
    // 0, not a value left by an earlier message. A message sent to the same dialog from inside the
    // procedure clears it too, so the slot has to be set last.
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
    const INT_PTR handled = proc(dialog, message, wParam, lParam);
    // Returned even when it is 0: FALSE is a real answer here, and falling through would let Route
    // replace it with TRUE.
    if (message == WM_INITDIALOG) return handled;
    if (!handled) return std::nullopt;
    // Zero has already gone to the default handling above, so a WM_CTLCOLORDLG answered with 0
    // still gets the answer of DefWindowProcA.
    if (AnswersDirectly(message)) return handled;
    // The procedure may have destroyed the dialog, and then there is no slot left to read.
    return IsWindow(dialog) ? GetWindowLongPtrA(dialog, DWLP_MSGRESULT) : 0;
}

// Closing destroys nothing here; it becomes a Cancel click that the dialog procedure acts on. A
// disabled Cancel button blocks it, while a dialog without one still gets IDCANCEL, with a null
// control handle. The command is posted, so WM_CLOSE returns before it is handled.
LRESULT OnClose(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) return 0;
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, kClickedCode), HwndParam(cancel));
    return 0;
}

LRESULT OnEraseBackground(HWND dialog, WPARAM wParam) {
    RECT client;
    GetClientRect(dialog, &client);
    FillRect(HandleFromDword<HDC>(static_cast<DWORD>(wParam)), &client, GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

void RestoreFocus(HWND dialog, DialogState& state) {
    HWND target = state.savedFocus;
    // The saved control may be gone or moved elsewhere since it was saved. A null start makes the
    // search begin at the first child; with no usable tab stop it returns null and the focus stays
    // where it is.
    if (!target || !IsWindow(target) || !IsChild(dialog, target)) target = GetNextDlgTabItem(dialog, HWND(), FALSE);
    if (target) FocusControl(dialog, target);
}

LRESULT OnActivate(HWND dialog, DialogState& state, WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Only a window inside the dialog is remembered. If the focus is on the dialog itself or
        // elsewhere, the earlier saved control is kept.
        if (focus && IsChild(dialog, focus)) state.savedFocus = focus;
        return DefWindowProcA(dialog, WM_ACTIVATE, wParam, lParam);
    }
    RestoreFocus(dialog, state);
    return 0;
}

// The dialog does not keep the focus when it has a control to pass it to.
LRESULT OnSetFocus(HWND dialog, DialogState& state) {
    RestoreFocus(dialog, state);
    return 0;
}

LRESULT OnSetFont(DialogState& state, WPARAM wParam) {
    // Only the handle is recorded. The owned font and the base units stay as they were, so
    // MapDialogRect keeps its old scale.
    state.font = HandleFromDword<HFONT>(static_cast<DWORD>(wParam));
    return 0;
}

// The high word tells a chosen default from none; on a plain 0, ClickDefault falls back to IDOK.
LRESULT OnGetDefId(const DialogState& state) { return state.defaultId ? MAKELRESULT(state.defaultId, DC_HASDEFID) : 0; }

LRESULT OnSetDefId(HWND dialog, DialogState& state, WPARAM wParam) {
    state.defaultId = LOWORD(wParam);
    UpdateDefaultLook(dialog, GetFocus());
    return TRUE;
}

// wParam names the control when LOWORD(lParam) is set; otherwise it says
// whether to step backwards through the tab order.
LRESULT OnNextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND target = LOWORD(static_cast<DWORD_PTR>(lParam)) ? HwndFromParam(wParam)
                                                         : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
    FocusControl(dialog, target);
    return 0;
}

LRESULT OnNcDestroy(HWND dialog, WPARAM wParam, LPARAM lParam) {
    // This frees the object that `state` refers to in Route and DefDlgProcA, so neither may touch
    // it after this call.
    ReleaseState(dialog);
    return DefWindowProcA(dialog, WM_NCDESTROY, wParam, lParam);
}

LRESULT Route(HWND dialog, DialogState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            return OnClose(dialog);
        case WM_ERASEBKGND:
            return OnEraseBackground(dialog, wParam);
        case WM_ACTIVATE:
            return OnActivate(dialog, state, wParam, lParam);
        case WM_SETFOCUS:
            return OnSetFocus(dialog, state);
        case WM_SETFONT:
            return OnSetFont(state, wParam);
        case WM_GETFONT:
            return HandleToDword(state.font);
        case DM_GETDEFID:
            return OnGetDefId(state);
        case DM_SETDEFID:
            return OnSetDefId(dialog, state, wParam);
        case WM_NEXTDLGCTL:
            return OnNextControl(dialog, wParam, lParam);
        case WM_INITDIALOG:
            // Reached only when the dialog has no dialog procedure, since AskDialogProc otherwise
            // always returns an answer for this message.
            return TRUE;
        case WM_NCDESTROY:
            return OnNcDestroy(dialog, wParam, lParam);
        default:
            return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

}  // namespace
}  // namespace user::dialog

LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace user::dialog;
    DialogState* state = StateOf(dialog);
    // Messages that arrive before AttachState or after ReleaseState find no state and get plain
    // window handling.
    if (!state) return DefWindowProcA(dialog, message, wParam, lParam);
    if (message != WM_NCDESTROY) {
        if (auto answer = AskDialogProc(dialog, message, wParam, lParam)) return *answer;
        state = StateOf(dialog);  // The dialog procedure may have destroyed the window.
        if (!state) return 0;
    } else {
        // The answer is dropped on purpose: whatever the procedure returns, Route must still run
        // to free the state.
        AskDialogProc(dialog, message, wParam, lParam);
    }
    return Route(dialog, *state, message, wParam, lParam);
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND control = GetDlgItem(dialog, id);
    // A missing control also gives 0, so the caller can't tell it from a control that answered 0.
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND control = GetDlgItem(dialog, id);
    if (!control) return FALSE;
    SendMessageA(control, user::dialog::kButtonSetCheck, check, 0);
    // TRUE means the control exists and was sent the request, not that it changed its check mark.
    return TRUE;
}
