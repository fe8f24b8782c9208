// The window manager's own lifetime: tearing down what is left when the
// instance goes.
#include "platform/user/window_manager.h"

#include "platform/gdi/gdi.h"

namespace user {

void WindowManager::DestroyAllWindows() {
    // Destroying one window can destroy others (owned windows, children), so
    // take the topmost survivor each round.
    while (!m_topLevels.empty()) {
        HWND top = m_topLevels.front();
        if (!DestroyWindow(top)) m_topLevels.erase(m_topLevels.begin());
    }
}

WindowManager::~WindowManager() { m_painting.ReleaseAll(); }

}  // namespace user
