// The display system the SDL host opens.
#include "platform/host/sdl/display_choice.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace host::sdl {
namespace {

// Turns the environment's variables into an ordered list of display systems to try. ChooseDisplay
// hands the first non-empty user variable to Named, which gives one system or an error; only when
// both are unset or empty do the session's variables decide the order. OfProcess keeps getenv's
// own pointers, so a later change to the environment can invalidate them.
bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

// The match is exact: "X11" or a list such as "wayland,x11" gives nothing, which Named turns into
// an error.
std::optional<DisplaySystem> SystemNamed(std::string_view name) {
    if (name == "x11") return DisplaySystem::X11;
    if (name == "wayland") return DisplaySystem::Wayland;
    return std::nullopt;
}

DisplayChoice Named(const char* variable, const char* value) {
    DisplayChoice choice;
    choice.named = true;
    if (const std::optional<DisplaySystem> system = SystemNamed(value)) {
        choice.order = {*system};
    } else {
        choice.error = std::string(variable) + "=" + value + " names no display system this host shows windows on" +
                       " (x11 or wayland)";
    }
    return choice;
}

}  // namespace

DisplayEnvironment DisplayEnvironment::OfProcess() {
    return {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"),
            std::getenv("SLATLINE_DISPLAY"), std::getenv("SDL_VIDEODRIVER")};
}

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment) {
    // An unknown name ends the choice here with an error and an empty order; SDL_VIDEODRIVER is
    // not tried after it.
    if (IsSet(environment.slatlineDisplay)) return Named("SLATLINE_DISPLAY", environment.slatlineDisplay);
    if (IsSet(environment.sdlVideoDriver)) return Named("SDL_VIDEODRIVER", environment.sdlVideoDriver);
    // The second test holds whatever the session type says: XDG_SESSION_TYPE=x11 with only
    // WAYLAND_DISPLAY set still puts Wayland first.
    const bool waylandSession =
        (IsSet(environment.sessionType) && std::string_view(environment.sessionType) == "wayland") ||
        (IsSet(environment.waylandDisplay) && !IsSet(environment.display));
    DisplayChoice choice;
    choice.order = waylandSession ? std::vector{DisplaySystem::Wayland, DisplaySystem::X11}
                                  : std::vector{DisplaySystem::X11, DisplaySystem::Wayland};
    return choice;
}

const char* DriverName(DisplaySystem system) { return system == DisplaySystem::X11 ? "x11" : "wayland"; }

const char* DisplayVariable(DisplaySystem system) {
    return system == DisplaySystem::X11 ? "DISPLAY" : "WAYLAND_DISPLAY";
}

}  // namespace host::sdl
