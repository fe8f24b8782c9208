// The routing switch for host events, and the window-level events
// (activation, close, minimise, a move by the desktop, expose) that need no translation.
#include "platform/user/input.h"

#include <algorithm>

#include "platform/user/focus.h"
#include "platform/user/input_internal.h"
#include "platform/user/tree.h"

namespace user {

namespace {

Window* TopLevelOfSurface(WindowManager& manager, host::SurfaceId surface) {
    for (HWND top : manager.Windows().TopLevels()) {
        Window* window = manager.Find(top);
        if (window && window->hostSurface == surface) return window;
    }
    return nullptr;
}

void OnActivate(WindowManager& manager, const host::ActivateEvent& event) {
    Window* window = TopLevelOfSurface(manager, event.surface);
    if (!window) return;
    if (event.active) {
        // The keyboard arriving where the program, in front, already put it
        // is the host's answer to that activation: the window is active and
        // on top already, and raising it again would undo any reordering
        // since.
        const bool echo = manager.Focus().InForeground() && window->handle == manager.Focus().Active();
        manager.Focus().SetInForeground(true);
        if (!echo && IsWindowEnabled(window->handle)) Activate(window->handle, RestoreFocus::Yes);
    } else {
        // The keyboard left the active window for a window the program did
        // not give it to: another program's, or one of its own the user
        // picked, whose activation follows.
        if (window->handle == manager.Focus().Active()) manager.Focus().SetInForeground(false);
        DropActivation(window->handle);
    }
}

void OnClose(WindowManager& manager, const host::CloseEvent& event) {
    if (Window* window = TopLevelOfSurface(manager, event.surface))
        PostMessageA(window->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void OnMinimize(WindowManager& manager, const host::MinimizeEvent& event) {
    if (Window* window = TopLevelOfSurface(manager, event.surface))
        ShowWindow(window->handle, event.minimized ? SW_MINIMIZE : SW_RESTORE);
}

// The desktop placed the window itself; the window follows as a move by
// SetWindowPos would, so its rectangle, hit testing and WM_MOVE agree with
// the screen. The host already holds the window there, so telling it again
// changes nothing.
void OnMove(WindowManager& manager, const host::MoveEvent& event) {
    if (Window* window = TopLevelOfSurface(manager, event.surface))
        SetWindowPos(window->handle, nullptr, event.screen.x, event.screen.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void OnExpose(WindowManager& manager, const host::ExposeEvent& event) {
    Window* window = TopLevelOfSurface(manager, event.surface);
    if (window && window->surface)
        window->surface->MarkDirty({0, 0, window->surface->Width(), window->surface->Height()});
}

}  // namespace

void HandleHostEvent(WindowManager& manager, const host::Event& event) {
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, host::KeyEvent>)
                OnKey(manager, e);
            else if constexpr (std::is_same_v<E, host::TextEvent>)
                OnText(manager, e);
            else if constexpr (std::is_same_v<E, host::CompositionEvent>)
                OnComposition(manager, e);
            else if constexpr (std::is_same_v<E, host::MouseButtonEvent>)
                OnMouseButton(manager, e);
            else if constexpr (std::is_same_v<E, host::MouseMoveEvent>)
                OnMouseMove(manager, e);
            else if constexpr (std::is_same_v<E, host::WheelEvent>)
                OnWheel(manager, e);
            else if constexpr (std::is_same_v<E, host::ActivateEvent>)
                OnActivate(manager, e);
            else if constexpr (std::is_same_v<E, host::CloseEvent>)
                OnClose(manager, e);
            else if constexpr (std::is_same_v<E, host::MinimizeEvent>)
                OnMinimize(manager, e);
            else if constexpr (std::is_same_v<E, host::MoveEvent>)
                OnMove(manager, e);
            else if constexpr (std::is_same_v<E, host::ExposeEvent>)
                OnExpose(manager, e);
            else if constexpr (std::is_same_v<E, host::PointerLeaveEvent>)
                OnPointerLeave(manager, e);
        },
        event);
}

namespace {
bool PassedOver(const std::vector<HWND>& passedOver, HWND hwnd) {
    return std::find(passedOver.begin(), passedOver.end(), hwnd) != passedOver.end();
}
}  // namespace

HWND WindowAt(const WindowManager& manager, POINT screen, const std::vector<HWND>& passedOver) {
    for (HWND top : manager.Windows().TopLevels()) {
        Window* window = manager.Find(top);
        RECT rect;
        if (!window || PassedOver(passedOver, top) || !IsShown(*window) || !GetWindowRect(top, &rect) ||
            !PtInRect(&rect, screen))
            continue;
        // Descend through the shown, enabled children under the point, topmost
        // first: a disabled child leaves the point to its parent.
        for (;;) {
            POINT client = screen;
            const POINT origin = ClientOriginOnScreen(*window);
            client.x -= origin.x;
            client.y -= origin.y;
            Window* next = nullptr;
            const RECT clientArea = ClientArea(*window);
            if (PtInRect(&clientArea, client)) {
                for (HWND child : window->children) {
                    Window* c = manager.Find(child);
                    if (c && c->IsVisibleFlag() && !(c->style & WS_DISABLED) && !PassedOver(passedOver, child) &&
                        PtInRect(&c->rect, client)) {
                        next = c;
                        break;
                    }
                }
            }
            if (!next) return window->handle;
            window = next;
        }
    }
    return nullptr;
}

}  // namespace user

using namespace user;

HWND WindowFromPoint(POINT screenPoint) {
    WindowManager* manager = Manager();
    return manager ? WindowAt(*manager, screenPoint) : HWND();
}

BOOL GetCursorPos(POINT* point) {
    WindowManager* manager = Manager();
    if (!manager || !point) return FALSE;
    *point = manager->Input().cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    WindowManager* manager = Manager();
    if (!manager) return FALSE;
    manager->Input().cursor = {x, y};
    return TRUE;
}

namespace {
SHORT Down(const KeyStates& keys, int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) return 0;
    return keys[static_cast<std::size_t>(virtualKey)] ? static_cast<SHORT>(0x8000) : 0;
}
}  // namespace

// As of the input message last read, so a handler sees the keys of its own event.
SHORT GetKeyState(int virtualKey) {
    WindowManager* manager = Manager();
    return manager ? Down(manager->Input().messageKeys, virtualKey) : 0;
}

// As the host reports them now.
SHORT GetAsyncKeyState(int virtualKey) {
    WindowManager* manager = Manager();
    return manager ? Down(manager->Input().keys, virtualKey) : 0;
}
