// Cursors: the standard cursors, SetCursor shown through the host, and
// WM_SETCURSOR, by which the window under the pointer chooses its shape.
//
// A standard cursor's handle is its IDC_ number, a value the handle tables
// never make (their generations start at 1). Any other handle given to
// SetCursor (an icon) shows as the arrow.
#include <algorithm>
#include <array>
#include <utility>

#include "platform/user/default_handlers.h"
#include "platform/user/input_internal.h"
#include "platform/user/tree.h"

using namespace user;

namespace {

struct StandardCursor {
    LPCSTR name;
    host::Cursor shape;
};

const std::array<StandardCursor, 13>& StandardCursors() {
    static const std::array<StandardCursor, 13> cursors = {{
        {IDC_ARROW, host::Cursor::Arrow},
        {IDC_IBEAM, host::Cursor::IBeam},
        {IDC_WAIT, host::Cursor::Wait},
        {IDC_CROSS, host::Cursor::Cross},
        {IDC_UPARROW, host::Cursor::UpArrow},
        {IDC_SIZENWSE, host::Cursor::SizeNWSE},
        {IDC_SIZENESW, host::Cursor::SizeNESW},
        {IDC_SIZEWE, host::Cursor::SizeWE},
        {IDC_SIZENS, host::Cursor::SizeNS},
        {IDC_SIZEALL, host::Cursor::SizeAll},
        {IDC_NO, host::Cursor::No},
        {IDC_HAND, host::Cursor::Hand},
        {IDC_APPSTARTING, host::Cursor::AppStarting},
    }};
    return cursors;
}

std::uint32_t IdOf(LPCSTR name) { return static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(name)); }

host::Cursor ShapeOf(HCURSOR cursor) {
    if (!cursor) return host::Cursor::Hidden;
    for (const StandardCursor& standard : StandardCursors()) {
        if (cursor.Value() == IdOf(standard.name)) return standard.shape;
    }
    return host::Cursor::Arrow;
}

// The shape the non-client area shows at a hit code: the sizing arrows on
// the borders, the arrow elsewhere.
LPCSTR NonClientCursor(LRESULT hit) {
    switch (hit) {
        case HTLEFT:
        case HTRIGHT:
            return IDC_SIZEWE;
        case HTTOP:
        case HTBOTTOM:
            return IDC_SIZENS;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT:
            return IDC_SIZENWSE;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
            return IDC_SIZENESW;
        default:
            return IDC_ARROW;
    }
}

}  // namespace

namespace user {

void AskForCursor(const PointerPlace& place, UINT mouseMessage) {
    SendMessageA(place.hwnd, WM_SETCURSOR, static_cast<WPARAM>(place.hwnd.Value()),
                 MAKELPARAM(static_cast<WORD>(place.hit), static_cast<WORD>(mouseMessage)));
}

namespace defaults {

// The parent chooses first; then the class cursor of the window under the
// pointer (wParam: the parent's default answers for its child) over the
// client area, the arrow (or a sizing arrow) elsewhere. TRUE: the cursor is
// set, stop.
LRESULT SetCursor(HWND hwnd, WPARAM cursorWindow, LPARAM hitAndMessage) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    if (Window* parent = window->IsChild() ? ParentOf(*window) : nullptr) {
        if (SendMessageA(parent->handle, WM_SETCURSOR, cursorWindow, hitAndMessage)) return TRUE;
    }
    const auto hit = static_cast<SHORT>(LOWORD(hitAndMessage));
    if (hit == HTCLIENT) {
        const Window* under = LookUp(HWND::FromValue(static_cast<std::uint32_t>(cursorWindow)));
        if (!under || !under->windowClass->cursor) return FALSE;
        ::SetCursor(under->windowClass->cursor);
        return TRUE;
    }
    if (hit == HTERROR || hit == HTNOWHERE) return FALSE;
    ::SetCursor(LoadCursorA(HINSTANCE(), NonClientCursor(hit)));
    return FALSE;
}

}  // namespace defaults

}  // namespace user

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance || !IS_INTRESOURCE(name)) return nullptr;
    const auto& cursors = StandardCursors();
    const bool known =
        std::any_of(cursors.begin(), cursors.end(), [&](const StandardCursor& c) { return c.name == name; });
    return known ? HCURSOR::FromValue(IdOf(name)) : HCURSOR();
}

HCURSOR SetCursor(HCURSOR cursor) {
    WindowManager* manager = Manager();
    if (!manager) return nullptr;
    const HCURSOR previous = manager->Paint().Cursor();
    if (manager->Paint().TakeCursor(cursor)) manager->Host().SetCursor(ShapeOf(cursor));
    return previous;
}

HCURSOR GetCursor() {
    WindowManager* manager = Manager();
    return manager ? manager->Paint().Cursor() : HCURSOR();
}
