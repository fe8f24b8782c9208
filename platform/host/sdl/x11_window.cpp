// One window's own requests to X and its exposures.
#include "platform/host/sdl/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <utility>

namespace host::sdl {

std::optional<X11Window> X11Window::Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window(info.info.x11.display, info.info.x11.window);
}

void X11Window::TakeKeyboard() const {
    XSetInputFocus(m_display, m_window, RevertToNone, CurrentTime);
    XFlush(m_display);
}

void X11Window::MapRaised() const {
    XMapRaised(m_display, m_window);
    XFlush(m_display);
}

void X11Window::MoveResize(POINT place, SIZE size) const {
    XMoveResizeWindow(m_display, m_window, place.x, place.y, static_cast<unsigned>(size.cx),
                      static_cast<unsigned>(size.cy));
    XFlush(m_display);
}

void X11Window::Raise() const {
    XRaiseWindow(m_display, m_window);
    XFlush(m_display);
}

void X11Window::Unmap() const {
    XUnmapWindow(m_display, m_window);
    XFlush(m_display);
}

unsigned long X11Window::NextRequestNumber() const { return NextRequest(m_display); }

// An event's serial is the last request the server had taken when it made
// the event.
void X11Window::Note(const XEvent& event) {
    if (event.type != Expose || event.xexpose.window != m_window) return;
    m_exposureNoted = true;
    if (!m_wholeFrom || event.xexpose.serial >= *m_wholeFrom) m_pixelsLost = true;
}

bool X11Window::TakeLostPixels() {
    const bool noted = std::exchange(m_exposureNoted, false);
    const bool lost = std::exchange(m_pixelsLost, false);
    return lost || !noted;
}

}  // namespace host::sdl
