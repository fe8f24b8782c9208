// The SDL host's choice of display system, X or Wayland, from what the
// session and the user say in the environment. Pure: no display is opened.
#pragma once

#include <string>
#include <vector>

namespace host::sdl {

enum class DisplaySystem { X11, Wayland };

// The environment variables the choice reads; null for one not set.
struct DisplayEnvironment {
    const char* display = nullptr;          // DISPLAY: an X display.
    const char* waylandDisplay = nullptr;   // WAYLAND_DISPLAY: a Wayland compositor.
    const char* sessionType = nullptr;      // XDG_SESSION_TYPE: the desktop session's kind.
    const char* slatlineDisplay = nullptr;  // SLATLINE_DISPLAY: the user's choice, x11 or wayland.
    const char* sdlVideoDriver = nullptr;   // SDL_VIDEODRIVER: the user's choice of SDL's driver.

    static DisplayEnvironment OfProcess();
};

struct DisplayChoice {
    // The systems to try, best first; empty when `error` says why none.
    std::vector<DisplaySystem> order;
    // True when the user named the system: it is tried even without its
    // display variable (Wayland's library then takes its default socket).
    bool named = false;
    std::string error;
};

// SLATLINE_DISPLAY, then SDL_VIDEODRIVER, name the one system to use. Without
// either, a Wayland session (XDG_SESSION_TYPE=wayland, or WAYLAND_DISPLAY
// without DISPLAY) tries Wayland first and X after it; any other tries X first.
DisplayChoice ChooseDisplay(const DisplayEnvironment& environment);

// SDL's name of the system's video driver, and the variable naming its display.
const char* DriverName(DisplaySystem system);
const char* DisplayVariable(DisplaySystem system);

}  // namespace host::sdl
