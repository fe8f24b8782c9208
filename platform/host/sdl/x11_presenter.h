// The SDL host under X: showing a window's pixels through X itself. SDL's
// own framebuffer waits for the server after every update (a round trip a
// frame) and makes new shared memory whenever the window's size changes; it
// knows no 30-bit deep-colour format and no 8-bit one either. The host
// keeps an image a window instead (x11_image.h) and puts each rectangle
// without waiting. Where the image is shared memory that takes the
// platform's pixels as they are (the usual 24-bit screen), it lends that
// memory to the window's surface, which draws into it in place; else a
// present copies the platform's rows into the image, or converts each pixel.
//
// A lent image has spares of its size. When the surface is about to draw
// again and the server has not yet read the last put, the surface moves to
// a spare the server has read rather than wait. The spare lacks only what
// changed since the surface last drew there (a row, after a row's change),
// and the surface brings even that only where the frame does not paint it
// over whole: a frame that fills every pixel copies nothing.
//
// On a screen that works through one colour map (8 bits), SDL's window has
// a direct-colour visual of its own, whose pixels the screen would show
// through the default map: every colour wrong. The pixels then go to a child
// window of the screen's default visual that covers SDL's window and shares
// the default map, in which the host takes an entry for each colour it
// needs. The child takes no input: the pointer and keys go on to SDL's
// window. X keeps no copy of covered pixels, so the host asks the presenter
// to put its image back when X reports the child exposed.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/gdi/surface.h"
#include "platform/host/sdl/sdl_pixels.h"
#include "platform/host/sdl/x11_colours.h"
#include "platform/host/sdl/x11_window.h"

union _XEvent;

namespace host::sdl {

class X11Presenter {
public:
    // A presenter for `window`; null with the reason in `whyNot` when the
    // window is not on X or no colour can be shown on its screen (a colour
    // map of fewer than 16 entries).
    static std::unique_ptr<X11Presenter> Create(const std::optional<X11Window>& window, std::string* whyNot);
    ~X11Presenter();
    X11Presenter(const X11Presenter&) = delete;
    X11Presenter& operator=(const X11Presenter&) = delete;

    // Shows `area` of `source`, copied or converted unless `source` is the
    // image itself; `windowSize` is the window's now.
    void Present(const PixelView& source, const RECT& area, SIZE windowSize);
    // The lender of the image's memory to the window's surface: it lends
    // nothing once the presenter is gone, while the memory lent stays.
    std::shared_ptr<gdi::PixelLender> Lender() const;
    // Shows again `area` (the whole window when none) of what was presented
    // since the last resize; false when nothing was, or the window has had a
    // new size since (`windowSize`).
    bool Repaint(SIZE windowSize, std::optional<RECT> area = std::nullopt);
    // Puts the pixels back when `event` says X lost them from the presenter's
    // own child window; false for any other event.
    bool OnXEvent(const _XEvent& event);

private:
    struct Connection;  // The X side, kept out of this header.
    class ImageLender;
    explicit X11Presenter(std::unique_ptr<Connection> connection);
    unsigned long PixelOf(std::uint32_t rgb);
    bool Fit(SIZE size);
    std::optional<gdi::PixelLender::Loan> Lend(SIZE size);
    std::optional<gdi::PixelLender::Move> BeforeWriting();
    void Put(const RECT& area);

    std::unique_ptr<Connection> m_x;
    std::shared_ptr<ImageLender> m_lender;
    std::variant<FieldColours, PaletteColours> m_colours;
    bool m_holdsPixels = false;
};

}  // namespace host::sdl
