// Mouse events to messages.
//
// Step by step, for each press, release or move the host reports:
//  1. The cursor position, the buttons and the modifier keys are recorded.
//  2. While a window holds the capture, it gets the client message, in its
//     client coordinates even when the point lies outside it.
//  3. Otherwise the target is the deepest shown window under the point that
//     is not disabled (a disabled child leaves the point to its parent); in a
//     disabled top-level window nobody gets the event.
//  4. WM_NCHITTEST on the target says client (client message, client
//     coordinates) or non-client (WM_NC... with the hit code, screen point);
//     HTTRANSPARENT hands the point to the window beneath.
//  5. A press in a top-level window that is not active first sends
//     WM_MOUSEACTIVATE; unless it answers MA_NOACTIVATE(ANDEAT) the window is
//     activated; ...ANDEAT answers drop the press.
//  6. A client press becomes a double-click when the window's class has
//     CS_DBLCLKS, the first press was the same button on the same window no
//     longer than GetDoubleClickTime() ago, and the point lies in the
//     SM_CXDOUBLECLK x SM_CYDOUBLECLK rectangle centred on the first press.
//     The press after a double-click starts afresh.
//  7. A window that asked to hear of the pointer leaving it (TrackMouseEvent)
//     is told before the event's own message, once the pointer is over
//     another window or the other part (client, non-client) of it.
//  8. Without a capture, the window under the pointer is sent WM_SETCURSOR
//     (the hit code, the mouse message) before the event's own message.
// The wheel goes to the focus window (else the active one), with the screen point.
#include <cstdlib>

#include "platform/user/focus.h"
#include "platform/user/input.h"
#include "platform/user/input_internal.h"
#include "platform/user/procedure_chain.h"
#include "platform/user/queue.h"
#include "platform/user/tree.h"

namespace user {

namespace {

struct ButtonMessages {
    UINT down, up, doubleClick, ncDown, ncUp;
    UINT virtualKey;
};

ButtonMessages MessagesFor(host::MouseButton button) {
    switch (button) {
        case host::MouseButton::Right:
            return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, VK_RBUTTON};
        case host::MouseButton::Middle:
            return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_NULL, WM_NULL, VK_MBUTTON};
        default:
            return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, VK_LBUTTON};
    }
}

bool EnabledChain(const Window& window) {
    for (const Window* current = &window; current; current = current->IsChild() ? ParentOf(*current) : nullptr) {
        if (current->style & WS_DISABLED) return false;
    }
    return true;
}

LPARAM Packed(POINT point) { return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)); }

LPARAM ClientPoint(HWND hwnd, POINT screen) {
    ScreenToClient(hwnd, &screen);
    return Packed(screen);
}

using Target = PointerPlace;

// Steps 2 to 4 of the table above.
std::optional<Target> Route(WindowManager& manager, POINT screen) {
    if (HWND capture = GetCapture()) return Target{capture, HTCLIENT};
    const PointerPlace place = WindowUnderPointer(manager, screen);
    if (!place.hwnd) return std::nullopt;
    return place;
}

// Steps 7 and 8: where the pointer is now, for mouse-leave tracking, and its
// shape, which the window under it sets unless one holds the capture.
void NotePointer(WindowManager& manager, POINT screen, const std::optional<Target>& target, UINT message) {
    if (GetCapture()) {
        if (manager.Focus().Tracking()) FollowPointer(manager, WindowUnderPointer(manager, screen));
        return;
    }
    FollowPointer(manager, target.value_or(PointerPlace{}));
    if (target) AskForCursor(*target, message);
}

// Step 5: answers false when the press is to be dropped.
bool ActivateByClick(WindowManager& manager, HWND hwnd, LRESULT hit, UINT message) {
    Window* window = manager.Find(hwnd);
    Window* top = window ? TopLevelOf(*window) : nullptr;
    if (!top || top->handle == manager.Focus().Active() || NeverActivates(*top)) return true;
    const LRESULT answer = SendMessageA(hwnd, WM_MOUSEACTIVATE, static_cast<WPARAM>(top->handle.Value()),
                                        MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT && IsWindow(top->handle))
        Activate(top->handle, RestoreFocus::Yes);
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT && IsWindow(hwnd);
}

