// Placing windows: SetWindowPos (move, size, Z order, show and hide, frame
// changes) with what each change invalidates, ShowWindow, MoveWindow, and
// minimising and restoring top-level windows.
#include <algorithm>

#include "platform/user/accessible.h"
#include "platform/user/focus.h"
#include "platform/user/nonclient.h"
#include "platform/user/painting.h"
#include "platform/user/popup.h"
#include "platform/user/procedure_chain.h"
#include "platform/user/tree.h"

using namespace user;

namespace {

// Carries changes of place, size, order and visibility through SetWindowPos, which moving,
// showing, hiding, minimising and restoring all rely on. WM_WINDOWPOSCHANGING lets the window edit
// the request, and a size its surface refuses ends the call early. Then come the Z order, the
// rectangles, the visible style, the host and the repainting, and at the end focus, activation and
// WM_WINDOWPOSCHANGED. A Change keeps the state from before, so that later steps can tell what
// differs. Delivered messages may destroy the window, so the handle is looked up again after them.
std::vector<HWND>& SiblingList(WindowManager& manager, Window& window) {
    Window* parent = window.IsChild() ? ParentOf(window) : nullptr;
    return parent ? parent->children : manager.Windows().TopLevels();
}

// The first place below the top-most windows, where ordinary top-level windows start.
std::vector<HWND>::iterator FirstOrdinary(WindowManager& manager, std::vector<HWND>& list) {
    // Answers the end of the list when it holds no ordinary window.
    return std::find_if(list.begin(), list.end(), [&](HWND h) {
        Window* w = manager.Find(h);
        return w && !(w->exStyle & WS_EX_TOPMOST);
    });
}

// Answers true when the window moved in the Z order.
bool Reorder(WindowManager& manager, Window& window, HWND after) {
    std::vector<HWND>& list = SiblingList(manager, window);
    // Only this window moves, so the order changed exactly when its place did.
    const auto place = std::find(list.begin(), list.end(), window.handle);
    // An unlisted window counts as place -1. The new place is measured with the window taken out,
    // which gives its final index: among children A, B, C, putting C after B gives 2 and 2, no
    // change, while putting it on top gives 0, a change.
    const std::ptrdiff_t placeBefore = place == list.end() ? -1 : place - list.begin();
    list.erase(std::remove(list.begin(), list.end(), window.handle), list.end());
    const bool topLevel = !window.IsChild();
    if (after == HWND_TOPMOST && topLevel) window.exStyle |= WS_EX_TOPMOST;
    if (after == HWND_NOTOPMOST && topLevel) window.exStyle &= ~WS_EX_TOPMOST;
    auto at = list.begin();
    if (after == HWND_BOTTOM) {
        at = list.end();
    } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        // An ordinary top-level window stops below the top-most ones: in T, A, B with T top-most,
        // raising B gives T, B, A.
        at = topLevel && !(window.exStyle & WS_EX_TOPMOST) ? FirstOrdinary(manager, list) : list.begin();
    } else {
        auto found = std::find(list.begin(), list.end(), after);
        // A handle that is not among the siblings puts the window first.
        at = found == list.end() ? list.begin() : found + 1;
    }
    // The first ordinary place counts as the front too, so the host also raises a window that has
    // only top-most ones above it. Both this and the index are taken before the insertion, which
    // invalidates the iterator.
    const bool toFront = at == list.begin() || (topLevel && at == FirstOrdinary(manager, list));
    const std::ptrdiff_t placeAfter = at - list.begin();
    list.insert(at, window.handle);
    if (topLevel && toFront && window.hostSurface) manager.Host().RaiseSurface(window.hostSurface);
    return placeAfter != placeBefore;
}

void SyncHost(WindowManager& manager, Window& window, bool geometryChanged, bool sized, bool visibilityChanged) {
    if (window.IsChild() || !window.surface) return;
    const RECT& r = window.rect;
    if (!window.hostSurface) {
        if (!window.IsVisibleFlag()) return;  // The host learns of it when it is first shown.
        // The rectangle and the visible style are already the new ones here, so a surface just
        // attached gets no separate bounds call.
        AttachHostSurface(manager, window);
        geometryChanged = false;
    }
    // Where the desktop keeps the window elsewhere, the window follows it
    // before any input already taken, whose points are the screen's.
    if (geometryChanged) {
        if (const std::optional<POINT> kept = manager.Host().SetSurfaceBounds(window.hostSurface, r))
            manager.Queue().Raw().push_front({host::MoveEvent{window.hostSurface, *kept}, manager.Host().NowMs()});
    }
    if (sized || visibilityChanged) manager.Host().SetSurfaceDragArea(window.hostSurface, CaptionDragArea(window));
    if (visibilityChanged) manager.Host().ShowSurface(window.hostSurface, window.IsVisibleFlag());
    if (sized || visibilityChanged)
        window.surface->MarkDirty({0, 0, window.surface->Width(), window.surface->Height()});
}

