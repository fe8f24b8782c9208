// One window's own requests to X and its exposures.
#include "platform/host/sdl/x11_window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <utility>
#include <vector>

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

POINT X11Window::ScreenPlace() const {
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return {x, y};
}

namespace {

// The atoms of property `property` of `window`, empty when it has none.
std::vector<Atom> AtomsOf(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) != Success ||
        data == nullptr) {
        return {};
    }
    std::vector<Atom> atoms;
    if (format == 32) atoms.assign(reinterpret_cast<const Atom*>(data), reinterpret_cast<const Atom*>(data) + count);
    XFree(data);
    return atoms;
}

}  // namespace

// A window manager names its check window on the root and on the window
// itself; a name left behind by one that has gone is not taken for it.
bool X11Window::WindowManagerMovesOnRequest() const {
    Display* display = m_display;
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom moveResize = XInternAtom(display, "_NET_WM_MOVERESIZE", True);
    if (check == None || supported == None || moveResize == None) return false;
    const std::vector<Atom> named = AtomsOf(display, root, check, XA_WINDOW);
    if (named.size() != 1 || AtomsOf(display, static_cast<Window>(named[0]), check, XA_WINDOW) != named) return false;
    const std::vector<Atom> atoms = AtomsOf(display, root, supported, XA_ATOM);
    return std::find(atoms.begin(), atoms.end(), moveResize) != atoms.end();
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
