// Creating a window: the record, its place in the tree, its surface when it
// is a top-level window, and the creation messages (WM_NCCREATE,
// WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE) before it is shown. The host
// surface waits for the first showing (popup.h).
#include <algorithm>

#include "platform/user/classes.h"
#include "platform/user/nonclient.h"
#include "platform/user/painting.h"
#include "platform/user/procedure_chain.h"
#include "platform/user/tree.h"

using namespace user;

namespace {

// Brings a window into being in stages: CreateWindowExA resolves the class and the place,
// NewRecord fills a hidden record from the creation arguments, and AddWindow gives it a handle and
// a spot in the tree. Only then do the creation messages run, because SendMessageA addresses the
// window by that handle. A procedure may destroy its window while handling any of them, so the
// later steps go by handle and check again that it still exists.
struct Placement {
    HWND parent;
    HWND owner;
};

// A child needs a live parent; any other window is owned by the top-level
// window of the one it names. A window being destroyed takes no new one:
// it would outlive its parent or owner.
std::optional<Placement> Place(DWORD style, HWND parentOrOwner) {
    if (!parentOrOwner) {
        if (style & WS_CHILD) return std::nullopt;
        return Placement{};
    }
    Window* given = LookUp(parentOrOwner);
    if (!given || IsBeingDestroyed(*given)) return std::nullopt;
    if (style & WS_CHILD) return Placement{parentOrOwner, nullptr};
    return Placement{nullptr, TopLevelOf(*given)->handle};
}

// The backing store of a top-level window; the host surface follows when the
// window is first shown (popup.h). Null when the window is too large for one.
std::unique_ptr<gdi::Surface> SurfaceFor(const Window& window) {
    const RECT& r = window.rect;
    return gdi::Surface::Make(std::max<LONG>(1, r.right - r.left), std::max<LONG>(1, r.bottom - r.top));
}

HWND AddWindow(WindowManager& manager, std::unique_ptr<Window> record) {
    Window& window = *record;
    if (!manager.Find(window.parent) && !(window.surface = SurfaceFor(window))) {
        manager.Deliveries().SetCreationLink(std::nullopt);
        return HWND();
    }
    HWND hwnd = manager.Windows().Add(std::move(record));
    if (!hwnd) {  // The table is full and has freed the record.
        manager.Deliveries().SetCreationLink(std::nullopt);
        return hwnd;
    }
    window.handle = hwnd;
    if (Window* parent = manager.Find(window.parent)) {
        parent->children.insert(parent->children.begin(), hwnd);
    } else {
        // Top-most windows stay above the others.
        auto& tops = manager.Windows().TopLevels();
        auto at = tops.begin();
        if (!(window.exStyle & WS_EX_TOPMOST)) {
            at = std::find_if(tops.begin(), tops.end(), [&](HWND h) {
                Window* w = manager.Find(h);
                return w && !(w->exStyle & WS_EX_TOPMOST);
            });
        }
        tops.insert(at, hwnd);
    }
    if (std::optional<SubclassLink> link = manager.Deliveries().TakeCreationLink()) {
        link->order = manager.Deliveries().NextLinkOrder();
        window.links.insert(window.links.begin(), *link);
    }
    return hwnd;
}

std::unique_ptr<Window> NewRecord(std::shared_ptr<const WindowClass> windowClass, const CREATESTRUCTA& cs,
                                  const Placement& placement) {
    auto window = std::make_unique<Window>();
    window->windowClass = std::move(windowClass);
    window->style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
    window->exStyle = cs.dwExStyle;
    if (IsDialogWindow(*window) && (window->style & DS_MODALFRAME)) window->exStyle |= WS_EX_DLGMODALFRAME;
    window->parent = placement.parent;
    window->owner = placement.owner;
    window->id = (cs.style & WS_CHILD) ? static_cast<LONG_PTR>(cs.hMenu.Value()) : 0;
    window->rect = WindowRectAt(cs.x, cs.y, cs.cx, cs.cy);
    window->client = WindowArea(*window);
    window->extraBytes.resize(static_cast<std::size_t>(window->windowClass->wndExtraBytes));
    return window;
}

void SendInitialGeometry(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window) return;
    // Both messages' values are read before the first is sent, since a WM_SIZE handler may destroy
    // the window and leave the pointer dangling.
    const RECT client = ClientArea(*window);
    const POINT origin = {window->rect.left + window->client.left, window->rect.top + window->client.top};
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
}

}  // namespace

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
    WindowManager* manager = Manager();
    if (!manager) return nullptr;
    auto windowClass = FindClass(*manager, className);
    auto placement = Place(style, parent);
    if (!windowClass || !placement) return nullptr;

    CREATESTRUCTA cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parent;
    cs.cy = height;
    cs.cx = width;
    cs.y = y;
    cs.x = x;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;

    HWND hwnd = AddWindow(*manager, NewRecord(windowClass, cs, *placement));
    if (!hwnd) return nullptr;
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        // The window is already in the table and the tree, so refusal takes the full route and its
        // procedure still gets WM_DESTROY and WM_NCDESTROY.
        DestroyWindow(hwnd);
        return nullptr;
    }
    RecomputeClientRect(hwnd);
    if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    SendInitialGeometry(hwnd);
    if (!IsWindow(hwnd)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
    // Showing can run procedures too, so the handle is checked once more.
    return IsWindow(hwnd) ? hwnd : HWND();
}

BOOL IsWindow(HWND hwnd) { return LookUp(hwnd) ? TRUE : FALSE; }
