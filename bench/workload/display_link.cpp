// The display connection of the program's windows, found through SDL.
#include "bench/workload/display_link.h"

#ifdef SLATLINE_WORKLOAD_SDL
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "tools/x11_round_trips/x11_round_trips.h"
#endif

namespace bench {
namespace {

#ifdef SLATLINE_WORKLOAD_SDL
// Every SDL window of the program shares one connection; SDL numbers its
// windows from 1.
Display* WindowsDisplay() {
    constexpr Uint32 kWindowsLookedAt = 64;
    for (Uint32 id = 1; id <= kWindowsLookedAt; ++id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (window == nullptr) continue;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) return info.info.x11.display;
        return nullptr;
    }
    return nullptr;
}
#endif

}  // namespace

void WaitForDisplay() {
#ifdef SLATLINE_WORKLOAD_SDL
    if (Display* display = WindowsDisplay()) XSync(display, False);
#endif
}

unsigned long DisplayRequests() {
#ifdef SLATLINE_WORKLOAD_SDL
    if (Display* display = WindowsDisplay()) return NextRequest(display) - 1;
#endif
    return 0;
}

unsigned long DisplayRoundTrips() {
#ifdef SLATLINE_WORKLOAD_SDL
    return x11_round_trips::SoFar();
#else
    return 0;
#endif
}

}  // namespace bench
