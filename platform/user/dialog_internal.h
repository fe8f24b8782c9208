// The dialog manager's private pieces: the state a dialog window carries,
// its font and base units, and the helpers the dialog files share.
#pragma once

#include <memory>

#include "platform/gdi/scopes.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/user.h"

namespace user::dialog {

// The edit's select-all request, sent when the dialog manager moves the focus
// into a control that answers DLGC_HASSETSEL.
inline constexpr UINT kSelectTextMessage = 0x00B1;
// Button requests the dialog manager sends to push buttons.
inline constexpr UINT kButtonSetStyle = 0x00F4;
inline constexpr UINT kButtonClick = 0x00F5;
inline constexpr UINT kButtonSetCheck = 0x00F1;
inline constexpr DWORD kPushButtonStyle = 0x0000;
inline constexpr DWORD kDefPushButtonStyle = 0x0001;
inline constexpr WORD kClickedCode = 0;  // BN_CLICKED.

// The slot of a dialog's extra bytes that holds its DialogState.
inline constexpr int kStateSlot = static_cast<int>(3 * sizeof(LRESULT));
inline constexpr int kExtraBytes = static_cast<int>(4 * sizeof(LRESULT));

enum class Phase { Running, Ended };

// What the dialog manager keeps for one dialog window; the window owns it
// through kStateSlot and frees it at WM_NCDESTROY.
struct DialogState {
    gdi::OwnedObject<HFONT> ownedFont;  // The template's font; none with the system font.
    HFONT font;                         // What WM_GETFONT answers.
    SIZE baseUnits;                     // Pixels per 4 horizontal, 8 vertical dialog units.
    WORD defaultId = 0;                 // 0: no default button chosen.
    HWND defaultLook;                   // The push button drawn with the default frame.
    HWND savedFocus;                    // The control to refocus on activation.
    Phase phase = Phase::Running;
    INT_PTR result = 0;
    bool inModalLoop = false;
    int loopDepth = 0;          // 1 for the outermost running loop.
    PreTranslateHook loopHook;  // The hook of the loop running this dialog.
    HWND disabledOwner;         // The owner the modal loop disabled, until enabled again.
};

// True for a window whose class has the dialog procedure and its extra bytes.
bool HasDialogClass(HWND hwnd);
// The state of a dialog window, or null for any other window.
DialogState* StateOf(HWND hwnd);
// Hands a new dialog window its state; the window frees it when it goes.
void AttachState(HWND dialog, std::unique_ptr<DialogState> state);
// Frees the state of a dialog window that is going away.
void ReleaseState(HWND dialog);
// Registers the dialog class with the current window manager when needed.
bool EnsureDialogClass();

// The base units of a font: x the rounded average width of the 52 letters,
// y its cell height.
SIZE MeasureBaseUnits(HFONT font);

// Focus and the default button ------------------------------------------------

// WM_GETDLGCODE of a window, with the message it is asked about (may be null).
LRESULT DialogCode(HWND hwnd, const MSG* msg);
bool IsPushButton(HWND hwnd);
// Moves the focus to a control as Tab does: the edit's text is selected.
void FocusControl(HWND dialog, HWND control);
// Gives the default frame to the focused push button, or else to the default
// button, taking it from the button that wore it.
void UpdateDefaultLook(HWND dialog, HWND focus);
// A control shown and enabled by its own styles. Styles, not
// IsWindowVisible: the dialog itself is still hidden while WM_INITDIALOG
// asks for its first tab stop.
bool IsUsable(HWND hwnd);
// The dialog's direct child that is `hwnd` or holds it; null when none.
HWND DirectChildHolding(HWND dialog, HWND hwnd);
// Sends WM_COMMAND (id, BN_CLICKED) to the dialog, with the control's window.
void SendClicked(HWND dialog, int id, HWND control);

// A window handle where a parameter carries one.
inline LPARAM HwndParam(HWND hwnd) { return static_cast<LPARAM>(HandleToDword(hwnd)); }
inline HWND HwndFromParam(DWORD_PTR value) { return HandleFromDword<HWND>(static_cast<DWORD>(value)); }

}  // namespace user::dialog
