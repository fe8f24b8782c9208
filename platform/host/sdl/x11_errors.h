// The SDL host under X: X errors that only say a window is already gone or
// out of sight.
#pragma once

namespace host::sdl {

// SDL wakes its own event wait by sending an event to one of the program's
// windows over a second X connection. The server may take that send after
// the main connection has destroyed the window, and answers BadWindow; the
// X library's default answer to any error ends the program. The host gives
// the keyboard to a window it shows without asking the server first, and a
// window the desktop has just unmapped (minimised) answers BadMatch: the
// keyboard stays where it was. A window manager that has ended may leave
// its check window's name behind, and reading that window's properties
// answers BadWindow: no window manager runs. This handler lets exactly
// those three errors pass and leaves every other one to the previous
// handler. Call before SDL
// starts its X video driver, which keeps the handler it finds and reinstates
// it when it closes its connections.
void TolerateErrorsOfVanishedWindows();

}  // namespace host::sdl
