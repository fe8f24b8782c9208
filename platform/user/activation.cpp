// Activation of top-level windows: WM_NCACTIVATE and WM_ACTIVATE to the old
// and the new active window, the focused control saved on deactivation and
// given back on activation, and the Z order that follows, which only the
// program in the foreground changes. A caption is drawn active only while
// the program is in the foreground: a window the program activates while
// another program is in front (an edit ending on its loss of the keyboard
// hands the focus back to its list) is its active window all the same, but
// looks active only once the user comes back.
#include <algorithm>

#include "platform/user/accessible.h"
#include "platform/user/focus.h"
#include "platform/user/popup.h"
#include "platform/user/procedure_chain.h"
#include "platform/user/tree.h"

namespace user {

bool NeverActivates(const Window& window) { return IsPopup(window); }

namespace {

void Raise(WindowManager& manager, Window& window) {
    auto& tops = manager.m_topLevels;
    tops.erase(std::remove(tops.begin(), tops.end(), window.handle), tops.end());
    auto at = tops.begin();
    if (!(window.exStyle & WS_EX_TOPMOST)) {
        at = std::find_if(tops.begin(), tops.end(), [&](HWND h) {
            Window* w = manager.Find(h);
            return w && !(w->exStyle & WS_EX_TOPMOST);
        });
    }
    tops.insert(at, window.handle);
    if (window.hostSurface) manager.Host().RaiseSurface(window.hostSurface);
}

// WM_NCACTIVATE with whether the window is to look active.
void ShowActivation(WindowManager& manager, HWND hwnd, bool active) {
    manager.m_shownActive = active ? hwnd : HWND();
    Deliver(hwnd, WM_NCACTIVATE, active, 0);
}

void Deactivate(WindowManager& manager, HWND old, HWND next) {
    Window* window = manager.Find(old);
    if (!window) return;
    if (IsSelfOrDescendant(old, manager.m_focus)) window->savedFocus = manager.m_focus;
    ShowActivation(manager, old, false);
    Deliver(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), static_cast<LPARAM>(next.Value()));
    NotifyAccessible(AccessibleEvent::Deactivated, old);
}

void GiveFocusBack(WindowManager& manager, HWND top) {
    Window* window = manager.Find(top);
    if (!window || window->iconic || IsSelfOrDescendant(top, manager.m_focus)) return;
    Window* saved = manager.Find(window->savedFocus);
    const bool usable =
        saved && IsSelfOrDescendant(top, saved->handle) && IsShown(*saved) && IsWindowEnabled(saved->handle);
    SetFocus(usable ? saved->handle : top);
}

}  // namespace

HWND Activate(HWND topLevel, RestoreFocus restore) {
    WindowManager* manager = Manager();
    Window* window = manager ? manager->Find(topLevel) : nullptr;
    if (!window || window->IsChild() || NeverActivates(*window)) return nullptr;
    const HWND old = manager->Find(manager->m_active) ? manager->m_active : HWND();
    if (manager->m_inForeground) Raise(*manager, *window);
    if (old == topLevel) {
        if (manager->m_inForeground && manager->m_shownActive != topLevel) ShowActivation(*manager, topLevel, true);
        return old;
    }
    Deactivate(*manager, old, topLevel);
    manager->m_active = topLevel;
    ShowActivation(*manager, topLevel, manager->m_inForeground);
    Deliver(topLevel, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), static_cast<LPARAM>(old.Value()));
    NotifyAccessible(AccessibleEvent::Activated, topLevel);
    if (restore == RestoreFocus::Yes && manager->m_active == topLevel) GiveFocusBack(*manager, topLevel);
    return old;
}

void PassActivationOn(HWND hwnd) {
    WindowManager* manager = Manager();
    Window* window = manager ? manager->Find(hwnd) : nullptr;
    if (!window || manager->m_active != hwnd) return;
    Window* owner = manager->Find(window->owner);
    if (owner && IsShown(*owner) && owner->lifecycle == Lifecycle::Alive && !NeverActivates(*owner)) {
        Activate(owner->handle, RestoreFocus::Yes);
        return;
    }
    for (HWND top : manager->m_topLevels) {
        Window* other = manager->Find(top);
        if (top != hwnd && other && IsShown(*other) && other->lifecycle == Lifecycle::Alive &&
            !NeverActivates(*other)) {
            Activate(top, RestoreFocus::Yes);
            return;
        }
    }
    DropActivation(hwnd);
}

void ReturnToForeground() {
    WindowManager* manager = Manager();
    if (!manager || manager->m_inForeground) return;
    manager->m_inForeground = true;
    if (manager->Find(manager->m_active)) Activate(manager->m_active, RestoreFocus::No);
}

void DropActivation(HWND hwnd) {
    WindowManager* manager = Manager();
    if (!manager || manager->m_active != hwnd) return;
    Deactivate(*manager, hwnd, nullptr);
    manager->m_active = nullptr;
    if (IsSelfOrDescendant(hwnd, manager->m_focus)) SetFocus(nullptr);
}

}  // namespace user

using namespace user;

HWND SetActiveWindow(HWND hwnd) { return Activate(hwnd, RestoreFocus::Yes); }

HWND GetActiveWindow() {
    WindowManager* manager = Manager();
    return manager && manager->Find(manager->m_active) ? manager->m_active : HWND();
}

BOOL SetForegroundWindow(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    return Activate(TopLevelOf(*window)->handle, RestoreFocus::Yes) || GetActiveWindow() == TopLevelOf(*window)->handle;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }
