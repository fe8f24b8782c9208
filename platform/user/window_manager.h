// The window manager's state: the window table, the classes, the queue and
// the focus, input, timer and caret state of one platform instance. Private
// to platform/user; each concern's file works on its own part of it.
#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/host/host.h"
#include "platform/user/user.h"

namespace user {

class AccessibilityListener;  // accessible.h

struct WindowClass {
    std::string name;
    WORD atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int wndExtraBytes = 0;
    HINSTANCE instance;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
};

// One link of a window's procedure chain. Links are ordered by `order`
// (larger runs first), so the link below a running one is found even after
// that one was removed from the chain.
struct SubclassLink {
    SUBCLASSPROC proc = nullptr;
    UINT_PTR id = 0;
    DWORD_PTR refData = 0;
    std::uint64_t order = 0;
    SubclassFilter wants = nullptr;  // Null: every message.
    // The filter's answers below WM_USER, asked once when the link is set, so
    // that passing the link by takes one look in the hop itself.
    std::shared_ptr<const std::bitset<WM_USER>> wanted;

    bool Takes(UINT message) const {
        if (!wants) return true;
        return message < WM_USER ? wanted->test(message) : wants(message);
    }
};

enum class Lifecycle { Alive, Destroying };

namespace scroll_bars {
struct WindowBars;  // scroll_bar_state.h
struct FreeBars {
    void operator()(WindowBars* bars) const;
};
}  // namespace scroll_bars

struct Window {
    HWND handle;
    std::shared_ptr<const WindowClass> windowClass;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    LONG_PTR id = 0;
    HWND parent;                 // Children only.
    HWND owner;                  // Top-level windows only.
    std::vector<HWND> children;  // Top of the Z order first.
    RECT rect;                   // Parent client coordinates, or screen for a top-level.
    RECT client;                 // Window coordinates.
    std::vector<std::byte> extraBytes;
    LONG_PTR userData = 0;
    std::vector<std::pair<std::string, void*>> props;
    std::vector<SubclassLink> links;  // Latest first; the class procedure lies below all.
    HICON icons[2];

    gdi::Region update;  // Client coordinates.
    bool erasePending = false;
    bool framePending = false;
    bool redraw = true;
    bool iconic = false;
    bool captionActive = false;   // As WM_NCACTIVATE last said.
    bool closeBoxPushed = false;  // Held down with the pointer over it.
    DWORD frameStyle = 0;         // The frame styles the client rectangle was last computed for.
    DWORD frameExStyle = 0;
    RECT restoredRect;
    Lifecycle lifecycle = Lifecycle::Alive;
    HWND savedFocus;
    HMENU windowMenu;  // Top-level windows only: made by the first GetSystemMenu, goes with the window.
    // The scroll bars' state, made when a bar's state is first set.
    std::unique_ptr<scroll_bars::WindowBars, scroll_bars::FreeBars> scrollBars;

    // Top-level windows only: the backing store, and the host surface with
    // its kind, both made when the window is first shown (popup.h).
    std::unique_ptr<gdi::Surface> surface;
    host::SurfaceId hostSurface = 0;
    host::SurfaceKind surfaceKind = host::SurfaceKind::Window;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsVisibleFlag() const { return (style & WS_VISIBLE) != 0; }
};

// The message being delivered to a window procedure; DefSubclassProc finds
// the innermost frame of its window and moves its cursor one link down. The
// frame holds the window's record, looked up once per delivery; it is null
// once the window is freed, and nothing further down the chain runs then.
// Each frame lives on the stack of its delivery, linked to the one it is
// nested in, so a nested send moves no frame and a frame's message stays put.
struct DispatchFrame {
    MSG msg;
    Window* window = nullptr;
    std::uint64_t cursor = 0;  // Order of the link running; 0 is the class procedure.
    DispatchFrame* outer = nullptr;
};

using KeyStates = std::bitset<256>;  // Down or up, by virtual-key code.

struct QueuedMessage {
    MSG msg;
    std::string text;  // For a key-down: the characters its translation produces.
    std::uint64_t serial = 0;
    std::optional<KeyStates> keys;  // Input only: the keys held when the event happened.
};

struct Timer {
    HWND hwnd;
    UINT_PTR id = 0;
    UINT elapseMs = 0;
    TIMERPROC proc = nullptr;
    std::uint64_t due = 0;
    bool internal = false;  // The caret's blink, handled by the window manager itself.
};

inline constexpr UINT kDefaultCaretBlinkMs = 530;

struct CaretState {
    HWND hwnd;
    int width = 0;
    int height = 0;
    POINT position;
    int hideCount = 1;  // A new caret starts hidden.
    bool drawn = false;
    bool blinkOn = false;
};

struct ClickRecord {
    HWND hwnd;
    UINT message = 0;  // The button-down message of the first click.
    POINT screen;
    std::uint64_t time = 0;
    bool valid = false;
};

// A TrackMouseEvent(TME_LEAVE) request that runs.
struct LeaveTracking {
    HWND hwnd;
    bool nonClient = false;  // WM_NCMOUSELEAVE when the pointer leaves the non-client area.
};

struct InputState {
    POINT cursor;
    bool outside = false;  // The host said the pointer left our windows; the next move says where it is.
    bool buttons[3] = {false, false, false};  // Left, right, middle.
    unsigned modifiers = 0;
    KeyStates keys;         // As the host reports them now.
    KeyStates messageKeys;  // As they were when the input message last read happened.
    ClickRecord lastClick;
    // The input method's composition (its preedit and cursor, bytes), and
    // the text of the key pressed while it showed: that key's commit comes
    // after it, so the key's own text waits for the commit.
    std::string composition;
    std::size_t compositionCursor = 0;
    bool keyTextExpected = false;
    std::string heldKeyText;
};

struct MenuItem {
    UINT flags = 0;  // MF_SEPARATOR, MF_GRAYED, MF_DISABLED.
    UINT_PTR id = 0;
    std::string text;
};

struct Menu {
    std::vector<MenuItem> items;
    HWND systemMenuOf;  // The window whose window menu this is, or null.
};

class WindowManager {
public:
    explicit WindowManager(host::Host& host) : m_host(host) {}
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    host::Host& Host() { return m_host; }
    Window* Find(HWND hwnd) const {
        ++m_lookUps;
        return m_windows.Resolve(hwnd);
    }
    // Window records looked up so far: the count tests hold the delivery's
    // look-ups to, since a message passes every link of a chain.
    std::uint64_t LookUps() const { return m_lookUps; }
    // Destroys every window still alive, as the instance goes.
    void DestroyAllWindows();

