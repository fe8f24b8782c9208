// The host: what the window manager needs from whatever shows its windows.
// A host maps each top-level window to a surface it can show, reports raw
// input, keeps the clock and the clipboard. It knows nothing of windows'
// contents, of controls or of the application: the window manager turns its
// raw events into messages.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/geometry.h"
#include "platform/gdi/surface.h"

#pragma GCC visibility push(default)

namespace host {

using SurfaceId = std::uint32_t;

enum class SurfaceKind {
    Window,  // A captioned or plain top-level window (a dialog).
    Popup,   // A borderless popup at an exact screen place that never activates (a tool tip).
};

struct SurfaceParams {
    SurfaceKind kind = SurfaceKind::Window;
    RECT screenBounds;  // The whole top-level window, non-client area included.
    std::string title;
};

// Modifier keys held with an event.
enum Modifier : unsigned {
    kShift = 1,
    kControl = 2,
    kAlt = 4,
    kSuper = 8,
};

enum class MouseButton { Left, Right, Middle };

struct KeyEvent {
    unsigned virtualKey = 0;  // A VK_ code (virtual_keys.h).
    bool down = true;
    unsigned modifiers = 0;
};
struct TextEvent {
    std::string utf8;  // One or more characters typed.
};
// What an input method is composing and has not committed yet (its preedit),
// with its cursor as a byte offset; empty when the composition ends.
struct CompositionEvent {
    std::string utf8;
    std::size_t cursor = 0;
};
struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
    POINT screen;
    unsigned modifiers = 0;
};
struct MouseMoveEvent {
    POINT screen;
    unsigned modifiers = 0;
};
struct WheelEvent {
    POINT screen;
    int delta = 0;  // Multiples of 120, positive away from the user.
    unsigned modifiers = 0;
};
struct ActivateEvent {  // The user moved the keyboard focus to (or away from) a surface.
    SurfaceId surface = 0;
    bool active = true;
};
struct CloseEvent {  // The close box of a surface's frame.
    SurfaceId surface = 0;
};
struct MinimizeEvent {
    SurfaceId surface = 0;
    bool minimized = true;
};
struct MoveEvent {  // The desktop (a window manager) placed a surface itself.
    SurfaceId surface = 0;
    POINT screen;  // Its top-left corner now.
};
struct ExposeEvent {  // The host lost a surface's pixels and wants them presented again.
    SurfaceId surface = 0;
};
struct PointerLeaveEvent {  // The pointer left a surface: for another one, the desktop or another program.
    SurfaceId surface = 0;
};

using Event = std::variant<KeyEvent, TextEvent, CompositionEvent, MouseButtonEvent, MouseMoveEvent, WheelEvent,
                           ActivateEvent, CloseEvent, MinimizeEvent, MoveEvent, ExposeEvent, PointerLeaveEvent>;

// The pointer shapes a host shows over its surfaces; Hidden hides the pointer.
enum class Cursor {
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    SizeAll,
    No,
    Hand,
    AppStarting,
    Hidden
};

// What waiting produced: an event, the deadline, or the news that nothing
// will ever arrive (a headless host whose script has run out), which ends
// every modal loop.
struct Timeout {};
struct Starved {};
using WaitResult = std::variant<Event, Timeout, Starved>;

class Host {
public:
    virtual ~Host() = default;

    virtual SurfaceId CreateSurface(const SurfaceParams& params) = 0;
    virtual void DestroySurface(SurfaceId surface) = 0;
    // Places a surface. A desktop may keep a window where it was (a window
    // manager that moves the windows it frames only by a drag of its own):
    // the place where it keeps the surface then, else nothing.
    virtual std::optional<POINT> SetSurfaceBounds(SurfaceId surface, const RECT& screenBounds) = 0;
    virtual void ShowSurface(SurfaceId surface, bool visible) = 0;
    virtual void SetSurfaceTitle(SurfaceId surface, std::string_view title) = 0;
    // Brings a surface to the top and, unless it is a popup, gives it the
    // keyboard; a window comes up to just below the popups that show.
    virtual void RaiseSurface(SurfaceId surface) = 0;
    // Shows the pixels of `area` (surface coordinates) of `pixels`, the
    // surface's backing store, which is as large as its bounds.
    virtual void Present(SurfaceId surface, const gdi::Surface& pixels, const RECT& area) = 0;
    // The program minimised the window (or restored it): a desktop with a
    // window manager iconifies it there too, and restores it from its task
    // bar, which the host reports as a MinimizeEvent. Nothing happens on a
    // display without one.
    virtual void SetSurfaceMinimized(SurfaceId /*surface*/, bool /*minimized*/) {}
    // The part of a surface (surface coordinates, empty for none) where a
    // press begins moving the window: its caption. A desktop that moves
    // windows only itself (a Wayland compositor) takes a press there and
    // moves the window; elsewhere the press is the program's as any other.
    virtual void SetSurfaceDragArea(SurfaceId /*surface*/, const RECT& /*area*/) {}
    // Memory the surface's backing store may draw into, which presenting
    // then shows without a copy; null where the host has none.
    virtual std::shared_ptr<gdi::PixelLender> PixelLenderFor(SurfaceId) { return nullptr; }
    // The pointer's shape over every surface of this host from now on.
    virtual void SetCursor(Cursor cursor) = 0;
    // Where text typed into `surface` goes (the caret, surface coordinates):
    // an input method puts its candidate window beside it.
    virtual void SetTextInputArea(SurfaceId surface, const RECT& area) = 0;

    // Waits for the next raw event until `deadlineMs` on this host's clock
    // (no deadline: until an event comes).
    virtual WaitResult Wait(std::optional<std::uint64_t> deadlineMs) = 0;
    // From now on a wait also ends, with Timeout, as soon as `fd` has
    // something to read (-1: watch nothing); a connection the program serves
    // between events (the accessibility bus) wakes it so. Answers whether
    // this host watches it; one that does not leaves its caller to poll.
    virtual bool WatchReadable(int) { return false; }
    // Milliseconds since the host started.
    virtual std::uint64_t NowMs() const = 0;

    // The clipboard's text as UTF-8, fetched whole (empty when it holds none).
    virtual std::string ClipboardText() const = 0;
    // Whether the clipboard offers text, asked without fetching it: a menu
    // asks this to enable Paste.
    virtual bool HasClipboardText() const = 0;
    // Puts text on the clipboard; false when it could not, and the clipboard
    // then holds what it held. Other programs get the text as valid UTF-8.
    virtual bool SetClipboardText(std::string_view text) = 0;
    // The primary selection of X-style desktops: the text last selected in
    // any program, pasted with the middle button. Empty, and a write that
    // goes nowhere, where the display has none.
    virtual std::string PrimarySelectionText() const { return {}; }
    virtual void SetPrimarySelectionText(std::string_view) {}
    virtual SIZE ScreenSize() const = 0;
    // The part of the screen left to windows once the desktop's own bars
    // (panels, docks) are off it, in screen coordinates.
    virtual RECT WorkArea() const = 0;
    // The desktop's scale (1.0, 1.5, 2 ...), read when the platform starts.
    virtual double DesktopScale() const { return 1.0; }
};

}  // namespace host

#pragma GCC visibility pop
