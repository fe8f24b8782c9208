// The dialog manager's calls for the framework: the modal loop with its
// pre-translate step, and the slots of a dialog window's extra bytes.
#pragma once

#include <functional>

#include "platform/user/user.h"

#pragma GCC visibility push(default)

// A dialog window's extra bytes, as GetWindowLongPtrA reads them.
inline constexpr int DWLP_DLGPROC = static_cast<int>(sizeof(LRESULT));
inline constexpr int DWLP_USER = static_cast<int>(2 * sizeof(LRESULT));

namespace user {

// Runs before the dialog manager sees a message of a modal loop; true means
// the message is consumed (neither translated nor dispatched). The framework
// passes its pre-translate walk here.
using PreTranslateHook = std::function<bool(MSG&)>;

// Runs the modal loop of a dialog made by CreateDialogIndirectParamA: shows
// it if it is hidden, disables its owner (an unowned dialog leaves every other
// window usable), and dispatches messages for every window of the thread
// until the dialog is ended. Each message goes to `hook` first (an empty hook
// means the hook of the loop this one runs inside), then to IsDialogMessageA
// of the dialog that holds its window. When the dialog has been ended and
// control is back here, the owner is enabled, the dialog destroyed and its
// EndDialog result returned. -1 when the dialog is not one, when it is
// destroyed under the loop, or when the host will never deliver input again
// (that ends every loop running).
INT_PTR RunModalLoop(HWND dialog, const PreTranslateHook& hook);

// True for a window the dialog manager made (class procedure DefDlgProcA).
bool IsDialog(HWND hwnd);

}  // namespace user

#pragma GCC visibility pop
