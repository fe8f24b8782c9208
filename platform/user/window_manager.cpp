// The window manager's own lifetime: tearing down what is left when the
// instance goes.
#include "platform/user/window_manager.h"

#include "platform/gdi/gdi.h"

namespace user {

void WindowManager::DestroyAllWindows() {
    // Destroying one window can destroy others (owned windows, children), so
    // take the topmost survivor each round.
    std::vector<HWND>& tops = m_windows.TopLevels();
    while (!tops.empty()) {
        HWND top = tops.front();
        if (!DestroyWindow(top)) tops.erase(tops.begin());
    }
}

WindowManager::~WindowManager() { m_painting.ReleaseAll(); }

}  // namespace user
