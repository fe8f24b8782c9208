// Waiting for SDL's events and a watched descriptor together. SDL waits on
// its display connection alone; under X the host waits on that connection
// and the descriptor itself, and lets SDL read what came. Without X (no
// window yet, another video driver) it can only look at the descriptor
// between short waits in SDL.
#include <SDL.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <climits>

#include "platform/host/readable.h"
#include "platform/host/sdl/sdl_host_impl.h"

namespace host::sdl {

namespace {
constexpr std::uint64_t kLookEveryMs = 10;  // Without X: how often the descriptor is looked at.
}  // namespace

bool SdlHost::WatchReadable(int fd) {
    m_watched = fd;
    m_woken = false;
    return true;
}

bool SdlHost::NextSdlEventOrWake(std::optional<std::uint64_t> deadlineMs, SDL_Event* event) {
    for (;;) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) return true;
        const std::uint64_t now = NowMs();
        if (deadlineMs && now >= *deadlineMs) return false;
        const std::uint64_t left = deadlineMs ? *deadlineMs - now : UINT64_MAX;
        _XDisplay* display = nullptr;
        for (const auto& [id, window] : m_surfaces) {
            if ((display = window->XConnection())) break;
        }
        if (!display) {
            const int slice = static_cast<int>(std::min(left, kLookEveryMs));
            if (SDL_WaitEventTimeout(event, slice) == 1) return true;
            if (!ReadableAmong({m_watched}, 0).empty()) {
                m_woken = true;
                return false;
            }
            continue;
        }
        // Events another request already read off the connection are SDL's at once.
        const int timeout =
            XEventsQueued(display, QueuedAlready) > 0 ? 0 : static_cast<int>(std::min<std::uint64_t>(left, INT_MAX));
        const std::vector<std::size_t> readable = ReadableAmong({ConnectionNumber(display), m_watched}, timeout);
        if (std::find(readable.begin(), readable.end(), 1) != readable.end()) {
            m_woken = true;
            return false;
        }
    }
}

}  // namespace host::sdl
