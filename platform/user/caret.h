// The caret's drawing hooks: painting hides it and shows it again after.
#pragma once

#include "platform/user/window_manager.h"

namespace user {

// Takes the caret off the screen while `hwnd` paints, puts it back after.
void HideCaretForPaint(HWND hwnd);
void ShowCaretAfterPaint(HWND hwnd);
// The blink: flips the caret when it is shown.
void BlinkCaret(WindowManager& manager);

}  // namespace user
