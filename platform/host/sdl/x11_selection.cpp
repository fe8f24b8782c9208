// Reading a selection in one piece or in parts (INCR).
#include "platform/host/sdl/x11_selection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace host::sdl {
namespace {

using Clock = std::chrono::steady_clock;
// Bounds one wait, not the whole read: each WaitFor call sets a fresh deadline, so a long transfer
// may go on for as long as each part arrives within a second.
inline constexpr auto kStepTimeout = std::chrono::seconds(1);

}  // namespace

bool LostClipboard(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return false;
    const XEvent& event = message.msg.x11.event;
    if (event.type != SelectionClear) return false;
    // True looks the atom up without creating it, which is enough here because the selection named
    // in a real event already has its atom.
    return event.xselectionclear.selection == XInternAtom(event.xselectionclear.display, "CLIPBOARD", True);
}

struct X11SelectionReader::Connection {
    Display* display = nullptr;
    Window window = 0;  // Receives the selection's property.
    Atom clipboard = 0, utf8 = 0, incr = 0, property = 0;

    // The window has to go before its connection closes. The two checks let a half-made Connection
    // be dropped, as when Open cannot reach the display.
    ~Connection() {
        if (window) XDestroyWindow(display, window);
        if (display) XCloseDisplay(display);
    }

    // Waits for the next event on our window that `wanted` accepts, until the step times out.
    bool WaitFor(XEvent* event, bool (*wanted)(const XEvent&, const Connection&)) {
        const auto deadline = Clock::now() + kStepTimeout;
        for (;;) {
            // Xlib may already hold events in its own queue while the socket stays silent, so the
            // queue is emptied before polling. Events that `wanted` turns down are dropped for
            // good.
            while (XPending(display) > 0) {
                XNextEvent(display, event);
                if (event->xany.window == window && wanted(*event, *this)) return true;
            }
            // Computed anew each round, since poll may wake early for an event nobody wants. Less
            // than a whole millisecond left counts as timed out.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>(left));
        }
    }

    // Takes the property's whole value off the window (deleting it tells an
    // owner sending parts to send the next one).
    bool Take(std::string* value, Atom* type) {
        unsigned long offset = 0;
        for (;;) {
            Atom actualType = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            const long longs = 1 << 16;  // Read in blocks of 256 KB.
            // Delete stays False so that the value survives until its last block is read. Offsets
            // count units of four bytes: after a full block of 262144 bytes the next read starts
            // at 65536.
            if (XGetWindowProperty(display, window, property, static_cast<long>(offset / 4), longs, False,
                                   AnyPropertyType, &actualType, &format, &count, &after, &data) != Success)
                return false;
            const std::size_t bytes = count * static_cast<unsigned long>(format / 8);
            if (data) value->append(reinterpret_cast<const char*>(data), bytes);
            if (data) XFree(data);
            *type = actualType;
            offset += bytes;
            if (after == 0) break;
        }
        XDeleteProperty(display, window, property);
        XFlush(display);
        return true;
    }
};

std::unique_ptr<X11SelectionReader> X11SelectionReader::Open() {
    auto x = std::make_unique<Connection>();
    x->display = XOpenDisplay(nullptr);
    if (!x->display) return nullptr;
    XSetWindowAttributes attributes{};
    // Parts are announced by PropertyNotify, which reaches only clients that selected property
    // changes; SelectionNotify needs no mask.
    attributes.event_mask = PropertyChangeMask;
    x->window = XCreateWindow(x->display, DefaultRootWindow(x->display), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                              CopyFromParent, CWEventMask, &attributes);
    x->clipboard = XInternAtom(x->display, "CLIPBOARD", False);
    x->utf8 = XInternAtom(x->display, "UTF8_STRING", False);
    x->incr = XInternAtom(x->display, "INCR", False);
    x->property = XInternAtom(x->display, "SLATLINE_SELECTION", False);
    return std::unique_ptr<X11SelectionReader>(new X11SelectionReader(std::move(x)));
}

X11SelectionReader::X11SelectionReader(std::unique_ptr<Connection> connection) : m_x(std::move(connection)) {}
X11SelectionReader::~X11SelectionReader() = default;

std::optional<std::string> X11SelectionReader::ReadClipboard() {
    Connection& x = *m_x;
    if (XGetSelectionOwner(x.display, x.clipboard) == None) return std::string();
    // A value left by an earlier read must not be mistaken for this answer.
    XDeleteProperty(x.display, x.window, x.property);
    XConvertSelection(x.display, x.clipboard, x.utf8, x.property, x.window, CurrentTime);
    XFlush(x.display);
    XEvent event;
    const auto notified = [](const XEvent& e, const Connection&) { return e.type == SelectionNotify; };
    // This wait also drops the PropertyNotify for the owner's first value, which precedes
    // SelectionNotify, so the loop further down does not count it as a part.
    if (!x.WaitFor(&event, notified)) return std::nullopt;
    if (event.xselection.property == None) return std::string();  // No text on offer.
    std::string text;
    Atom type = None;
    // With INCR the property holds no text yet, and the deletion inside Take is what asks the
    // owner for the first part.
    if (!x.Take(&text, &type)) return std::nullopt;
    if (type != x.incr) return type == x.utf8 || type == XA_STRING ? text : std::string();
    // In parts: each new value of the property is the next part, an empty one the end.
    text.clear();
    const auto newPart = [](const XEvent& e, const Connection& c) {
        return e.type == PropertyNotify && e.xproperty.atom == c.property && e.xproperty.state == PropertyNewValue;
    };
    for (;;) {
        // A missing part discards the text gathered so far, so a truncated clipboard is not passed
        // off as the whole.
        if (!x.WaitFor(&event, newPart)) return std::nullopt;
        std::string part;
        if (!x.Take(&part, &type)) return std::nullopt;
        if (part.empty()) return text;
        text += part;
    }
}

}  // namespace host::sdl
