// Registering the built-in control classes.
#pragma once

// Registers every built-in class with the current window manager; the
// platform instance calls it when it starts.
void RegisterBuiltInControls();
