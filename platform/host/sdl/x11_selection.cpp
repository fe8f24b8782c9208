// Reading a selection in one piece or in parts (INCR).
#include "platform/host/sdl/x11_selection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstring>

#include "platform/base/utf8.h"

namespace host::sdl {
namespace {

using Clock = std::chrono::steady_clock;
// Bounds one wait, not the whole read: each WaitFor call sets a fresh deadline, so a long transfer
// may go on for as long as each part arrives within a second.
inline constexpr auto kStepTimeout = std::chrono::seconds(1);

// What an owner put into our property for one request: its bytes (format
// 32 items as the longs Xlib gives them) and type; type None when the owner
// refused the form asked for.
struct Value {
    std::string bytes;
    Atom type = None;
};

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
    Atom clipboard = 0, utf8 = 0, targets = 0, incr = 0, property = 0;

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
    bool Take(Value* value) {
        long offset = 0;  // In 32-bit units, as the server counts.
        for (;;) {
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            const long longs = 1 << 16;  // Read in blocks of 256 KB.
            if (XGetWindowProperty(display, window, property, offset, longs, False, AnyPropertyType, &value->type,
                                   &format, &count, &after, &data) != Success)
                return false;
            // Xlib hands format 32 items over as longs, whatever their width.
            const std::size_t itemBytes = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
            if (data) value->bytes.append(reinterpret_cast<const char*>(data), count * itemBytes);
            if (data) XFree(data);
            offset += static_cast<long>(count * static_cast<unsigned long>(format) / 32);
            if (after == 0) break;
        }
        XDeleteProperty(display, window, property);
        XFlush(display);
        return true;
    }

    // Asks the owner for the selection in the form `target`, in one piece or
    // in parts; nothing when the owner did not answer in time.
    std::optional<Value> Convert(Atom target) {
        XDeleteProperty(display, window, property);
        XConvertSelection(display, clipboard, target, property, window, CurrentTime);
        XFlush(display);
        XEvent event;
        const auto notified = [](const XEvent& e, const Connection&) { return e.type == SelectionNotify; };
        if (!WaitFor(&event, notified)) return std::nullopt;
        Value value;
        if (event.xselection.property == None) return value;  // Refused.
        if (!Take(&value)) return std::nullopt;
        if (value.type != incr) return value;
        // In parts: each new value of the property is the next part, an empty one the end.
        const auto newPart = [](const XEvent& e, const Connection& c) {
            return e.type == PropertyNotify && e.xproperty.atom == c.property && e.xproperty.state == PropertyNewValue;
        };
        Value whole;
        for (;;) {
            if (!WaitFor(&event, newPart)) return std::nullopt;
            Value part;
            if (!Take(&part)) return std::nullopt;
            if (part.bytes.empty()) return whole;
            whole.type = part.type;
            whole.bytes += part.bytes;
        }
    }
};

std::unique_ptr<X11SelectionReader> X11SelectionReader::Open() {
    auto x = std::make_unique<Connection>();
    x->display = XOpenDisplay(nullptr);
    if (!x->display) return nullptr;
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    x->window = XCreateWindow(x->display, DefaultRootWindow(x->display), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                              CopyFromParent, CWEventMask, &attributes);
    x->clipboard = XInternAtom(x->display, "CLIPBOARD", False);
    x->utf8 = XInternAtom(x->display, "UTF8_STRING", False);
    x->targets = XInternAtom(x->display, "TARGETS", False);
    x->incr = XInternAtom(x->display, "INCR", False);
    x->property = XInternAtom(x->display, "SLATLINE_SELECTION", False);
    return std::unique_ptr<X11SelectionReader>(new X11SelectionReader(std::move(x)));
}

X11SelectionReader::X11SelectionReader(std::unique_ptr<Connection> connection) : m_x(std::move(connection)) {}
X11SelectionReader::~X11SelectionReader() = default;

std::optional<std::string> X11SelectionReader::ReadClipboard() {
    Connection& x = *m_x;
    if (XGetSelectionOwner(x.display, x.clipboard) == None) return std::string();
    std::optional<Value> value = x.Convert(x.utf8);
    if (value && value->type == None) value = x.Convert(XA_STRING);
    if (!value) return std::nullopt;
    if (value->type == x.utf8) return std::move(value->bytes);
    if (value->type == XA_STRING) return utf8::FromLatin1(value->bytes);
    return std::string();  // No text on offer.
}

bool X11SelectionReader::OffersText() {
    Connection& x = *m_x;
    if (XGetSelectionOwner(x.display, x.clipboard) == None) return false;
    const std::optional<Value> forms = x.Convert(x.targets);
    if (!forms || forms->type != XA_ATOM) return false;
    for (std::size_t at = 0; at + sizeof(long) <= forms->bytes.size(); at += sizeof(long)) {
        long form = 0;
        std::memcpy(&form, forms->bytes.data() + at, sizeof form);
        if (static_cast<Atom>(form) == x.utf8 || static_cast<Atom>(form) == XA_STRING) return true;
    }
    return false;
}

}  // namespace host::sdl
