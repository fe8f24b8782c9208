// The window manager of one platform instance: its parts (windows and their
// tree, dispatch, the queue, focus and activation, painting, menus), each in
// its own wm_*.h keeping its own state, and the input state the input files
// share. Private to platform/user.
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
#include "platform/user/wm_windows.h"

namespace user {

class AccessibilityListener;  // accessible.h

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
    Window* Find(HWND hwnd) const { return m_windows.Find(hwnd); }
    std::uint64_t LookUps() const { return m_windows.LookUps(); }
    static constexpr bool kCountsLookUps = WindowTable::kCountsLookUps;
    // Destroys every window still alive, as the instance goes.
    void DestroyAllWindows();

    // The parts, each keeping its own state.
    WindowTable& Windows() { return m_windows; }
    const WindowTable& Windows() const { return m_windows; }
    Dispatch& Deliveries() { return m_dispatch; }

    MessageQueue& Queue() { return m_queue; }
    const MessageQueue& Queue() const { return m_queue; }
    FocusState& Focus() { return m_focus; }
    Painting& Paint() { return m_painting; }
    const Painting& Paint() const { return m_painting; }
    MenuTable& Menus() { return m_menus; }

    // What input has come so far, which the input files share.
    InputState& Input() { return m_input; }
    const InputState& Input() const { return m_input; }

    // The bridge to assistive technology, when one runs.
    AccessibilityListener* Accessibility() const { return m_accessibility; }
    void SetAccessibility(AccessibilityListener* listener) { m_accessibility = listener; }
    // Whether its connection ends the host's waits itself.
    bool AccessibilityWakes() const { return m_accessibilityWakes; }
    void SetAccessibilityWakes(bool wakes) { m_accessibilityWakes = wakes; }

private:
    WindowTable m_windows;
    Dispatch m_dispatch;
    MessageQueue m_queue;
    MenuTable m_menus;
    FocusState m_focus;
    Painting m_painting;
    InputState m_input;
    host::Host& m_host;
    AccessibilityListener* m_accessibility = nullptr;
    bool m_accessibilityWakes = false;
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
