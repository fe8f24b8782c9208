// The window menu: its items by the window's styles, their availability by
// its state, where it opens, and the keyboard move.
#include "platform/user/window_menu.h"

#include "platform/user/queue.h"
#include "platform/user/tree.h"

using namespace user;

namespace {

// Builds a window's menu on the first request, opens it with its items enabled to suit the
// window's state, and moves a window in a message loop of its own. GetSystemMenu keeps the handle
// in the window record, so later calls return the same menu. ShowWindowMenu therefore sets the
// availability afresh at each opening. MoveByKeyboard reads messages itself until a key or a click
// ends the move, and keeps the other key presses from the window.
constexpr int kMoveStep = 8;

void SetAvailable(HMENU menu, WPARAM command, bool available) {
    EnableMenuItem(menu, static_cast<UINT>(command), available ? MF_ENABLED : MF_GRAYED);
}

}  // namespace

HMENU GetSystemMenu(HWND hwnd, BOOL) {
    WindowManager* manager = Manager();
    Window* window = LookUp(hwnd);
    if (!manager || !window || window->IsChild()) return HMENU();
    // A stored handle whose menu has left the table does not count: a new menu is built and
    // stored.
    if (manager->Menus().Find(window->windowMenu)) return window->windowMenu;
    auto menu = std::make_unique<Menu>();
    menu->systemMenuOf = hwnd;
    window->windowMenu = manager->Menus().Add(std::move(menu));
    const HMENU handle = window->windowMenu;
    // A window that the desktop's task bar lists can be minimised there, so
    // its menu offers that too, and the way back.
    const bool minimizable = (window->style & WS_MINIMIZEBOX) || (window->exStyle & WS_EX_APPWINDOW);
    // With WS_MINIMIZEBOX the items are Restore, Move, Minimize, a separator and Close. With
    // WS_MAXIMIZEBOX alone Minimize is missing, and with none of the three styles Restore is
    // missing too.
    if (minimizable || (window->style & WS_MAXIMIZEBOX)) AppendMenuA(handle, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenuA(handle, MF_STRING, SC_MOVE, "&Move");
    if (minimizable) AppendMenuA(handle, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenuA(handle, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(handle, MF_STRING, SC_CLOSE, "&Close");
    return handle;
}

namespace user {

void ShowWindowMenu(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window) return;
    const HWND topLevel = TopLevelOf(*window)->handle;
    if (!(GetWindowLongA(topLevel, GWL_STYLE) & WS_SYSMENU)) return;
    const HMENU menu = GetSystemMenu(topLevel, FALSE);
    const bool iconic = IsIconic(topLevel) != FALSE;
    // A minimised window has Move and Minimize grayed; any other has Restore grayed.
    SetAvailable(menu, SC_RESTORE, iconic);
    SetAvailable(menu, SC_MOVE, !iconic);
    SetAvailable(menu, SC_MINIMIZE, !iconic);
    RECT frame;
    GetWindowRect(topLevel, &frame);
    POINT below{0, 0};  // The client area's top: just below the caption.
    ClientToScreen(topLevel, &below);
    TrackPopupMenu(menu, TPM_LEFTALIGN, frame.left, below.y, 0, topLevel, nullptr);
}

void MoveByKeyboard(HWND hwnd) {
    WindowManager* manager = Manager();
    RECT start;
    if (!manager || !GetWindowRect(hwnd, &start)) return;
    // The place is tracked here, not read back: from left 100, two presses of Right ask for 108
    // and then 116, and Escape asks for 100 again.
    POINT at{start.left, start.top};
    const auto moveTo = [&](POINT place) {
        at = place;
        SetWindowPos(hwnd, HWND(), at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    MSG msg;
    while (IsWindow(hwnd)) {
        // A false answer ends the move and leaves the window at its last place.
        if (!ReadLoopMessage(*manager, msg)) return;
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            switch (msg.wParam) {
                case VK_LEFT:
                    moveTo({at.x - kMoveStep, at.y});
                    break;
                case VK_RIGHT:
                    moveTo({at.x + kMoveStep, at.y});
                    break;
                case VK_UP:
                    moveTo({at.x, at.y - kMoveStep});
                    break;
                case VK_DOWN:
                    moveTo({at.x, at.y + kMoveStep});
                    break;
                case VK_RETURN:
                    return;
                case VK_ESCAPE:
                    moveTo({start.left, start.top});
                    return;
                default:
                    break;
            }
        } else if (msg.message == WM_LBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN || msg.message == WM_RBUTTONDOWN ||
                   msg.message == WM_NCRBUTTONDOWN) {
            return;
        } else if ((msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) &&
                   !(msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)) {
            // Other messages, such as painting and timers, go on during the move. A handler may
            // destroy the window, which the loop condition catches.
            DispatchMessageA(&msg);
        }
    }
}

}  // namespace user
