// Mouse capture: the window that receives all mouse input while it holds
// it, WM_CAPTURECHANGED when it is taken away, and the tracking loops built
// on it (DragDetect).
#include <cstdlib>

#include "platform/user/capture_loop.h"
#include "platform/user/procedure_chain.h"
#include "platform/user/queue.h"

using namespace user;

// Keeps one capture window in the manager's focus state and tells the window that loses it.
// SetCapture and ReleaseCapture change the state first and deliver WM_CAPTURECHANGED afterwards,
// so a handler that asks GetCapture sees the new state. TrackMouse builds a modal loop on this,
// and DragDetect runs that loop with a callback that watches for movement.
HWND SetCapture(HWND hwnd) {
    WindowManager* manager = Manager();
    if (!manager) return nullptr;
    const HWND previous = manager->Focus().Capture();
    if (!manager->Find(hwnd) || previous == hwnd) return previous;
    manager->Focus().SetCapture(hwnd);
    if (manager->Find(previous)) Deliver(previous, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(hwnd.Value()));
    return previous;
}

// Answers TRUE even when no window held the capture.
BOOL ReleaseCapture() {
    WindowManager* manager = Manager();
    if (!manager) return FALSE;
    const HWND previous = manager->Focus().Capture();
    manager->Focus().SetCapture(nullptr);
    if (manager->Find(previous)) Deliver(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    WindowManager* manager = Manager();
    return manager && manager->Find(manager->Focus().Capture()) ? manager->Focus().Capture() : HWND();
}

namespace user {

bool TrackMouse(HWND hwnd, const std::function<bool(const MSG&)>& onMouse) {
    WindowManager* manager = Manager();
    if (!manager || !IsWindow(hwnd)) return false;
    SetCapture(hwnd);
    bool ended = false;
    MSG msg;
    // The capture is checked again on each turn, since a dispatched message or the callback may
    // have released it or destroyed the window.
    while (!ended && GetCapture() == hwnd) {
        if (!ReadLoopMessage(*manager, msg)) break;
        if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
            ended = !onMouse(msg);
        } else if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            break;
        } else if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) {
            // Keyboard messages other than the Escape press are dropped; the rest, such as timers
            // and painting, go on.
            DispatchMessageA(&msg);
        }
    }
    // Released only if still held, so a capture another window took meanwhile is left alone.
    if (GetCapture() == hwnd) ReleaseCapture();
    return ended;
}

}  // namespace user

// The drag rectangle is SM_CXDRAG by SM_CYDRAG, centred on the press.
BOOL DragDetect(HWND hwnd, POINT screenPoint) {
    const int halfWidth = GetSystemMetrics(SM_CXDRAG) / 2;
    const int halfHeight = GetSystemMetrics(SM_CYDRAG) / 2;
    bool dragged = false;
    TrackMouse(hwnd, [&](const MSG& msg) {
        if (msg.message == WM_LBUTTONUP) return false;
        if (msg.message != WM_MOUSEMOVE) return true;
        // With SM_CXDRAG at 4 the half width is 2: a move of 2 pixels is still a click, 3 is a
        // drag.
        dragged = std::abs(msg.pt.x - screenPoint.x) > halfWidth || std::abs(msg.pt.y - screenPoint.y) > halfHeight;
        return !dragged;
    });
    return dragged ? TRUE : FALSE;
}
