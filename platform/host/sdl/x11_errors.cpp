// Letting a wakeup that reaches an already destroyed window, a keyboard
// given to a window just unmapped, and a look at a window manager's check
// window that has gone, pass.
#include "platform/host/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace host::sdl {
namespace {

// The handler that was there before ours; the X library keeps one for the
// whole process, and so does this.
XErrorHandler g_previousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    if (error->error_code == BadMatch && error->request_code == X_SetInputFocus) return 0;
    if (error->error_code == BadWindow && error->request_code == X_GetProperty) return 0;
    return g_previousHandler ? g_previousHandler(display, error) : 0;
}

}  // namespace

void TolerateErrorsOfVanishedWindows() {
    const XErrorHandler previous = XSetErrorHandler(&OnXError);
    if (previous != &OnXError) g_previousHandler = previous;
}

}  // namespace host::sdl
