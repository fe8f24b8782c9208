// The dialog window's own record: the dialog class, the state in the window's
// extra bytes, and the base units of the dialog's font.
#include <cstring>

#include "platform/gdi/scopes.h"
#include "platform/user/dialog_internal.h"

namespace user::dialog {

// The class is judged by its procedure and extra bytes, not its name, so other classes built on
// DefDlgProcA count as dialogs. Class data is read, so replacing the procedure of a single window
// does not change the answer.
bool HasDialogClass(HWND hwnd) {
    char name[64] = {};
    if (!hwnd || GetClassNameA(hwnd, name, sizeof name) == 0) return false;
    WNDCLASSA info;
    return GetClassInfoA(HINSTANCE(), name, &info) && info.lpfnWndProc == &DefDlgProcA &&
           info.cbWndExtra >= kExtraBytes;
}

DialogState* StateOf(HWND hwnd) {
    // The check comes first because in another class's window the same offset could hold anything,
    // or lie outside its extra bytes.
    if (!HasDialogClass(hwnd)) return nullptr;
    return reinterpret_cast<DialogState*>(GetWindowLongPtrA(hwnd, kStateSlot));
}

void AttachState(HWND dialog, std::unique_ptr<DialogState> state) {
    // Ownership passes to the slot as a raw pointer. An earlier pointer there would be overwritten
    // without being freed, so attach once per window.
    SetWindowLongPtrA(dialog, kStateSlot, reinterpret_cast<LONG_PTR>(state.release()));
}

void ReleaseState(HWND dialog) {
    std::unique_ptr<DialogState> state(reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, kStateSlot)));
    // The slot is emptied before `state` is destroyed at the end of the scope, so StateOf can't
    // hand out a dying record, and a second call frees nothing.
    SetWindowLongPtrA(dialog, kStateSlot, 0);
}

bool EnsureDialogClass() {
    WNDCLASSA existing;
    if (GetClassInfoA(HINSTANCE(), WC_DIALOG, &existing)) return true;
    WNDCLASSA wc;
    wc.lpfnWndProc = &DefDlgProcA;
    wc.cbWndExtra = kExtraBytes;
    wc.hCursor = LoadCursorA(HINSTANCE(), IDC_ARROW);
    wc.lpszClassName = WC_DIALOG;
    return RegisterClassA(&wc) != 0;
}

SIZE MeasureBaseUnits(HFONT font) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr int kCount = sizeof kLetters - 1;
    gdi::OwnedDC dc(CreateCompatibleDC(HDC()));
    // Declared after `dc`, so it is destroyed first, while the device context still exists.
    gdi::ScopedSelect selected(dc.Get(), font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
    SIZE extent;
    GetTextExtentPoint32A(dc.Get(), kLetters, kCount, &extent);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc.Get(), &metrics);
    // Adding half the count rounds to nearest: a width of 338 gives (338 + 26) / 52 = 7, while 337
    // gives 6.
    return SIZE{(extent.cx + kCount / 2) / kCount, metrics.tmHeight};
}

}  // namespace user::dialog

bool user::IsDialog(HWND hwnd) { return dialog::StateOf(hwnd) != nullptr; }

BOOL MapDialogRect(HWND dialog, RECT* rect) {
    const user::dialog::DialogState* state = user::dialog::StateOf(dialog);
    if (!state || !rect) return FALSE;
    const SIZE units = state->baseUnits;
    // MulDiv rounds to nearest: with 7 by 16 base units, x = 50 becomes 350 / 4 = 87.5, so 88, and
    // y = 14 becomes 28.
    rect->left = MulDiv(rect->left, units.cx, 4);
    rect->right = MulDiv(rect->right, units.cx, 4);
    rect->top = MulDiv(rect->top, units.cy, 8);
    rect->bottom = MulDiv(rect->bottom, units.cy, 8);
    return TRUE;
}

LONG GetDialogBaseUnits() {
    // A null font selects the system font, so the result ignores the font of any particular
    // dialog. Units of 7 by 16 pack as 16 * 65536 + 7.
    const SIZE units = user::dialog::MeasureBaseUnits(HFONT());
    return static_cast<LONG>(MAKELONG(static_cast<WORD>(units.cx), static_cast<WORD>(units.cy)));
}
