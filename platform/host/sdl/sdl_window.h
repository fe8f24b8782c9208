// The SDL host's window slice: one top-level surface as one SDL window shown
// through SDL's window-surface API (a framebuffer in memory, no GPU).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/host/host.h"

namespace host::sdl {

class SdlWindow {
public:
    // A hidden window at `params.screenBounds`; null with SDL's reason in `error`.
    static std::unique_ptr<SdlWindow> Create(const SurfaceParams& params, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Raw() const { return m_window; }
    Uint32 WindowId() const { return SDL_GetWindowID(m_window); }
    SurfaceKind Kind() const { return m_kind; }
    bool Visible() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_SHOWN) != 0; }
    // Where the window is on the screen now, as the display system says.
    POINT Origin() const;

    void SetBounds(const RECT& screenBounds);
    void Show(bool visible);
    void SetTitle(std::string_view title);
    // Copies `area` of `pixels` into the window's framebuffer and shows that rectangle.
    void Present(const gdi::Surface& pixels, const RECT& area);
    // Shows the framebuffer again after the display lost the window's pixels.
    // False when the framebuffer holds nothing presented since it was made
    // (after a resize): then only the platform can give the pixels again.
    bool Repaint();

private:
    SdlWindow(SDL_Window* window, SurfaceKind kind) : m_window(window), m_kind(kind) {}

    SDL_Window* m_window;
    SurfaceKind m_kind;
    bool m_framebufferHoldsPixels = false;
};

}  // namespace host::sdl
