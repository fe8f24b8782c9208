// Reading the pointer's picture from the X server.
#include "tests/platform/host/sdl/x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include "tools/x11_round_trips/x11_round_trips.h"

namespace x_display {

// The readers of the cursor and of a pixel each open their own connection to the display that
// DISPLAY names and close it before returning, so no X state outlives a call. What they return is
// copied out of Xlib's memory first, and a display that cannot be opened gives nullopt. The
// round-trip count comes from its own counter and opens no connection.
std::optional<CursorPicture> ShownCursor() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return std::nullopt;
    std::optional<CursorPicture> picture;
    int event = 0, error = 0;
    if (XFixesQueryExtension(display, &event, &error)) {
        if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
            // The pixels are copied into the vector, width times height of them, because XFree
            // releases the image.
            picture =
                CursorPicture{image->width, image->height, image->xhot, image->yhot,
                              std::vector<unsigned long>(image->pixels, image->pixels + image->width * image->height)};
            XFree(image);
        }
    }
    XCloseDisplay(display);
    return picture;
}

std::optional<std::uint32_t> ScreenPixel(int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return std::nullopt;
    std::optional<std::uint32_t> pixel;
    if (XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap)) {
        pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return pixel;
}

unsigned long RoundTrips() { return x11_round_trips::SoFar(); }

}  // namespace x_display
