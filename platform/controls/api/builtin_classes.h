// Registering the built-in control classes.
#pragma once

#pragma GCC visibility push(default)

// Registers every built-in class with the current window manager; the
// platform instance calls it when it starts.
void RegisterBuiltInControls();

#pragma GCC visibility pop
