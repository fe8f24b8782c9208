// The default processing behind DefWindowProcA: text, painting and erasing,
// redraw switching, size and move reports, system commands, closing, mouse
// activation, the wheel, control colours and icons.
#include "platform/user/default_handlers.h"

#include "platform/base/utf8.h"
#include "platform/gdi/gdi.h"
#include "platform/user/accessible.h"
#include "platform/user/nonclient.h"
#include "platform/user/tree.h"
#include "platform/user/window_menu.h"

namespace user::defaults {

// Supplies the answers a window gives when its own procedure leaves a message alone. Most handlers
// look up the window record and read or change it directly; others turn one message into further
// ones, such as a position change into WM_SIZE and WM_MOVE. Mouse activation, the wheel and the
// context menu climb from child to parent by message, so each ancestor's procedure can step in.
// Since a sent message may destroy the window, a record pointer must be looked up again before it
// is used after a send.
LRESULT NcCreate(HWND hwnd, const CREATESTRUCTA* cs) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    // The name may be an integer resource number instead of a string, and that must not be read as
    // text.
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) window->text = cs->lpszName;
    return TRUE;
}

LRESULT SetText(HWND hwnd, LPCSTR text) {
    WindowManager* manager = Manager();
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    const std::string_view next = text ? text : "";
    const bool changed = window->text != next;
    window->text = next;
    if (!window->IsChild() && window->hostSurface) manager->Host().SetSurfaceTitle(window->hostSurface, window->text);
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the whole mask is compared; a window
    // with just a border would pass a plain bit test.
    if ((window->style & WS_CAPTION) == WS_CAPTION && IsShown(*window)) window->framePending = true;
    if (changed) NotifyAccessible(AccessibleEvent::NameChanged, hwnd);  // A window's text is its name.
    return TRUE;
}

LRESULT GetText(HWND hwnd, WPARAM capacity, LPSTR buffer) {
    Window* window = LookUp(hwnd);
    if (!window || !buffer || capacity == 0) return 0;
    return static_cast<LRESULT>(utf8::CopyTruncated(window->text, buffer, capacity));
}

// Counts bytes without the terminator, so a buffer for GetText needs one more; a UTF-8 letter such
// as é counts as 2.
LRESULT GetTextLength(HWND hwnd) {
    Window* window = LookUp(hwnd);
    return window ? static_cast<LRESULT>(window->text.size()) : 0;
}

LRESULT Paint(HWND hwnd) {
    PAINTSTRUCT paint;
    // The BeginPaint and EndPaint pair runs even when there is nothing to draw, because it is what
    // marks the area as painted; without it WM_PAINT would keep coming.
    HDC dc = BeginPaint(hwnd, &paint);
    Window* window = LookUp(hwnd);
    if (dc && window && window->iconic) {
        // The window's own big icon wins over the class icon.
        HICON icon = window->icons[ICON_BIG] ? window->icons[ICON_BIG] : window->windowClass->icon;
        if (icon) DrawIcon(dc, 0, 0, icon);
    }
    EndPaint(hwnd, &paint);
    return 0;
}

LRESULT EraseBackground(HWND hwnd, HDC dc) {
    Window* window = LookUp(hwnd);
    if (!window || !dc) return 0;
    const HBRUSH brush = window->windowClass->background;
    // 0 reports that the background was not erased, 1 that it was.
    if (!brush) return 0;
    const RECT area = ClientArea(*window);
    FillRect(dc, &area, brush);
    return 1;
}

LRESULT SetRedraw(HWND hwnd, bool on) {
    Window* window = LookUp(hwnd);
    if (!window) return 0;
    window->redraw = on;
    return 0;
}

