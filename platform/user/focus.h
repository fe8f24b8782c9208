// Focus and activation helpers the other concerns call when windows hide,
// go away or are clicked.
#pragma once

#include "platform/user/window_manager.h"

namespace user {

enum class RestoreFocus { Yes, No };

// Moves the focus out of `hwnd`'s subtree (to its nearest shown ancestor
// outside it, else nowhere) when it lies there; the window is already hidden.
void MoveFocusOutOf(HWND hwnd);
// Activates a top-level window: deactivates the old one (saving its focus),
// raises the new one and, with RestoreFocus::Yes, gives the focus back to the
// control it had. Popups never activate. Answers the previous active window.
HWND Activate(HWND topLevel, RestoreFocus restore);
// When `hwnd` is the active window, activates its owner or else the next
// shown top-level window (nothing when there is none).
void PassActivationOn(HWND hwnd);
// The user turns back to the program (a press on one of its windows): its
// active window is raised and drawn active again.
void ReturnToForeground();
// The window stops being active and nothing else becomes active (the host
// gave the keyboard to another program): its focus is saved and let go.
void DropActivation(HWND hwnd);
// Popups (tool tips) never activate and never take the focus.
bool NeverActivates(const Window& window);

}  // namespace user
