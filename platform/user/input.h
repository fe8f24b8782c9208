// Raw host events turned into messages: mouse routing and hit testing,
// capture, activation by click, double-clicks, keys and typed text.
#pragma once

#include <vector>

#include "platform/host/host.h"
#include "platform/user/window_manager.h"

namespace user {

void HandleHostEvent(WindowManager& manager, const host::Event& event);
// The deepest shown window under a screen point that is not disabled (or
// the top-level window there, disabled or not), or null.
// Windows in `passedOver` (and all inside them) are looked through.
HWND WindowAt(const WindowManager& manager, POINT screen, const std::vector<HWND>& passedOver = {});

}  // namespace user
