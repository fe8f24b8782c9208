// The SDL host's start-up slice: hints, the video driver and its checks.
#include "platform/host/sdl/sdl_session.h"

#include <SDL.h>

#include "platform/host/sdl/display_choice.h"
#include "platform/host/sdl/x11_compose_cache.h"
#include "platform/host/sdl/x11_errors.h"

#include <cstdlib>
#include <string_view>

namespace host::sdl {
namespace {

// Hints that must be in place before SDL starts or makes a framebuffer.
void SetHints() {
    // The program ends on SIGINT and SIGTERM as any other does, not by an
    // SDL quit event that nobody reads.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    // A dialog program leaves the screen saver to the desktop; SDL's default
    // holds it off for as long as the program runs.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1", SDL_HINT_OVERRIDE);
    // A dialog has no wish to pass the desktop's compositor by, which SDL
    // asks for every window by default (for full-screen games), at the
    // price of a round trip to the X server for the property's name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0", SDL_HINT_OVERRIDE);
    // Closing a window is the platform's business, not a quit.
    SDL_SetHintWithPriority(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0", SDL_HINT_OVERRIDE);
    // SDL asks the session bus for screen-saver and input-method services.
    // A display without a desktop session (a bare X server) has no bus, and
    // libdbus would then fork to start one, which fails, costs time at start
    // and leaks a buffer inside libdbus. A desktop session names its bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

bool IsRealDisplay(std::string_view driver) { return driver != "offscreen" && driver != "dummy"; }

bool TryDriver(DisplaySystem system, std::string* reason) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriverName(system), SDL_HINT_OVERRIDE);
    const bool x11 = system == DisplaySystem::X11;
    // Under X a framebuffer in memory: SDL's GL software path would cost
    // ~80-100 ms and ~100 MB at start for nothing. SDL's Wayland driver has
    // no framebuffer of its own; its window surface is a texture of SDL's
    // GL renderer there.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, x11 ? "0" : "1", SDL_HINT_OVERRIDE);
    // Before SDL starts: SDL keeps the handler it finds and puts it back when
    // it closes its connections, which is when a late error may still arrive.
    if (x11) TolerateErrorsOfVanishedWindows();
    // SDL opens the X input method as it starts, and with it the Compose table.
    const ComposeCacheScope composeCache(x11 ? ComposeCacheFolder(ComposeCacheSetting::FromEnvironment())
                                             : std::nullopt);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* display = std::getenv(DisplayVariable(system));
        *reason = std::string("cannot open the display ") + DisplayVariable(system) + "=" +
                  (display != nullptr ? display : "") + " (" + SDL_GetError() + ")";
        return false;
    }
    const char* current = SDL_GetCurrentVideoDriver();
    if (current != nullptr && IsRealDisplay(current)) return true;
    *reason = std::string("SDL offers only its ") + (current ? current : "unknown") + " video driver";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

}  // namespace

std::optional<SdlSession> SdlSession::Open(std::string* whyNot) {
    const DisplayChoice choice = ChooseDisplay(DisplayEnvironment::OfProcess());
    std::string reason = choice.error.empty() ? "no display: neither DISPLAY nor WAYLAND_DISPLAY is set" : choice.error;
    SetHints();
    for (const DisplaySystem system : choice.order) {
        const char* display = std::getenv(DisplayVariable(system));
        if (!choice.named && (display == nullptr || *display == '\0')) continue;
        if (TryDriver(system, &reason)) return SdlSession();
    }
    SDL_Quit();
    if (whyNot != nullptr) *whyNot = reason;
    return std::nullopt;
}

SdlSession::~SdlSession() {
    if (!m_open) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

}  // namespace host::sdl
