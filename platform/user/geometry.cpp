// Window geometry queries: window and client rectangles, conversions between
// client and screen coordinates, and the frame a style set adds.
#include <cstdint>

#include "platform/user/nonclient.h"
#include "platform/user/tree.h"

using namespace user;

namespace {

// Points near the int limits (a drag notification may carry any) move to
// the limit instead of wrapping around.
void Offset(POINT& point, std::int64_t dx, std::int64_t dy) {
    point.x = SaturatingAdd(point.x, dx);
    point.y = SaturatingAdd(point.y, dy);
}

}  // namespace

BOOL GetWindowRect(HWND hwnd, RECT* screenRect) {
    Window* window = LookUp(hwnd);
    if (!window || !screenRect) return FALSE;
    const POINT origin = WindowOriginOnScreen(*window);
    *screenRect = WindowArea(*window);
    OffsetRect(screenRect, origin.x, origin.y);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    Window* window = LookUp(hwnd);
    if (!window || !rect) return FALSE;
    *rect = ClientArea(*window);
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    Window* window = LookUp(hwnd);
    if (!window || !point) return FALSE;
    const POINT origin = ClientOriginOnScreen(*window);
    Offset(*point, origin.x, origin.y);
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    Window* window = LookUp(hwnd);
    if (!window || !point) return FALSE;
    const POINT origin = ClientOriginOnScreen(*window);
    Offset(*point, -std::int64_t{origin.x}, -std::int64_t{origin.y});
    return TRUE;
}

// A null window stands for the screen. Answers the offset packed as x in the
// low and y in the high word.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    POINT fromOrigin{}, toOrigin{};
    if (from) {
        Window* window = LookUp(from);
        if (!window) return 0;
        fromOrigin = ClientOriginOnScreen(*window);
    }
    if (to) {
        Window* window = LookUp(to);
        if (!window) return 0;
        toOrigin = ClientOriginOnScreen(*window);
    }
    const std::int64_t dx = std::int64_t{fromOrigin.x} - toOrigin.x;
    const std::int64_t dy = std::int64_t{fromOrigin.y} - toOrigin.y;
    for (UINT i = 0; points && i < count; ++i) Offset(points[i], dx, dy);
    return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect) return FALSE;
    // The frame of a window with these styles, measured on a large sample.
    Window sample;
    sample.style = style & ~(WS_VSCROLL | WS_HSCROLL);
    sample.exStyle = exStyle;
    const RECT area = {0, 0, 1000, 1000};
    const RECT client = LayoutFrame(sample, area).client;
    rect->left = SaturatingAdd(rect->left, -client.left);
    rect->top = SaturatingAdd(rect->top, -client.top);
    rect->right = SaturatingAdd(rect->right, area.right - client.right);
    rect->bottom = SaturatingAdd(rect->bottom, area.bottom - client.bottom);
    return TRUE;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* window = LookUp(hwnd);
    return window && IsShown(*window) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* window = LookUp(hwnd);
    return window && window->iconic ? TRUE : FALSE;
}
