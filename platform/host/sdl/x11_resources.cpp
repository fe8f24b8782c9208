#include "platform/host/sdl/x11_resources.h"

#include <X11/Xlib.h>

#include <memory>

#include "platform/base/desktop_scale.h"

namespace host::sdl {

std::optional<double> X11XftDpi() {
    // A connection of its own, read once at start: SDL's is not open yet.
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return std::nullopt;
    const char* resources = XResourceManagerString(display.get());
    if (!resources) return std::nullopt;
    return platform::XftDpiOf(resources);
}

}  // namespace host::sdl
