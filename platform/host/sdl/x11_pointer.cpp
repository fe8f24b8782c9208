// The pointer's screen point from X's own events.
#include "platform/host/sdl/x11_pointer.h"

#include <X11/Xlib.h>

namespace host::sdl {

// SDL keeps these events disabled by default, so without this call none would be there to pass to
// Note.
void X11Pointer::Listen() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void X11Pointer::Note(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    switch (event.type) {
        case MotionNotify:
            m_latest = POINT{event.xmotion.x_root, event.xmotion.y_root};
            break;
        case ButtonPress:
        case ButtonRelease:
            m_latest = POINT{event.xbutton.x_root, event.xbutton.y_root};
            break;
        case EnterNotify:
        // Crossings count as well, since a window moving under a still pointer can cause them
        // without any motion event.
        case LeaveNotify:
            m_latest = POINT{event.xcrossing.x_root, event.xcrossing.y_root};
            break;
        default:
            break;
    }
}

// Clearing the point keeps a later mouse event from using it again.
std::optional<POINT> X11Pointer::Take() {
    std::optional<POINT> taken = m_latest;
    m_latest.reset();
    return taken;
}

}  // namespace host::sdl
