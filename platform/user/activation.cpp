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

// Moves activation between top-level windows, with the active window held in the manager's
// m_active. Activate is the central path: it raises the window, tells the old one it is inactive,
// records the new one, tells it, and then restores its focus. PassActivationOn picks a successor
// for the active window and falls back to DropActivation when there is none. Message handlers run
// in the middle of these steps, so state is set or checked again around them.
bool NeverActivates(const Window& window) { return IsPopup(window); }

namespace {

void Raise(WindowManager& manager, Window& window) {
    auto& tops = manager.Windows().TopLevels();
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
    manager.Focus().SetShownActive(active ? hwnd : HWND());
    Deliver(hwnd, WM_NCACTIVATE, active, 0);
}

void Deactivate(WindowManager& manager, HWND old, HWND next) {
    Window* window = manager.Find(old);
    if (!window) return;
    if (IsSelfOrDescendant(old, manager.Focus().Focused())) window->savedFocus = manager.Focus().Focused();
    ShowActivation(manager, old, false);
    Deliver(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), static_cast<LPARAM>(next.Value()));
    NotifyAccessible(AccessibleEvent::Deactivated, old);
}

void GiveFocusBack(WindowManager& manager, HWND top) {
    Window* window = manager.Find(top);
    if (!window || window->iconic || IsSelfOrDescendant(top, manager.Focus().Focused())) return;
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
    const HWND old = manager->Find(manager->Focus().Active()) ? manager->Focus().Active() : HWND();
    if (manager->Focus().InForeground()) Raise(*manager, *window);
    if (old == topLevel) {
        if (manager->Focus().InForeground() && manager->Focus().ShownActive() != topLevel)
            ShowActivation(*manager, topLevel, true);
        return old;
    }
    Deactivate(*manager, old, topLevel);
    manager->Focus().SetActive(topLevel);
    ShowActivation(*manager, topLevel, manager->Focus().InForeground());
    Deliver(topLevel, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), static_cast<LPARAM>(old.Value()));
    NotifyAccessible(AccessibleEvent::Activated, topLevel);
    if (restore == RestoreFocus::Yes && manager->Focus().Active() == topLevel) GiveFocusBack(*manager, topLevel);
    return old;
}

void PassActivationOn(HWND hwnd) {
    WindowManager* manager = Manager();
    Window* window = manager ? manager->Find(hwnd) : nullptr;
    if (!window || manager->Focus().Active() != hwnd) return;
    Window* owner = manager->Find(window->owner);
    if (owner && IsShown(*owner) && owner->lifecycle == Lifecycle::Alive && !NeverActivates(*owner)) {
        Activate(owner->handle, RestoreFocus::Yes);
        return;
    }
    for (HWND top : manager->Windows().TopLevels()) {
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
    if (!manager || manager->Focus().InForeground()) return;
    manager->Focus().SetInForeground(true);
    if (manager->Find(manager->Focus().Active())) Activate(manager->Focus().Active(), RestoreFocus::No);
}

void DropActivation(HWND hwnd) {
    WindowManager* manager = Manager();
    if (!manager || manager->Focus().Active() != hwnd) return;
    Deactivate(*manager, hwnd, nullptr);
    manager->Focus().SetActive(nullptr);
    if (IsSelfOrDescendant(hwnd, manager->Focus().Focused())) SetFocus(nullptr);
}

}  // namespace user

using namespace user;

HWND SetActiveWindow(HWND hwnd) { return Activate(hwnd, RestoreFocus::Yes); }

HWND GetActiveWindow() {
    WindowManager* manager = Manager();
    return manager && manager->Find(manager->Focus().Active()) ? manager->Focus().Active() : HWND();
}

BOOL SetForegroundWindow(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    // Activate answers the previous window, which is null on success too when none was active, so
    // the result is checked as well.
    return Activate(TopLevelOf(*window)->handle, RestoreFocus::Yes) || GetActiveWindow() == TopLevelOf(*window)->handle;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }
