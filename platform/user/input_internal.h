// The handlers of each kind of host event, called from the routing switch.
#pragma once

#include "platform/host/host.h"
#include "platform/user/window_manager.h"

namespace user {

void OnMouseButton(WindowManager& manager, const host::MouseButtonEvent& event);
void OnMouseMove(WindowManager& manager, const host::MouseMoveEvent& event);
void OnWheel(WindowManager& manager, const host::WheelEvent& event);
void OnKey(WindowManager& manager, const host::KeyEvent& event);
void OnText(WindowManager& manager, const host::TextEvent& event);
void OnComposition(WindowManager& manager, const host::CompositionEvent& event);
// The modifier keys an event reports, kept for GetKeyState and MK_ flags.
void TrackModifiers(WindowManager& manager, unsigned modifiers);
WPARAM MouseKeyFlags(const WindowManager& manager);

// Where a pointer event finds the pointer: the window under it (none: null)
// and its hit-test code.
struct PointerPlace {
    HWND hwnd;
    LRESULT hit = HTNOWHERE;
};
// The window under a screen point, whoever holds the capture (steps 3 and 4 of mouse_input.cpp).
PointerPlace WindowUnderPointer(WindowManager& manager, POINT screen);

// Mouse-leave tracking (mouse_leave.cpp): the pointer is now at `place`;
// a tracked window it left gets its leave message.
void FollowPointer(WindowManager& manager, const PointerPlace& place);
void OnPointerLeave(WindowManager& manager, const host::PointerLeaveEvent& event);
// Cursors (cursors.cpp): asks the window under the pointer for its cursor.
void AskForCursor(const PointerPlace& place, UINT mouseMessage);

}  // namespace user