// Only a child uncovers part of a parent. A child moved from 0..100 to 30..130 on the same rows
// exposes the strip 0..30; one that was hidden exposes its whole old rectangle.
void ExposeUncovered(Window& window, const RECT& oldRect, bool nowShown) {
    Window* parent = window.IsChild() ? ParentOf(window) : nullptr;
    if (!parent) return;
    gdi::Region uncovered(oldRect);
    if (nowShown) uncovered.Subtract(window.rect);
    for (const RECT& rect : uncovered.Rects()) ExposeInParent(*parent, rect);
}

// SetWindowPos fills in the old state and zChanged; ApplyGeometry fills in moved and sized.
struct Change {
    RECT oldRect;
    bool wasShown = false;
    bool moved = false;
    bool sized = false;
    bool zChanged = false;
};

void Repaint(Window& window, const Change& change, UINT flags) {
    const bool nowShown = IsShown(window);
    if (flags & SWP_NOREDRAW) {
        // A window that appears never keeps an undrawn frame.
        if (nowShown && !change.wasShown) window.framePending = true;
        return;
    }
    const bool changed = change.moved || change.sized || change.zChanged || (flags & SWP_FRAMECHANGED);
    if (nowShown && (!change.wasShown || changed)) InvalidateWhole(window);
    // A window that was not shown covered nothing, so it has nothing to expose.
    if (change.wasShown && (!nowShown || change.moved || change.sized))
        ExposeUncovered(window, change.oldRect, nowShown);
}

// Works out the wanted rectangle without storing it, so that SurfaceTakes can test it first. The
// current values stand in for what the flags hold still: with SWP_NOMOVE, a window at 10, 20 asked
// to be 300 by 200 keeps its corner at 10, 20.
RECT NextRect(const Window& window, const WINDOWPOS& pos) {
    const RECT& now = window.rect;
    const bool move = !(pos.flags & SWP_NOMOVE), size = !(pos.flags & SWP_NOSIZE);
    return WindowRectAt(move ? pos.x : now.left, move ? pos.y : now.top, size ? pos.cx : now.right - now.left,
                        size ? pos.cy : now.bottom - now.top);
}

// A top-level window keeps its pixels in its surface: a size the surface
// cannot have (too large, or no memory for it) is refused.
bool SurfaceTakes(Window& window, const RECT& next) {
    if (window.IsChild() || !window.surface) return true;
    // At least one pixel each way, as in SurfaceFor, so a window of no width or height still has a
    // surface.
    const int width = std::max<LONG>(1, next.right - next.left), height = std::max<LONG>(1, next.bottom - next.top);
    if (width == window.surface->Width() && height == window.surface->Height()) return true;
    return window.surface->Resize(width, height);
}

void ApplyGeometry(WindowManager& manager, HWND hwnd, WINDOWPOS& pos, Change& change) {
    Window* window = manager.Find(hwnd);
    const RECT next = NextRect(*window, pos);
    change.moved = next.left != window->rect.left || next.top != window->rect.top;
    change.sized = (next.right - next.left) != (window->rect.right - window->rect.left) ||
                   (next.bottom - next.top) != (window->rect.bottom - window->rect.top);
    // A request that changes nothing is marked so: asking for the current corner sets SWP_NOMOVE,
    // and WM_WINDOWPOSCHANGED then carries that flag.
    if (!change.moved) pos.flags |= SWP_NOMOVE;
    if (!change.sized) pos.flags |= SWP_NOSIZE;
    window->rect = next;
    if (change.moved || change.sized || (pos.flags & SWP_FRAMECHANGED)) RecomputeClientRect(hwnd);
}

// The focus leaves a window that went out of sight; a top-level window
// shown or raised without SWP_NOACTIVATE becomes active.
void FollowVisibility(HWND hwnd, bool wasShown, UINT flags) {
    Window* window = LookUp(hwnd);
    if (!window) return;
    const bool nowShown = IsShown(*window);
    if (wasShown != nowShown) NotifyAccessible(nowShown ? AccessibleEvent::Shown : AccessibleEvent::Hidden, hwnd);
    if (wasShown && !nowShown) {
        MoveFocusOutOf(hwnd);
        if (!window->IsChild()) PassActivationOn(hwnd);
    }
    // Restore passes SWP_NOZORDER without SWP_SHOWWINDOW, so its SetWindowPos does not activate;
    // the Show that follows it does.
    const bool activate = !(flags & SWP_NOACTIVATE) && ((flags & SWP_SHOWWINDOW) || !(flags & SWP_NOZORDER));
    if ((window = LookUp(hwnd)) && !window->IsChild() && nowShown && activate) Activate(hwnd, RestoreFocus::Yes);
}

