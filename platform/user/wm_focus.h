// The window manager's focus and activation part: the keyboard focus, the
// active window and whether the program holds the foreground, the mouse
// capture, and the running mouse-leave request. Private to platform/user;
// the rules that move them (focus.cpp, activation.cpp, capture.cpp,
// mouse_leave.cpp) send the messages, this part only keeps where they stand.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/user/user.h"

namespace user {

// A TrackMouseEvent(TME_LEAVE) request that runs.
struct LeaveTracking {
    HWND hwnd;
    bool nonClient = false;  // WM_NCMOUSELEAVE when the pointer leaves the non-client area.
};

class FocusState {
public:
    HWND Focused() const { return m_focus; }
    void SetFocused(HWND hwnd) { m_focus = hwnd; }

    // Every focus change takes a number: a change that sees a later one
    // begin while it tells the old window (WM_KILLFOCUS) stops there.
    std::uint64_t BeginChange() { return ++m_generation; }
    bool IsLatestChange(std::uint64_t change) const { return change == m_generation; }
    // The window being told WM_KILLFOCUS right now, which a nested change
    // does not tell again.
    HWND Leaving() const { return m_leaving; }
    void SetLeaving(HWND hwnd) { m_leaving = hwnd; }

    HWND Active() const { return m_active; }
    void SetActive(HWND hwnd) { m_active = hwnd; }
    // The window WM_NCACTIVATE last told to look active, while it does.
    HWND ShownActive() const { return m_shownActive; }
    void SetShownActive(HWND hwnd) { m_shownActive = hwnd; }
    // False from the moment the user takes the keyboard from the program's
    // active window to another program's, until one of the program's windows
    // gets it back: the foreground is the user's, so meanwhile activation
    // stays within the program and never raises a window.
    bool InForeground() const { return m_inForeground; }
    void SetInForeground(bool inForeground) { m_inForeground = inForeground; }

    HWND Capture() const { return m_capture; }
    void SetCapture(HWND hwnd) { m_capture = hwnd; }

    std::optional<LeaveTracking>& Tracking() { return m_tracking; }

    // A window that goes holds none of these any more.
    void Forget(HWND hwnd) {
        if (m_focus == hwnd) m_focus = nullptr;
        if (m_capture == hwnd) m_capture = nullptr;
        if (m_active == hwnd) m_active = nullptr;
    }

private:
    HWND m_focus;
    std::uint64_t m_generation = 0;
    HWND m_leaving;
    HWND m_active;
    HWND m_shownActive;
    bool m_inForeground = true;
    HWND m_capture;
    std::optional<LeaveTracking> m_tracking;
};

}  // namespace user