// Step 6.
bool IsDoubleClick(WindowManager& manager, HWND hwnd, UINT down, POINT screen) {
    ClickRecord& last = manager.Input().lastClick;
    Window* window = manager.Find(hwnd);
    const std::uint64_t now = EventTime(manager);
    const bool wanted = window && (window->windowClass->style & CS_DBLCLKS);
    const bool matches = last.valid && last.hwnd == hwnd && last.message == down &&
                         now - last.time <= GetDoubleClickTime() &&
                         std::abs(screen.x - last.screen.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                         std::abs(screen.y - last.screen.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    if (wanted && matches) {
        last.valid = false;
        return true;
    }
    last = {hwnd, down, screen, now, true};
    return false;
}

void Press(WindowManager& manager, const ButtonMessages& messages, POINT screen) {
    auto target = Route(manager, screen);
    NotePointer(manager, screen, target, messages.down);
    if (!target || !IsWindow(target->hwnd)) return;
    if (!ActivateByClick(manager, target->hwnd, target->hit, messages.down)) return;
    const WPARAM keys = MouseKeyFlags(manager);
    if (target->hit != HTCLIENT) {
        manager.Input().lastClick.valid = false;
        if (messages.ncDown)
            QueueInput(manager, StampedMessage(manager, target->hwnd, messages.ncDown, target->hit, Packed(screen)));
        return;
    }
    const UINT message =
        IsDoubleClick(manager, target->hwnd, messages.down, screen) ? messages.doubleClick : messages.down;
    QueueInput(manager, StampedMessage(manager, target->hwnd, message, keys, ClientPoint(target->hwnd, screen)));
}

void Release(WindowManager& manager, const ButtonMessages& messages, POINT screen) {
    auto target = Route(manager, screen);
    NotePointer(manager, screen, target, messages.up);
    if (!target || !IsWindow(target->hwnd)) return;
    const WPARAM keys = MouseKeyFlags(manager);
    if (target->hit != HTCLIENT) {
        if (messages.ncUp)
            QueueInput(manager, StampedMessage(manager, target->hwnd, messages.ncUp, target->hit, Packed(screen)));
        return;
    }
    QueueInput(manager, StampedMessage(manager, target->hwnd, messages.up, keys, ClientPoint(target->hwnd, screen)));
}

}  // namespace

WPARAM MouseKeyFlags(const WindowManager& manager) {
    const InputState& input = manager.Input();
    WPARAM flags = 0;
    if (input.buttons[0]) flags |= MK_LBUTTON;
    if (input.buttons[1]) flags |= MK_RBUTTON;
    if (input.buttons[2]) flags |= MK_MBUTTON;
    if (input.modifiers & host::kShift) flags |= MK_SHIFT;
    if (input.modifiers & host::kControl) flags |= MK_CONTROL;
    return flags;
}

void OnMouseButton(WindowManager& manager, const host::MouseButtonEvent& event) {
    const ButtonMessages messages = MessagesFor(event.button);
    manager.Input().cursor = event.screen;
    manager.Input().outside = false;
    manager.Input().buttons[static_cast<int>(event.button)] = event.down;
    manager.Input().keys[messages.virtualKey] = event.down;
    TrackModifiers(manager, event.modifiers);
    if (event.down) {
        // A press on one of the program's windows is the user turning to
        // the program, even where the desktop moves no keyboard for it.
        ReturnToForeground();
        Press(manager, messages, event.screen);
    } else {
        Release(manager, messages, event.screen);
    }
}

PointerPlace WindowUnderPointer(WindowManager& manager, POINT screen) {
    std::vector<HWND> transparent;
    for (;;) {
        HWND hwnd = WindowAt(manager, screen, transparent);
        Window* window = manager.Find(hwnd);
        if (!window || !EnabledChain(*window)) return {};
        const LRESULT hit = SendMessageA(hwnd, WM_NCHITTEST, 0, Packed(screen));
        if (!IsWindow(hwnd) || hit == HTNOWHERE || hit == HTERROR) return {};
        if (hit != HTTRANSPARENT) return {hwnd, hit};
        transparent.push_back(hwnd);  // A tool tip, say: the point belongs to what lies beneath.
    }
}

void OnMouseMove(WindowManager& manager, const host::MouseMoveEvent& event) {
    manager.Input().cursor = event.screen;
    manager.Input().outside = false;
    TrackModifiers(manager, event.modifiers);
    auto target = Route(manager, event.screen);
    NotePointer(manager, event.screen, target, WM_MOUSEMOVE);
    if (!target || !IsWindow(target->hwnd)) return;
    if (target->hit == HTCLIENT) {
        QueueInput(manager, StampedMessage(manager, target->hwnd, WM_MOUSEMOVE, MouseKeyFlags(manager),
                                           ClientPoint(target->hwnd, event.screen)));
    } else {
        QueueInput(manager, StampedMessage(manager, target->hwnd, WM_NCMOUSEMOVE, target->hit, Packed(event.screen)));
    }
}

void OnWheel(WindowManager& manager, const host::WheelEvent& event) {
    manager.Input().cursor = event.screen;
    TrackModifiers(manager, event.modifiers);
    HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    if (!target) return;
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(MouseKeyFlags(manager)), static_cast<WORD>(event.delta));
    QueueInput(manager, StampedMessage(manager, target, WM_MOUSEWHEEL, wParam, Packed(event.screen)));
}

}  // namespace user
