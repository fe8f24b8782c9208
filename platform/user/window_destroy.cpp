// Destroying a window: owned windows first, then hiding it (so the focus
// leaves only once it is invisible), capture and activation leaving it,
// WM_DESTROY parent before children, WM_NCDESTROY children first.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/caret.h"
#include "platform/user/focus.h"
#include "platform/user/procedure_chain.h"
#include "platform/user/timers.h"
#include "platform/user/tree.h"

using namespace user;

namespace {

// Takes a window apart in two passes: SendDestroy announces the end from the top down, then Free
// walks from the bottom up, cleans up after each window and removes its record. The lifecycle mark
// set at the start makes a nested DestroyWindow on the same window return FALSE. Messages sent
// along the way can run code that destroys windows or changes the lists, so handles are looked up
// again and the lists are copied before they are walked.
void DestroyOwnedWindows(WindowManager& manager, HWND owner) {
    std::vector<HWND> owned;
    for (HWND top : manager.Windows().TopLevels()) {
        Window* window = manager.Find(top);
        if (window && window->owner == owner) owned.push_back(top);
    }
    for (HWND hwnd : owned) DestroyWindow(hwnd);
}

// The caller must have just looked hwnd up, since the first line uses the record without a check.
void LetGoOf(WindowManager& manager, HWND hwnd) {
    if (IsShown(*manager.Find(hwnd)))
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    MoveFocusOutOf(hwnd);
    if (IsSelfOrDescendant(hwnd, manager.Focus().Capture())) ReleaseCapture();
    if (manager.Focus().Active() == hwnd) PassActivationOn(hwnd);
}

void SendDestroy(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window) return;
    window->lifecycle = Lifecycle::Destroying;
    Deliver(hwnd, WM_DESTROY, 0, 0);
    window = LookUp(hwnd);
    if (!window) return;
    const std::vector<HWND> children = window->children;
    for (HWND child : children) SendDestroy(child);
}

// AddWindow puts a window whose parent cannot be found among the top-level windows, so the same
// test picks the list here.
void Unlink(WindowManager& manager, Window& window) {
    std::vector<HWND>& list = window.IsChild() && manager.Find(window.parent) ? manager.Find(window.parent)->children
                                                                              : manager.Windows().TopLevels();
    // A handle is listed once; a parent frees its children from the front, so
    // the search ends at once there.
    if (auto at = std::find(list.begin(), list.end(), window.handle); at != list.end()) list.erase(at);
}

void ReleaseSurface(WindowManager& manager, Window& window) {
    manager.Paint().ReleaseOn(window.handle);
    if (window.hostSurface) manager.Host().DestroySurface(window.hostSurface);
    window.hostSurface = 0;
    window.surface.reset();
}

void Free(WindowManager& manager, HWND hwnd) {
    Window* window = manager.Find(hwnd);
    if (!window) return;
    // Children go first, while Unlink can still find their parent's list. Each one freed shrinks
    // that list, hence the copy.
    const std::vector<HWND> children = window->children;
    for (HWND child : children) Free(manager, child);
    Deliver(hwnd, WM_NCDESTROY, 0, 0);
    window = manager.Find(hwnd);
    if (!window) return;
    KillTimersOf(hwnd);
    if (manager.Paint().Caret().hwnd == hwnd) DestroyCaret();
    manager.Focus().Forget(hwnd);
    manager.Queue().Forget(hwnd);
    Unlink(manager, *window);
    ReleaseSurface(manager, *window);
    manager.Menus().Remove(window->windowMenu);
    EndDeliveriesTo(manager, *window);
    // Comes last, because the steps above still read the record, which the table owns.
    manager.Windows().Remove(hwnd);
}

}  // namespace

BOOL DestroyWindow(HWND hwnd) {
    WindowManager* manager = Manager();
    Window* window = LookUp(hwnd);
    if (!window || window->lifecycle == Lifecycle::Destroying) return FALSE;
    window->lifecycle = Lifecycle::Destroying;
    // Place names only top-level windows as owners, so a child has no owned windows to look for.
    if (!window->IsChild()) DestroyOwnedWindows(*manager, hwnd);
    if (!LookUp(hwnd)) return TRUE;
    LetGoOf(*manager, hwnd);
    if (!LookUp(hwnd)) return TRUE;
    SendDestroy(hwnd);
    Free(*manager, hwnd);
    return TRUE;
}
