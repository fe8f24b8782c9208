// The static control's window class (labels and icons).
#pragma once

namespace controls {

// Registers WC_STATIC with the current window manager.
void RegisterStaticClass();

}  // namespace controls
