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
// The modifier keys an event reports, kept for GetKeyState and MK_ flags.
void TrackModifiers(WindowManager& manager, unsigned modifiers);
WPARAM MouseKeyFlags(const WindowManager& manager);

}  // namespace user
