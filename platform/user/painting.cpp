// Update regions: invalidation by the application and by the window manager
// itself, the visible region a DC reaches, the order of WM_PAINT, and
// presenting painted pixels to the host.
#include "platform/user/painting.h"

#include "platform/gdi/engine.h"
#include "platform/gdi/gdi.h"
#include "platform/user/tree.h"

namespace user {

namespace {

RECT Offset(RECT rect, POINT by) {
    OffsetRect(&rect, by.x, by.y);
    return rect;
}

bool HasFrame(const Window& window) {
    return window.client.left != 0 || window.client.top != 0 ||
           window.client.right != window.rect.right - window.rect.left ||
           window.client.bottom != window.rect.bottom - window.rect.top;
}

// Siblings above `window` (earlier in its parent's child list) cut it when it has WS_CLIPSIBLINGS.
void SubtractSiblingsAbove(const Window& window, gdi::Region& region) {
    const Window* parent = ParentOf(window);
    if (!parent) return;
    const POINT origin = ClientOriginInSurface(*parent);
    for (HWND sibling : parent->children) {
        if (sibling == window.handle) break;
        const Window* s = LookUp(sibling);
        if (s && s->IsVisibleFlag()) region.Subtract(Offset(s->rect, origin));
    }
}

void SubtractChildren(const Window& window, gdi::Region& region) {
    const POINT origin = ClientOriginInSurface(window);
    for (HWND child : window.children) {
        const Window* c = LookUp(child);
        if (c && c->IsVisibleFlag()) region.Subtract(Offset(c->rect, origin));
    }
}

}  // namespace

gdi::Region VisibleRegion(const Window& window, Area area) {
    if (!IsShown(window) || !IsRedrawOn(window)) return {};
    const RECT local = area == Area::Client ? ClientArea(window) : WindowArea(window);
    gdi::Region region(
        Offset(local, area == Area::Client ? ClientOriginInSurface(window) : WindowOriginInSurface(window)));
    for (const Window* current = &window; current->IsChild();) {
        const Window* parent = ParentOf(*current);
        if (!parent) break;
        region.Intersect(Offset(ClientArea(*parent), ClientOriginInSurface(*parent)));
        if (current->style & WS_CLIPSIBLINGS) SubtractSiblingsAbove(*current, region);
        current = parent;
    }
    if (window.style & WS_CLIPCHILDREN) SubtractChildren(window, region);
    const Window* top = TopLevelOf(const_cast<Window&>(window));
    if (top->surface) region.Intersect(RECT{0, 0, top->surface->Width(), top->surface->Height()});
    return region;
}

void InvalidateClientRegion(Window& window, const gdi::Region& clientRegion, Erase erase, Children children) {
    if (!IsShown(window) || !IsRedrawOn(window)) return;
    gdi::Region mine = clientRegion;
    mine.Intersect(ClientArea(window));
    if (!mine.IsEmpty()) {
        window.update.Union(mine);
        window.erasePending |= erase == Erase::Yes;
    }
    if (mine.IsEmpty() || (children == Children::UnlessClipped && (window.style & WS_CLIPCHILDREN))) return;
    for (HWND child : window.children) {
        Window* c = LookUp(child);
        if (!c || !c->IsVisibleFlag() || !mine.Intersects(c->rect)) continue;
        if (HasFrame(*c)) c->framePending = true;
        gdi::Region inChild = mine;
        inChild.Offset(-(c->rect.left + c->client.left), -(c->rect.top + c->client.top));
        InvalidateClientRegion(*c, inChild, erase, children);
    }
}

void InvalidateWhole(Window& window) {
    if (!IsShown(window) || !IsRedrawOn(window)) return;
    window.framePending = true;
    InvalidateClientRegion(window, gdi::Region(ClientArea(window)), Erase::Yes, Children::All);
}

void ExposeInParent(Window& parent, const RECT& parentClientRect) {
    InvalidateClientRegion(parent, gdi::Region(parentClientRect), Erase::Yes, Children::All);
}

void PaintFrameIfPending(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window || !window->framePending) return;
    window->framePending = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
}

bool NeedsPaint(const Window& window) {
    return (window.framePending || !window.update.IsEmpty()) && IsShown(window) && IsRedrawOn(window);
}

namespace {

// Windows paint in tree order, a window before its children. A hidden window
// or one with drawing off keeps its whole subtree from painting, so the walk
// leaves that subtree out instead of asking each window about its ancestors.
HWND FirstNeedingPaint(const Window& window, HWND filter, bool inFilter) {
    if (!window.IsVisibleFlag() || !window.redraw) return nullptr;
    inFilter = inFilter || window.handle == filter;
    if (inFilter && (window.framePending || !window.update.IsEmpty())) return window.handle;
    for (HWND child : window.children) {
        const Window* c = LookUp(child);
        if (HWND found = c ? FirstNeedingPaint(*c, filter, inFilter) : HWND()) return found;
    }
    return nullptr;
}

}  // namespace

