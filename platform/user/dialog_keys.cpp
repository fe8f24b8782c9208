// The dialog manager's keyboard: Tab and Shift+Tab, the arrows within a
// group, Enter, Escape and mnemonics, unless the focused control asks for
// the key through WM_GETDLGCODE. Every other message of the dialog's windows
// is translated and dispatched here.
#include <cctype>
#include <string>

#include "platform/user/dialog_internal.h"
#include "platform/user/mnemonic.h"

namespace user::dialog {
namespace {

bool ShiftHeld() { return GetKeyState(VK_SHIFT) < 0; }

void PressTab(HWND dialog, HWND focus) { FocusControl(dialog, GetNextDlgTabItem(dialog, focus, ShiftHeld())); }

void PressArrow(HWND dialog, HWND focus, UINT key) {
    HWND next = GetNextDlgGroupItem(dialog, focus, key == VK_LEFT || key == VK_UP);
    if (next && next != DirectChildHolding(dialog, focus)) FocusControl(dialog, next);
}

void ClickDefault(HWND dialog) {
    const LRESULT answer = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    const int id =
        HIWORD(static_cast<DWORD_PTR>(answer)) == DC_HASDEFID ? LOWORD(static_cast<DWORD_PTR>(answer)) : IDOK;
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendClicked(dialog, id, button);
}

// A focused push button is clicked itself: through the dialog when it is one
// of the dialog's controls, as Space clicks it when it sits inside another
// control (a list's in-place button).
void PressEnter(HWND dialog, HWND focus, LRESULT code) {
    const bool pushButton = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
    if (!pushButton || !focus || !IsWindowEnabled(focus)) {
        ClickDefault(dialog);
    } else if (GetAncestor(focus, GA_PARENT) == dialog) {
        SendClicked(dialog, GetDlgCtrlID(focus), focus);
    } else {
        SendMessageA(focus, kButtonClick, 0, 0);
    }
}

void PressEscape(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) return;
    SendClicked(dialog, IDCANCEL, cancel);
}

bool IsArrow(WPARAM key) { return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN; }

// True when the key went to the dialog manager instead of the control.
bool OnKeyDown(HWND dialog, const MSG& msg) {
    const LRESULT code = DialogCode(msg.hwnd, &msg);
    if (code & DLGC_WANTALLKEYS) return false;
    HWND focus = msg.hwnd == dialog ? HWND() : msg.hwnd;
    const UINT key = static_cast<UINT>(msg.wParam);
    if (key == VK_TAB && !(code & DLGC_WANTTAB)) {
        PressTab(dialog, focus);
    } else if (IsArrow(key) && !(code & DLGC_WANTARROWS)) {
        PressArrow(dialog, focus, key);
    } else if (key == VK_RETURN) {
        PressEnter(dialog, focus, code);
    } else if (key == VK_ESCAPE) {
        PressEscape(dialog);
    } else {
        return false;
    }
    return true;
}

// The character a control's text marks with '&'.
int MnemonicOf(HWND control) {
    const int length = GetWindowTextLengthA(control);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(control, text.data(), length + 1);
    return static_cast<unsigned char>(user::MnemonicOf(text));
}

// A mnemonic clicks its push button, or focuses the control after its label.
bool PressMnemonic(HWND dialog, WPARAM character) {
    if (character == 0 || character > 0x7F) return false;  // Mnemonics are ASCII letters and digits.
    const int wanted = std::tolower(static_cast<int>(character));
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsUsable(child) || MnemonicOf(child) != wanted) continue;
        const LRESULT code = DialogCode(child, nullptr);
        if (code & DLGC_STATIC) {
            FocusControl(dialog, GetNextDlgTabItem(dialog, child, FALSE));
        } else if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
            SendClicked(dialog, GetDlgCtrlID(child), child);
        } else {
            FocusControl(dialog, child);
        }
        return true;
    }
    return false;
}

// Characters of keys the dialog manager took are swallowed; a plain
// character is a mnemonic only for a control that does not want characters.
bool OnChar(HWND dialog, const MSG& msg) {
    const LRESULT code = DialogCode(msg.hwnd, &msg);
    if (code & DLGC_WANTALLKEYS) return false;
    if (msg.wParam == '\t') return !(code & DLGC_WANTTAB);
    if (msg.wParam == '\r' || msg.wParam == 0x1B) return true;
    if (code & DLGC_WANTCHARS) return false;
    return PressMnemonic(dialog, msg.wParam);
}

bool TakeMessage(HWND dialog, const MSG& msg) {
    switch (msg.message) {
        case WM_KEYDOWN:
            return OnKeyDown(dialog, msg);
        case WM_CHAR:
            return OnChar(dialog, msg);
        case WM_SYSCHAR:
            return PressMnemonic(dialog, msg.wParam);
        default:
            return false;
    }
}

}  // namespace
}  // namespace user::dialog

BOOL IsDialogMessageA(HWND dialog, MSG* msg) {
    using namespace user::dialog;
    if (!msg || !StateOf(dialog)) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    HWND focusBefore = GetFocus();
    if (!TakeMessage(dialog, *msg)) {
        TranslateMessage(msg);
        DispatchMessageA(msg);
    }
    HWND focusAfter = GetFocus();
    if (focusAfter != focusBefore && StateOf(dialog)) UpdateDefaultLook(dialog, focusAfter);
    return TRUE;
}