// WM_SIZE and WM_MOVE come from here, so a procedure that keeps WM_WINDOWPOSCHANGED to itself gets
// neither from this handler.
LRESULT WindowPosChanged(HWND hwnd, const WINDOWPOS* pos) {
    Window* window = LookUp(hwnd);
    if (!window || !pos) return 0;
    if (!(pos->flags & SWP_NOSIZE)) {
        const RECT client = ClientArea(*window);
        const WPARAM kind = window->iconic ? SIZE_MINIMIZED : SIZE_RESTORED;
        SendMessageA(hwnd, WM_SIZE, kind,
                     MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    }
    // Looked up again because the WM_SIZE handler may have destroyed the window.
    if (!(pos->flags & SWP_NOMOVE) && (window = LookUp(hwnd))) {
        // The position reported is that of the client area: a window at x 100 whose client area
        // starts 4 pixels in gives 104.
        const POINT origin = {window->rect.left + window->client.left, window->rect.top + window->client.top};
        SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
    }
    return 0;
}

LRESULT SysCommand(HWND hwnd, WPARAM command) {
    switch (command) {
        case SC_CLOSE:
            // Sent as WM_CLOSE rather than destroying at once, so the procedure can refuse; Close
            // below does the destroying.
            return SendMessageA(hwnd, WM_CLOSE, 0, 0);
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            return 0;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            return 0;
        case SC_MOVE:
            MoveByKeyboard(hwnd);
            return 0;
        default:
            return 0;
    }
}

LRESULT Close(HWND hwnd) {
    DestroyWindow(hwnd);
    return 0;
}

// A child asks its parent first, so a parent can refuse activation for all its children.
LRESULT MouseActivate(HWND hwnd, WPARAM topLevel, LPARAM hitAndMessage) {
    Window* window = LookUp(hwnd);
    if (window && window->IsChild()) {
        // Any nonzero answer from the parent is final; 0 falls through to MA_ACTIVATE.
        if (LRESULT answer = SendMessageA(window->parent, WM_MOUSEACTIVATE, topLevel, hitAndMessage)) return answer;
    }
    return MA_ACTIVATE;
}

LRESULT MouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    Window* window = LookUp(hwnd);
    if (window && window->IsChild()) return SendMessageA(window->parent, WM_MOUSEWHEEL, wParam, lParam);
    return 0;
}

// Alt+F4 closes the top-level window, Alt+Space opens its window menu;
// Shift+F10 asks for the context menu.
LRESULT SysKeyDown(HWND hwnd, WPARAM key) {
    Window* window = LookUp(hwnd);
    if (!window) return 0;
    if (key == VK_F4) {
        // Posted, not sent, so the close runs from the message queue after this key has been dealt
        // with.
        PostMessageA(TopLevelOf(*window)->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (key == VK_SPACE) {
        ShowWindowMenu(hwnd);
    } else if (key == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000)) {
        // An lParam of -1 marks a request from the keyboard, which has no pointer position.
        SendMessageA(hwnd, WM_CONTEXTMENU, static_cast<WPARAM>(hwnd.Value()), -1);
    }
    return 0;
}

LRESULT RightButtonUp(HWND hwnd, LPARAM clientPoint) {
    POINT screen{GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)};
    // WM_CONTEXTMENU carries screen coordinates: a click at client (10, 20) with the client origin
    // at (104, 130) becomes (114, 150).
    ClientToScreen(hwnd, &screen);
    SendMessageA(hwnd, WM_CONTEXTMENU, static_cast<WPARAM>(hwnd.Value()),
                 MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    return 0;
}

LRESULT KeyUp(HWND hwnd, WPARAM key) {
    if (key == VK_APPS) SendMessageA(hwnd, WM_CONTEXTMENU, static_cast<WPARAM>(hwnd.Value()), -1);
    return 0;
}

LRESULT ContextMenu(HWND hwnd, WPARAM from, LPARAM screenPoint) {
    Window* window = LookUp(hwnd);
    // `from` is passed on unchanged, so an ancestor still learns which window was clicked.
    if (window && window->IsChild()) return SendMessageA(window->parent, WM_CONTEXTMENU, from, screenPoint);
    return 0;
}

LRESULT ControlColour(UINT message, HDC dc) {
    // Edits and list boxes take the window colours, other controls the button face. The text
    // background matches the brush returned, so letters do not stand in boxes of another colour.
    const bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    const int background = field ? COLOR_WINDOW : COLOR_3DFACE;
    SetTextColor(dc, GetSysColor(field ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(background));
    return static_cast<LRESULT>(GetSysColorBrush(background).Value());
}

LRESULT SetIcon(HWND hwnd, WPARAM kind, HICON icon) {
    Window* window = LookUp(hwnd);
    // `kind` indexes the icon array, so anything above ICON_BIG is turned away; WPARAM is unsigned
    // and cannot be negative.
    if (!window || kind > ICON_BIG) return 0;
    const HICON previous = window->icons[kind];
    window->icons[kind] = icon;
    if ((window->style & WS_CAPTION) == WS_CAPTION && IsShown(*window)) window->framePending = true;
    return static_cast<LRESULT>(previous.Value());
}

LRESULT GetIcon(HWND hwnd, WPARAM kind) {
    Window* window = LookUp(hwnd);
    if (!window || kind > ICON_BIG) return 0;
    return static_cast<LRESULT>(window->icons[kind].Value());
}

LRESULT CancelMode(HWND hwnd) {
    // Leaves a capture held by another window untouched.
    if (GetCapture() == hwnd) ReleaseCapture();
    return 0;
}

}  // namespace user::defaults