    HandleTable<HWND, Window> m_windows;
    std::vector<HWND> m_topLevels;  // Top of the Z order first.
    std::vector<std::shared_ptr<WindowClass>> m_classes;
    WORD m_nextAtom = 0xC000;
    std::optional<SubclassLink> m_creationLink;
    std::uint64_t m_nextLinkOrder = 1;
    DispatchFrame* m_innermostFrame = nullptr;

    std::deque<QueuedMessage> m_queue;
    // Host events taken but not yet routed. Each becomes messages only when
    // the queue has none left, so it goes where the focus and capture are by
    // then (a key after a click reaches the window the click focused).
    struct RawInput {
        host::Event event;
        std::uint64_t time = 0;  // When the host delivered it: its messages carry this time.
    };
    std::deque<RawInput> m_rawInput;
    std::optional<std::uint64_t> m_routingTime;  // The time of the event being routed now.
    bool m_quitPosted = false;
    bool m_starved = false;         // The last WM_QUIT read meant "no input will ever come".
    bool m_starvedPending = false;  // WaitMessage learnt it; the next read says so.
    int m_quitCode = 0;
    MSG m_lastRead;
    std::optional<QueuedMessage> m_lastKeyDown;  // The key-down last read, for TranslateMessage.

    HWND m_focus;
    HWND m_active;
    // False from the moment the user takes the keyboard from the program's
    // active window to another program's, until one of the program's windows
    // gets it back: the foreground is the user's, so meanwhile activation
    // stays within the program and never raises a window.
    bool m_inForeground = true;
    HWND m_shownActive;  // The window WM_NCACTIVATE last told to look active, while it does.
    HWND m_capture;
    std::uint64_t m_focusGeneration = 0;
    HWND m_focusLeaving;  // The window told WM_KILLFOCUS right now.

    // DCs handed out on windows, with the top-level window whose surface they
    // draw on: they are freed before that surface goes.
    std::vector<std::pair<HWND, HDC>> m_dcs;
    std::unique_ptr<gdi::Surface> m_scratchSurface;  // Behind GetDC(null): measures, draws nowhere.

    InputState m_input;
    std::uint64_t m_nextSerial = 1;
    std::uint64_t m_lastKeyDownSerial = 0;  // The key-down that text arriving now belongs to.
    std::vector<Timer> m_timers;
    CaretState m_caret;
    UINT m_caretBlinkMs = kDefaultCaretBlinkMs;
    HCURSOR m_cursor;
    bool m_cursorShown = false;  // The host has been told a shape.
    std::optional<LeaveTracking> m_leaveTracking;
    HandleTable<HMENU, Menu> m_menus;
    HWND m_menuWindow;                                 // The menu shown by TrackPopupMenu; one at a time.
    HMENU m_menuShown;                                 // The menu it shows: destroying it closes the window.
    AccessibilityListener* m_accessibility = nullptr;  // The bridge to assistive technology, when one runs.
    bool m_accessibilityWakes = false;                 // Its connection ends the host's waits itself.

private:
    host::Host& m_host;
    mutable std::uint64_t m_lookUps = 0;
};

namespace detail {
// Kept by the current instance; read on every message, so the two below are inline.
extern WindowManager* g_currentManager;
}  // namespace detail

// The current instance's window manager, or null when no instance exists.
inline WindowManager* Manager() { return detail::g_currentManager; }
// The window a handle names in the current instance, or null.
inline Window* LookUp(HWND hwnd) {
    WindowManager* manager = Manager();
    return manager ? manager->Find(hwnd) : nullptr;
}

}  // namespace user
