// The SDL host under X: where the pointer is on the screen, as X says with
// each of its pointer events.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

#include "platform/base/geometry.h"

namespace host::sdl {

// SDL gives mouse points relative to a window, and for a button it gives the
// point of the last motion, relative to the window as it was then. Once the
// window has moved under a still pointer (a caption drag, a window manager),
// that point is off by the move: the release of a drag would move the window
// again by its last step, and the next click would land where the window was.
// X's own pointer events carry the screen point, which no move makes stale.
// SDL hands each X event over (as SDL_SYSWMEVENT) just before the SDL event
// made from it.
class X11Pointer {
public:
    // Asks SDL to hand X's own events over.
    static void Listen();

    // Reads one handed-over event; remembers the screen point of a pointer
    // event (motion, button, entering or leaving a window).
    void Note(const SDL_SysWMmsg& message);
    // The screen point of the X pointer event behind the SDL mouse event now
    // read; nothing when no X pointer event came since the last one taken
    // (SDL not on X).
    std::optional<POINT> Take();

private:
    std::optional<POINT> m_latest;
};

}  // namespace host::sdl