HWND NextWindowToPaint(const WindowManager& manager, HWND filter) {
    for (HWND top : manager.Windows().TopLevels()) {
        const Window* window = manager.Find(top);
        if (HWND found = window ? FirstNeedingPaint(*window, filter, !filter) : HWND()) return found;
    }
    return nullptr;
}

void PresentSurface(WindowManager& manager, Window& topLevel) {
    // A window never shown has no host surface yet; what it drew waits for its showing.
    if (!topLevel.hostSurface || topLevel.surface->Dirty().IsEmpty()) return;
    for (const RECT& rect : topLevel.surface->Dirty().Rects()) {
        manager.Host().Present(topLevel.hostSurface, *topLevel.surface, rect);
    }
    topLevel.surface->ClearDirty();
}

void PresentSurfaces(WindowManager& manager) {
    for (HWND top : manager.Windows().TopLevels()) {
        if (Window* window = manager.Find(top)) PresentSurface(manager, *window);
    }
}

}  // namespace user

using namespace user;

namespace {

// A stale region handle invalidates nothing.
gdi::Region CopyOfRegion(HRGN region) {
    const gdi::Region* held = gdi::RegionOfHandle(region);
    return held ? *held : gdi::Region();
}

void Validate(Window& window, const gdi::Region* area) {
    if (!area) {
        window.update.Clear();
        window.erasePending = false;
        return;
    }
    window.update.Subtract(*area);
    if (window.update.IsEmpty()) window.erasePending = false;
}

void PaintNow(HWND hwnd) {
    PaintFrameIfPending(hwnd);
    SendMessageA(hwnd, WM_PAINT, 0, 0);
    // A procedure that does not validate is not asked again and again.
    if (Window* window = LookUp(hwnd)) {
        Validate(*window, nullptr);
        window->framePending = false;
    }
}

// Parents paint before their children: an ancestor without WS_CLIPCHILDREN
// whose pending paint reaches over the window would cover what the window
// paints now, so it paints first, the outermost one first.
void PaintAncestorsDrawingOver(const Window& window) {
    std::vector<HWND> first;
    for (const Window* branch = &window; branch->IsChild();) {
        const Window* parent = ParentOf(*branch);
        if (!parent) break;
        if (!(parent->style & WS_CLIPCHILDREN) && NeedsPaint(*parent) && parent->update.Intersects(branch->rect)) {
            first.push_back(parent->handle);
        }
        branch = parent;
    }
    for (auto it = first.rbegin(); it != first.rend(); ++it) {
        const Window* ancestor = LookUp(*it);
        if (ancestor && NeedsPaint(*ancestor)) PaintNow(*it);
    }
}

}  // namespace

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    const gdi::Region region(rect ? *rect : ClientArea(*window));
    InvalidateClientRegion(*window, region, erase ? Erase::Yes : Erase::No, Children::UnlessClipped);
    return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    const gdi::Region area = region ? CopyOfRegion(region) : gdi::Region(ClientArea(*window));
    InvalidateClientRegion(*window, area, erase ? Erase::Yes : Erase::No, Children::UnlessClipped);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    if (!rect) {
        Validate(*window, nullptr);
        return TRUE;
    }
    const gdi::Region area(*rect);
    Validate(*window, &area);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    if (rect) *rect = window->update.Bounds();
    if (erase && window->erasePending && !window->update.IsEmpty()) {
        // Erasing now is what a caller asking for it expects before it draws.
        HDC dc = GetDC(hwnd);
        window->erasePending = false;
        SendMessageA(hwnd, WM_ERASEBKGND, static_cast<WPARAM>(dc.Value()), 0);
        ReleaseDC(hwnd, dc);
    }
    window = LookUp(hwnd);
    return window && !window->update.IsEmpty() ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    PaintAncestorsDrawingOver(*window);
    if (!(window = LookUp(hwnd))) return FALSE;
    for (HWND each : SubtreeOf(*window)) {
        Window* w = LookUp(each);
        if (w && NeedsPaint(*w)) PaintNow(each);
    }
    // A synchronous repaint is on the screen when the call returns, not at
    // the queue's next idle turn.
    if ((window = LookUp(hwnd))) PresentSurface(*Manager(), *TopLevelOf(*window));
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    if (flags & RDW_INVALIDATE) {
        const gdi::Region area = region ? CopyOfRegion(region) : gdi::Region(rect ? *rect : ClientArea(*window));
        const Children children = (flags & RDW_ALLCHILDREN) ? Children::All : Children::UnlessClipped;
        InvalidateClientRegion(*window, area, (flags & RDW_ERASE) ? Erase::Yes : Erase::No, children);
        if ((flags & RDW_FRAME) && IsShown(*window) && IsRedrawOn(*window)) window->framePending = true;
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateWindow(hwnd);
    return TRUE;
}
