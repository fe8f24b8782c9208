// Window classes: registration, lookup by name or atom, and the class facts
// a window can be asked for.
#include "platform/user/classes.h"

#include <strings.h>

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/user/tree.h"

namespace user {

namespace {
// Keeps the registered window classes as shared entries in the manager and finds them by name or
// atom. RegisterClassA copies the caller's structure into a new entry, and the other functions
// read from such entries. Names is the single test of identity, so registration, lookup and
// removal agree on what counts as the same class.
bool Names(const WindowClass& windowClass, LPCSTR className) {
    // A small integer passed as a pointer is an atom. This must be settled first, since strcasecmp
    // would read from that address.
    if (IS_INTRESOURCE(className)) return windowClass.atom == reinterpret_cast<UINT_PTR>(className);
    return strcasecmp(windowClass.name.c_str(), className) == 0;
}
}  // namespace

// The shared pointer keeps the entry alive for the caller even if the class is unregistered
// meanwhile.
std::shared_ptr<const WindowClass> FindClass(const WindowManager& manager, LPCSTR className) {
    if (!className) return nullptr;
    for (const auto& windowClass : manager.Windows().Classes()) {
        if (Names(*windowClass, className)) return windowClass;
    }
    return nullptr;
}

}  // namespace user

using namespace user;

WORD RegisterClassA(const WNDCLASSA* windowClass) {
    WindowManager* manager = Manager();
    if (!manager || !windowClass || !windowClass->lpszClassName || IS_INTRESOURCE(windowClass->lpszClassName)) return 0;
    // Names compare without case, so "Button" is refused once "BUTTON" exists.
    if (FindClass(*manager, windowClass->lpszClassName)) return 0;
    auto entry = std::make_shared<WindowClass>();
    entry->name = windowClass->lpszClassName;
    entry->atom = manager->Windows().NextAtom();
    entry->style = windowClass->style;
    entry->proc = windowClass->lpfnWndProc;
    // A negative size counts as none.
    entry->wndExtraBytes = std::max(0, windowClass->cbWndExtra);
    entry->instance = windowClass->hInstance;
    entry->icon = windowClass->hIcon;
    entry->cursor = windowClass->hCursor;
    entry->background = windowClass->hbrBackground;
    manager->Windows().Classes().push_back(entry);
    return entry->atom;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    WindowManager* manager = Manager();
    if (!manager || !className) return FALSE;
    auto& classes = manager->Windows().Classes();
    auto it = std::find_if(classes.begin(), classes.end(), [&](const auto& c) { return Names(*c, className); });
    if (it == classes.end()) return FALSE;
    // Windows of the class keep their shared copy of it until they go.
    classes.erase(it);
    return TRUE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* out) {
    WindowManager* manager = Manager();
    if (!manager || !out) return FALSE;
    auto windowClass = FindClass(*manager, className);
    if (!windowClass) return FALSE;
    out->style = windowClass->style;
    out->lpfnWndProc = windowClass->proc;
    out->cbClsExtra = 0;
    out->cbWndExtra = windowClass->wndExtraBytes;
    out->hInstance = windowClass->instance;
    out->hIcon = windowClass->icon;
    out->hCursor = windowClass->cursor;
    out->hbrBackground = windowClass->background;
    out->lpszMenuName = nullptr;
    // Points into the class entry, not to a copy: it holds only as long as the entry lives, and
    // gives the spelling used at registration.
    out->lpszClassName = windowClass->name.c_str();
    return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int capacity) {
    Window* window = LookUp(hwnd);
    if (!window || !buffer || capacity <= 0) return 0;
    // Taken from the window's own share of the class, so it works after the class is unregistered.
    return static_cast<int>(utf8::CopyTruncated(window->windowClass->name, buffer, static_cast<std::size_t>(capacity)));
}
