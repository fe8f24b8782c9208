// Device contexts on windows: BeginPaint / EndPaint, GetDC, GetWindowDC and
// ReleaseDC over the top-level surface, and ScrollWindow.
#include <algorithm>

#include "platform/gdi/engine.h"
#include "platform/gdi/gdi.h"
#include "platform/user/caret.h"
#include "platform/user/painting.h"
#include "platform/user/tree.h"

using namespace user;

namespace {

// Windows draw on the surface of their top-level window; the origin shifts the drawing to the
// window's place there, and `visible` is in surface coordinates. The DC is recorded under the
// top-level handle, even for a child.
HDC HandOut(WindowManager& manager, Window& window, Area area, const gdi::Region& visible) {
    Window* top = TopLevelOf(window);
    const POINT origin = area == Area::Client ? ClientOriginInSurface(window) : WindowOriginInSurface(window);
    HDC dc = gdi::CreateSurfaceDC(*top->surface, origin, visible);
    if (dc) manager.Paint().HandedOut(top->handle, dc);
    return dc;
}

// Serves a null window handle. The visible region is empty, so drawing through this DC changes no
// pixels.
HDC ScratchDC(WindowManager& manager) {
    HDC dc = gdi::CreateSurfaceDC(manager.Paint().Scratch(), {0, 0}, gdi::Region());
    if (dc) manager.Paint().HandedOut(HWND(), dc);
    return dc;
}

HDC WindowDC(HWND hwnd, Area area) {
    WindowManager* manager = Manager();
    if (!manager) return nullptr;
    if (!hwnd) return ScratchDC(*manager);
    Window* window = manager->Find(hwnd);
    if (!window) return nullptr;
    return HandOut(*manager, *window, area, VisibleRegion(*window, area));
}

// Scrolling the whole client area carries the children along.
void MoveChildrenWithTheContent(HWND hwnd, int dx, int dy) {
    Window* window = LookUp(hwnd);
    if (!window) return;
    // Moving a child can send messages that change the list or destroy windows, so the loop runs
    // over a copy and looks up each handle again.
    const std::vector<HWND> children = window->children;
    for (HWND child : children) {
        Window* c = LookUp(child);
        if (!c) continue;
        SetWindowPos(child, nullptr, c->rect.left + dx, c->rect.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        if ((c = LookUp(child))) InvalidateWhole(*c);
    }
}

}  // namespace

HDC GetDC(HWND hwnd) { return WindowDC(hwnd, Area::Client); }
HDC GetWindowDC(HWND hwnd) { return WindowDC(hwnd, Area::Whole); }

// The DC alone identifies what to release; the window handle is ignored.
int ReleaseDC(HWND, HDC dc) {
    WindowManager* manager = Manager();
    if (!manager || !dc) return 0;
    return manager->Paint().Release(dc) ? 1 : 0;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    WindowManager* manager = Manager();
    Window* window = LookUp(hwnd);
    if (!window || !paint) return nullptr;
    HideCaretForPaint(hwnd);
    PaintFrameIfPending(hwnd);
    if (!(window = LookUp(hwnd))) return nullptr;
    // The update region and erase flag are taken before the erase message is sent, so anything
    // invalidated during painting collects in a fresh region and brings another paint.
    gdi::Region update = std::move(window->update);
    window->update = gdi::Region();
    const bool erase = window->erasePending;
    window->erasePending = false;

    gdi::Region visible = VisibleRegion(*window, Area::Client);
    // The clip needs surface coordinates, while rcPaint stays in client ones. With the client at
    // 10,30, an update of {0,0,50,20} clips to {10,30,60,50}.
    gdi::Region clip = update;
    const POINT origin = ClientOriginInSurface(*window);
    clip.Offset(origin.x, origin.y);
    visible.Intersect(clip);
    HDC dc = HandOut(*manager, *window, Area::Client, visible);
    paint->hdc = dc;
    paint->rcPaint = update.Bounds();
    paint->fErase = FALSE;
    if (erase && dc)
        paint->fErase = SendMessageA(hwnd, WM_ERASEBKGND, static_cast<WPARAM>(dc.Value()), 0) ? FALSE : TRUE;
    return dc;
}

// The caret comes back even without a paint structure, to balance the hiding in BeginPaint.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (paint && paint->hdc) ReleaseDC(hwnd, paint->hdc);
    ShowCaretAfterPaint(hwnd);
    return TRUE;
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    RECT area = scroll ? *scroll : ClientArea(*window);
    if (clip) IntersectRect(&area, &area, clip);
    // A visible caret would be copied along with the content.
    HideCaret(hwnd);
    if (HDC dc = GetDC(hwnd)) {
        BitBlt(dc, area.left + dx, area.top + dy, area.right - area.left, area.bottom - area.top, dc, area.left,
               area.top, SRCCOPY);
        ReleaseDC(hwnd, dc);
    }
    // The strip the content left behind, and what was invalid moves with the content.
    gdi::Region exposed(area);
    RECT moved = area;
    OffsetRect(&moved, dx, dy);
    // Scrolling {0,0,100,80} up by 10 moves it to {0,-10,100,70}, which exposes {0,70,100,80}.
    exposed.Subtract(moved);
    if ((window = LookUp(hwnd))) {
        // The old update region shifts before the exposed strip joins it; the other way round, the
        // strip would move too.
        window->update.Offset(dx, dy);
        InvalidateClientRegion(*window, exposed, Erase::Yes, Children::UnlessClipped);
        if (!scroll) MoveChildrenWithTheContent(hwnd, dx, dy);
    }
    ShowCaret(hwnd);
    return TRUE;
}
