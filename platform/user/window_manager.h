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

#include "platform/base/context.h"
#include "platform/base/handle_table.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/host/host.h"
#include "platform/user/user.h"
#include "platform/user/wm_dispatch.h"
#include "platform/user/wm_focus.h"
#include "platform/user/wm_menus.h"
#include "platform/user/wm_painting.h"
#include "platform/user/wm_queue.h"

namespace user {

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

struct ClickRecord {
    HWND hwnd;
    UINT message = 0;  // The button-down message of the first click.
    POINT screen;
    std::uint64_t time = 0;
    bool valid = false;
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

class WindowManager {
public:
    explicit WindowManager(host::Host& host) : m_host(host) {}
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    host::Host& Host() { return m_host; }
    Window* Find(HWND hwnd) const {
        if constexpr (kCountsLookUps) ++m_lookUps;
        return m_windows.Resolve(hwnd);
    }
    // Window records looked up so far: the count tests hold the delivery's
    // look-ups to, since a message passes every link of a chain. Kept only in
    // builds for the tests (SLATLINE_TEST_COUNTERS); elsewhere always 0, and
    // the look-up, on every message's way, pays nothing for it.
    static constexpr bool kCountsLookUps = SLATLINE_TEST_COUNTERS;
    std::uint64_t LookUps() const { return m_lookUps; }
    // Destroys every window still alive, as the instance goes.
    void DestroyAllWindows();

    HandleTable<HWND, Window> m_windows;
    std::vector<HWND> m_topLevels;  // Top of the Z order first.
    std::vector<std::shared_ptr<WindowClass>> m_classes;
    WORD m_nextAtom = 0xC000;
    Dispatch& Deliveries() { return m_dispatch; }

    MessageQueue& Queue() { return m_queue; }
    const MessageQueue& Queue() const { return m_queue; }
    FocusState& Focus() { return m_focus; }
    Painting& Paint() { return m_painting; }
    const Painting& Paint() const { return m_painting; }
    MenuTable& Menus() { return m_menus; }

    InputState m_input;

private:
    Dispatch m_dispatch;
    MessageQueue m_queue;
    MenuTable m_menus;
    FocusState m_focus;
    Painting m_painting;
    host::Host& m_host;
    mutable std::uint64_t m_lookUps = 0;
};

// The window manager of the calling thread's instance, or null when it has
// none. Read on every message, so the two below are inline.
inline WindowManager* Manager() {
    const platform::Context* context = platform::Context::Current();
    return context ? context->Windows() : nullptr;
}
// The window a handle names in the calling thread's instance, or null.
inline Window* LookUp(HWND hwnd) {
    WindowManager* manager = Manager();
    return manager ? manager->Find(hwnd) : nullptr;
}

}  // namespace user
