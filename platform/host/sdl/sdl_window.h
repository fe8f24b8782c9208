// The SDL host's window slice: one top-level surface as one SDL window shown
// through an image of its own under X (x11_presenter.h), through a texture
// when it is high-density on Wayland (sdl_texture_presenter.h), else through
// SDL's window-surface API (a framebuffer in memory, no GPU).
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/host/host.h"
#include "platform/host/sdl/sdl_placement.h"
#include "platform/host/sdl/sdl_texture_presenter.h"
#include "platform/host/sdl/x11_presenter.h"
#include "platform/host/sdl/x11_window.h"

namespace host::sdl {

class SdlWindow {
public:
    // A hidden window at `params.screenBounds`; null with the reason in
    // `error` (SDL's, or that the display's pixels cannot be shown). With
    // `devicePixels` (the platform draws at a scale of its own), a Wayland
    // compositor shows each of the platform's pixels as one of the screen's
    // instead of scaling the window up.
    static std::unique_ptr<SdlWindow> Create(const SurfaceParams& params, std::string* error,
                                             bool devicePixels = false);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Raw() const { return m_window; }
    Uint32 WindowId() const { return SDL_GetWindowID(m_window); }
    SurfaceKind Kind() const { return m_kind; }
    // The platform's pixels in one of SDL's window points: the compositor's
    // scale for a window in device pixels on Wayland, else 1. Sizes given to
    // SDL and mouse points from it are in points.
    int PixelsPerPoint() const { return m_pixelsPerPoint; }
    bool Visible() const { return MapsItself() ? m_mapped : (SDL_GetWindowFlags(m_window) & SDL_WINDOW_SHOWN) != 0; }
    // Where the window is on the screen now, as the display system says.
    POINT Origin() const;
    // Where the platform or the desktop last put the window; unlike SDL's
    // own record, never an older place that SDL reports late.
    POINT Place() const { return m_placement.Current(); }
    // SDL reported the window at `reported`, or the host asks again: where
    // the desktop moved the window, nothing when it is an echo of the
    // platform's moves. Under X the place is the server's, on the screen.
    std::optional<POINT> Moved(POINT reported) { return m_placement.Reported(m_x11 ? m_x11->ScreenPlace() : reported); }

    // Whether the window's place is asked of the display when the host asks
    // again (under X), rather than known from SDL's reports alone.
    bool PlaceIsAsked() const { return m_x11.has_value(); }

    void SetBounds(const RECT& screenBounds);
    void Show(bool visible);
    // Brings the shown window to the top of the screen's windows.
    void Raise();
    // Whether showing the window may have moved the keyboard to it, which
    // then has to be given back: never for a popup that the host maps itself.
    bool ShowingMovesKeyboard() const { return !MapsItself(); }
    void SetTitle(std::string_view title);
    // Gives the shown window the keyboard.
    void TakeKeyboard();
    // The X connection the window is shown through; null when not under X.
    _XDisplay* XConnection() const { return m_x11 ? m_x11->Connection() : nullptr; }
    // Copies `area` of `pixels` into the window's framebuffer and shows that rectangle.
    void Present(const gdi::Surface& pixels, const RECT& area);
    // The image's memory the window's surface may draw into; null when the
    // window is not shown through one (x11_presenter.h).
    std::shared_ptr<gdi::PixelLender> PixelLender() const { return m_presenter ? m_presenter->Lender() : nullptr; }
    // Shows the framebuffer again after the display lost the window's pixels.
    // False when the framebuffer holds nothing presented since it was made
    // (after a resize): then only the platform can give the pixels again.
    bool Repaint();
    // Shows again the part of the window that lies under `screenArea`, or
    // one pixel of it when none does: the display then has new pixels of
    // the window to show, whatever they are.
    void RepaintUnder(const RECT& screenArea);
    // Where the window is on the screen and how large, as far as the
    // platform and the desktop have said.
    RECT Bounds() const;
    // The display reported lost pixels: shows them again, or answers at once
    // when a present since drew over them. False as for Repaint.
    bool Exposed();
    // Reads an X event that SDL handed over; true when it was about the
    // window's own pixels (a child presenting them was exposed) and is done.
    bool OnSystemEvent(const SDL_SysWMmsg& message);
    // Where a press moves the window (window pixels). On Wayland, where
    // only the compositor moves windows, and under an X window manager that
    // moves a window on request (some move the windows they frame only so),
    // SDL hands such a press to the desktop; elsewhere the platform moves
    // the window itself.
    void SetDragArea(const RECT& area);

private:
    SdlWindow(SDL_Window* window, SurfaceKind kind, POINT place, SIZE size, std::unique_ptr<X11Presenter> presenter,
              std::optional<X11Window> x11, int pixelsPerPoint)
        : m_window(window),
          m_kind(kind),
          m_pixelsPerPoint(pixelsPerPoint),
          m_placement(place),
          m_size(size),
          m_presenter(std::move(presenter)),
          m_x11(x11) {}
    // Shows `shown` of the framebuffer (all of it when null), which covers
    // the whole window when `whole`.
    bool Update(const SDL_Rect* shown, bool whole);
    // A popup under X is mapped, raised and unmapped through X itself.
    bool MapsItself() const { return m_kind == SurfaceKind::Popup && m_x11.has_value(); }
    // Sets SDL's size of the window for a size in the platform's pixels,
    // rounded up to whole points.
    void SetSdlSize(SIZE pixels);

    SDL_Window* m_window;
    SurfaceKind m_kind;
    int m_pixelsPerPoint;
    Placement m_placement;
    SIZE m_size;  // As the platform last asked; SDL's own record lags behind X's for a popup.
    // Presents through X itself under X, where the visual takes the
    // platform's pixels as they are or SDL knows no framebuffer format for
    // it (30-bit deep colour, 8-bit palettes); null otherwise.
    std::unique_ptr<X11Presenter> m_presenter;
    std::optional<X11Window> m_x11;  // Under X.
    // Presents a window of more than one pixel per point; null otherwise.
    std::unique_ptr<SdlTexturePresenter> m_texturePresenter;
    bool m_framebufferHoldsPixels = false;
    RECT m_dragArea{};
    bool m_desktopAsked = false;  // Whether the desktop moves the window has been asked.
    bool m_mapped = false;        // Where the host maps the window itself.
};

}  // namespace host::sdl