void ReportChanged(HWND hwnd, WINDOWPOS& pos) {
    Window* window = LookUp(hwnd);
    if (!window) return;
    // Callers that keep the place pass zeros, so the real rectangle is written in before the
    // message goes out.
    pos.x = window->rect.left;
    pos.y = window->rect.top;
    pos.cx = window->rect.right - window->rect.left;
    pos.cy = window->rect.bottom - window->rect.top;
    Deliver(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

}  // namespace

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    WindowManager* manager = Manager();
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    // The steps below read pos and not the parameters, because the handler of WM_WINDOWPOSCHANGING
    // may change it.
    WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
    Deliver(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(window = LookUp(hwnd))) return FALSE;
    // Tested ahead of the other steps, so a refusal leaves the order, the rectangle and the styles
    // as they were.
    if (!SurfaceTakes(*window, NextRect(*window, pos))) return FALSE;

    Change change;
    change.oldRect = window->rect;
    change.wasShown = IsShown(*window);
    // The window's own flag decides what the host is told; IsShown decides painting and focus.
    const bool wasVisible = window->IsVisibleFlag();
    if (!(pos.flags & SWP_NOZORDER)) change.zChanged = Reorder(*manager, *window, pos.hwndInsertAfter);
    // The added flag makes ApplyGeometry recompute the client area even when neither place nor
    // size changed, and counts as a change in Repaint.
    if (FrameStylesChanged(*window)) pos.flags |= SWP_FRAMECHANGED;
    ApplyGeometry(*manager, hwnd, pos, change);
    if (!(window = LookUp(hwnd))) return FALSE;
    if (pos.flags & SWP_SHOWWINDOW) window->style |= WS_VISIBLE;
    // Hiding comes second and so wins when both flags are set.
    if (pos.flags & SWP_HIDEWINDOW) window->style &= ~WS_VISIBLE;
    SyncHost(*manager, *window, change.moved || change.sized, change.sized, wasVisible != window->IsVisibleFlag());
    Repaint(*window, change, pos.flags);

    FollowVisibility(hwnd, change.wasShown, pos.flags);
    ReportChanged(hwnd, pos);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

namespace {

// With these flags the zeros that Show and Hide pass for place and size are ignored.
inline constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;

// The window must exist, so ShowWindow checks it again after Minimize or Restore, whose messages
// can end it. A window already visible gets no WM_SHOWWINDOW and is at most activated.
void Show(HWND hwnd, bool activate) {
    Window* window = LookUp(hwnd);
    if (!window->IsVisibleFlag()) {
        Deliver(hwnd, WM_SHOWWINDOW, TRUE, 0);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, kKeepPlace | SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE));
    } else if (activate && !window->IsChild()) {
        Activate(hwnd, RestoreFocus::Yes);
    }
}

void Hide(HWND hwnd) {
    Deliver(hwnd, WM_SHOWWINDOW, FALSE, 0);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, kKeepPlace | SWP_HIDEWINDOW | SWP_NOACTIVATE);
}

// A minimised top-level window shrinks to its icon: SM_CXICON by SM_CYICON
// at its own place, no frame, the icon area as its client area.
// A window manager iconifies the window as well, and lists it so on its task
// bar, from which it restores it.
void TellDesktopMinimized(const Window& window, bool minimized) {
    WindowManager* manager = Manager();
    if (manager && window.hostSurface) manager->Host().SetSurfaceMinimized(window.hostSurface, minimized);
}

void Minimize(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (window->IsChild() || window->iconic) return;
    // Saved before the icon's size replaces it. The iconic test above keeps a second call from
    // overwriting it with the icon's rectangle.
    window->restoredRect = window->rect;
    window->iconic = true;
    window->style |= WS_MINIMIZE;
    SetWindowPos(hwnd, nullptr, window->rect.left, window->rect.top, GetSystemMetrics(SM_CXICON),
                 GetSystemMetrics(SM_CYICON), SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if ((window = LookUp(hwnd))) {
        TellDesktopMinimized(*window, true);
        // Minimising does not touch the visible style, so FollowVisibility sees no window going
        // out of sight, and focus and activation have to be moved here.
        MoveFocusOutOf(hwnd);
        PassActivationOn(hwnd);
    }
}

void Restore(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window->iconic) return;
    // Cleared before SetWindowPos, whose SWP_FRAMECHANGED has the client area recomputed for a
    // window that is no longer an icon.
    window->iconic = false;
    window->style &= ~WS_MINIMIZE;
    const RECT r = window->restoredRect;
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_FRAMECHANGED);
    if ((window = LookUp(hwnd))) TellDesktopMinimized(*window, false);
}

}  // namespace

// Answers whether the window was visible before.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    // Read first, since the command may change it.
    const BOOL wasVisible = window->IsVisibleFlag() ? TRUE : FALSE;
    switch (command) {
        case SW_HIDE:
            if (wasVisible) Hide(hwnd);
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            Minimize(hwnd);
            if (IsWindow(hwnd)) Show(hwnd, false);
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            Restore(hwnd);
            if (IsWindow(hwnd)) Show(hwnd, true);
            break;
        case SW_SHOWNA:
        case SW_SHOWNOACTIVATE:
            Show(hwnd, false);
            break;
        // SW_SHOW lands here, as does any command not named above.
        default:
            Show(hwnd, true);
            break;
    }
    return wasVisible;
}
