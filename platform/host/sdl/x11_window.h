// The SDL host under X: one window's requests that the host makes of X
// itself, and which of the window's exposures a present has already made good.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/base/geometry.h"

struct _XDisplay;
union _XEvent;

namespace host::sdl {

class X11Window {
public:
    // The X side of an SDL window; nothing when SDL does not show it through X.
    static std::optional<X11Window> Of(SDL_Window* window);

    _XDisplay* Connection() const { return m_display; }
    unsigned long Id() const { return m_window; }

    // Gives the shown window the keyboard. SDL would first ask the server
    // whether the window is mapped, which the host knows from its own record:
    // a round trip for nothing. A window the desktop unmapped meanwhile
    // answers with an error that x11_errors.h lets pass.
    void TakeKeyboard() const;

    // Maps the window on top of its siblings, raises or unmaps it, asking
    // nothing of the server. SDL's own show waits for the map and, when no
    // window manager runs, gives the window the keyboard: a popup shown so
    // would take the keyboard from the window the user types into, and SDL
    // reports that detour as every held key released and pressed again.
    void MapRaised() const;
    // Moves and sizes the window, asking nothing of the server.
    void MoveResize(POINT place, SIZE size) const;
    void Raise() const;
    void Unmap() const;

    // Where the window's top-left corner is on the screen now, asked of the
    // server. The place in SDL's move reports is relative to the window's
    // parent, and a window manager that reparents without telling the
    // window its screen place (the one of a Wayland compositor for X
    // programs) leaves that parent's offset out.
    POINT ScreenPlace() const;

    // Whether a window manager runs that moves a window when the program
    // asks it to (_NET_WM_MOVERESIZE), as a press on a caption the program
    // draws itself wants: asked of the server.
    bool WindowManagerMovesOnRequest() const;

    // The number X gives the next request on the window's connection.
    unsigned long NextRequestNumber() const;
    // The requests from `firstRequest` on presented the whole window.
    void PresentedWhole(unsigned long firstRequest) { m_wholeFrom = firstRequest; }
    // A new size: no present covers the window yet.
    void Resized() { m_wholeFrom.reset(); }

    // Reads an X event that SDL handed over before its own report of it.
    void Note(const _XEvent& event);
    // Whether the exposures reported since the last call lost pixels that are
    // still missing: false only when X reported each one and made each one
    // before the server took the window's last whole present, which drew
    // over it (the exposure of a window just mapped, read after its first
    // frame).
    bool TakeLostPixels();

private:
    X11Window(_XDisplay* display, unsigned long window) : m_display(display), m_window(window) {}

    _XDisplay* m_display;
    unsigned long m_window;
    std::optional<unsigned long> m_wholeFrom;
    bool m_exposureNoted = false;
    bool m_pixelsLost = false;
};

}  // namespace host::sdl
