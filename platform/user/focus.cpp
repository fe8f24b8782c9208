// The keyboard focus. SetFocus tells the old window (WM_KILLFOCUS with the
// new one), moves the focus, then tells the new one (WM_SETFOCUS with the
// old). A move made while the old window is being told wins: the outer move
// then sends nothing more, and the old window is not told twice.
#include "platform/user/focus.h"

#include "platform/user/accessible.h"

#include "platform/user/procedure_chain.h"
#include "platform/user/tree.h"

namespace user {

void MoveFocusOutOf(HWND hwnd) {
    WindowManager* manager = Manager();
    if (!manager || !IsSelfOrDescendant(hwnd, manager->Focus().Focused())) return;
    Window* window = manager->Find(hwnd);
    for (Window* ancestor = window && window->IsChild() ? ParentOf(*window) : nullptr; ancestor;
         ancestor = ancestor->IsChild() ? ParentOf(*ancestor) : nullptr) {
        if (IsShown(*ancestor)) {
            SetFocus(ancestor->handle);
            return;
        }
    }
    SetFocus(nullptr);
}

}  // namespace user

using namespace user;

namespace {

bool CanTakeFocus(Window& window) {
    return !NeverActivates(*TopLevelOf(window)) && window.lifecycle == Lifecycle::Alive;
}

}  // namespace

HWND SetFocus(HWND hwnd) {
    WindowManager* manager = Manager();
    if (!manager) return nullptr;
    Window* target = manager->Find(hwnd);
    if (hwnd && (!target || !CanTakeFocus(*target))) return nullptr;
    const HWND old = manager->Find(manager->Focus().Focused()) ? manager->Focus().Focused() : HWND();
    if (old == hwnd) return old;
    if (target) {
        HWND top = TopLevelOf(*target)->handle;
        if (manager->Focus().Active() != top) Activate(top, RestoreFocus::No);
        if (!manager->Find(hwnd)) return nullptr;
    }
    FocusState& focus = manager->Focus();
    const std::uint64_t change = focus.BeginChange();
    if (old && old != focus.Leaving()) {
        const HWND outerLeaving = focus.Leaving();
        focus.SetLeaving(old);
        Deliver(old, WM_KILLFOCUS, static_cast<WPARAM>(hwnd.Value()), 0);
        focus.SetLeaving(outerLeaving);
        if (!focus.IsLatestChange(change)) return old;
    }
    focus.SetFocused(manager->Find(hwnd) ? hwnd : HWND());
    if (focus.Focused()) {
        Deliver(hwnd, WM_SETFOCUS, static_cast<WPARAM>(old.Value()), 0);
        if (focus.Focused() == hwnd) NotifyAccessible(AccessibleEvent::Focused, hwnd);
    }
    return old;
}

HWND GetFocus() {
    WindowManager* manager = Manager();
    return manager && manager->Find(manager->Focus().Focused()) ? manager->Focus().Focused() : HWND();
}
