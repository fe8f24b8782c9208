// The window menu of a top-level window, shown below the caption's left
// end, and the keyboard move that its Move command starts.
#pragma once

#include "platform/user/window_manager.h"

namespace user {

// Opens the window menu of hwnd's top-level window below its caption's left end.
void ShowWindowMenu(HWND hwnd);
// Moves the window by the arrow keys, kStep pixels a press, until Enter or
// a click keeps the new place or Escape puts it back.
void MoveByKeyboard(HWND hwnd);

}  // namespace user
