// The window tree: parent, sibling and ancestor queries, the child lookups
// by id, class and point, and the coordinate origins of a window.
#include "platform/user/tree.h"

#include <strings.h>

#include <algorithm>

namespace user {

// Answers questions about the window tree by resolving handles through LookUp, so a walk ends at a
// stale handle and a scan of children skips it. Upward walks go from parent to parent while
// IsChild holds and stop at the first window that is not a child; owner links play no part in
// them. Downward lookups scan a children list or the top-level list from the front, which is the
// top of the Z order. The public calls at the end build on these walks and lists, and a stale
// window handle gives them null, 0 or FALSE.
Window* ParentOf(const Window& window) { return LookUp(window.parent); }

Window* TopLevelOf(Window& window) {
    Window* current = &window;
    while (current->IsChild()) {
        Window* parent = ParentOf(*current);
        // A child whose parent no longer resolves becomes the answer itself, so the result is
        // never null.
        if (!parent) break;
        current = parent;
    }
    return current;
}

// Climbs from `hwnd` instead of searching below `ancestor`, so the cost is the depth of the
// window, not the size of the subtree. A popup is not below its owner here.
bool IsSelfOrDescendant(HWND ancestor, HWND hwnd) {
    for (Window* window = LookUp(hwnd); window; window = window->IsChild() ? ParentOf(*window) : nullptr) {
        if (window->handle == ancestor) return true;
    }
    return false;
}

bool IsShown(const Window& window) {
    for (const Window* current = &window; current; current = current->IsChild() ? ParentOf(*current) : nullptr) {
        if (!current->IsVisibleFlag()) return false;
    }
    return true;
}

// Any state other than Alive counts, and an ancestor's state covers the whole subtree, even a
// child whose own lifecycle is still Alive.
bool IsBeingDestroyed(const Window& window) {
    for (const Window* current = &window; current; current = current->IsChild() ? ParentOf(*current) : nullptr) {
        if (current->lifecycle != Lifecycle::Alive) return true;
    }
    return false;
}

bool IsRedrawOn(const Window& window) {
    for (const Window* current = &window; current; current = current->IsChild() ? ParentOf(*current) : nullptr) {
        if (!current->redraw) return false;
    }
    return true;
}

// A top-level rect is in screen coordinates, a child's is relative to its parent's client area, so
// this and ClientOriginOnScreen call each other up the tree. With a top-level at x 100, its
// client.left 4 and a child at 10, the child starts at 100 + 4 + 10 = 114.
POINT WindowOriginOnScreen(const Window& window) {
    if (!window.IsChild()) return {window.rect.left, window.rect.top};
    const Window* parent = ParentOf(window);
    POINT origin = parent ? ClientOriginOnScreen(*parent) : POINT{};
    return {SaturatingAdd(origin.x, window.rect.left), SaturatingAdd(origin.y, window.rect.top)};
}

// The same climb, but the top-level window counts as (0, 0) because the surface starts at its
// corner: the child at 114 on the screen lies at 4 + 10 = 14 here.
POINT WindowOriginInSurface(const Window& window) {
    if (!window.IsChild()) return {0, 0};
    const Window* parent = ParentOf(window);
    POINT origin = parent ? ClientOriginInSurface(*parent) : POINT{};
    return {SaturatingAdd(origin.x, window.rect.left), SaturatingAdd(origin.y, window.rect.top)};
}

POINT ClientOriginOnScreen(const Window& window) {
    POINT origin = WindowOriginOnScreen(window);
    return {SaturatingAdd(origin.x, window.client.left), SaturatingAdd(origin.y, window.client.top)};
}

POINT ClientOriginInSurface(const Window& window) {
    POINT origin = WindowOriginInSurface(window);
    return {SaturatingAdd(origin.x, window.client.left), SaturatingAdd(origin.y, window.client.top)};
}

// Only the upper bound is applied here: a width of 20000000 becomes 16777216, while a negative one
// reaches RectAtSize unchanged.
RECT WindowRectAt(int x, int y, int cx, int cy) {
    return RectAtSize(x, y, std::min(cx, kMaxWindowExtent), std::min(cy, kMaxWindowExtent));
}

RECT ClientArea(const Window& window) {
    return {0, 0, window.client.right - window.client.left, window.client.bottom - window.client.top};
}

RECT WindowArea(const Window& window) {
    return {0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
}

namespace {
// Depth first: for A with children B and C, and D below B, the order is A, B, D, C.
void AppendSubtree(const Window& window, std::vector<HWND>& out) {
    out.push_back(window.handle);
    for (HWND child : window.children) {
        if (const Window* c = LookUp(child)) AppendSubtree(*c, out);
    }
}
}  // namespace

std::vector<HWND> SubtreeOf(const Window& window) {
    std::vector<HWND> out;
    AppendSubtree(window, out);
    return out;
}

std::uint32_t HostSurfaceOf(HWND topLevel) {
    Window* window = LookUp(topLevel);
    return window ? window->hostSurface : 0;
}

}  // namespace user

using namespace user;

namespace {
// Siblings share the list that holds a window: its parent's children, or the top-level list.
const std::vector<HWND>* SiblingsOf(const Window& window) {
    // The result points into the live list, so it must not be kept across a change to the tree.
    if (window.IsChild()) {
        const Window* parent = ParentOf(window);
        return parent ? &parent->children : nullptr;
    }
    WindowManager* manager = Manager();
    return manager ? &manager->Windows().TopLevels() : nullptr;
}

bool ClassIs(const Window& window, LPCSTR className) {
    // An atom travels in the pointer's value, so this test has to come before strcasecmp, which
    // would read it as an address.
    if (IS_INTRESOURCE(className)) return window.windowClass->atom == reinterpret_cast<UINT_PTR>(className);
    return strcasecmp(window.windowClass->name.c_str(), className) == 0;
}
}  // namespace

HWND GetParent(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window) return nullptr;
    return window->IsChild() ? window->parent : window->owner;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    Window* window = LookUp(hwnd);
    if (!window) return nullptr;
    // The null handle stands for the desktop, so a top-level window and a stale handle both give
    // null for GA_PARENT.
    if (flags == GA_PARENT) return window->IsChild() ? window->parent : GetDesktopWindow();
    return TopLevelOf(*window)->handle;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Window* window = LookUp(hwnd);
    if (!window) return nullptr;
    if (relation == GW_CHILD) return window->children.empty() ? HWND() : window->children.front();
    // Unlike GetParent, this never reports a child's parent.
    if (relation == GW_OWNER) return window->IsChild() ? HWND() : window->owner;
    const std::vector<HWND>* siblings = SiblingsOf(*window);
    // front() and back() below need a list that is not empty.
    if (!siblings || siblings->empty()) return nullptr;
    auto at = std::find(siblings->begin(), siblings->end(), hwnd);
    switch (relation) {
        case GW_HWNDFIRST:
            return siblings->front();
        case GW_HWNDLAST:
            return siblings->back();
        case GW_HWNDNEXT:
            // The end test comes first because `at + 1` is not valid on the end iterator; a window
            // missing from its list has no neighbours.
            return (at == siblings->end() || at + 1 == siblings->end()) ? HWND() : *(at + 1);
        case GW_HWNDPREV:
            return (at == siblings->begin() || at == siblings->end()) ? HWND() : *(at - 1);
        default:
            return nullptr;
    }
}

HWND GetTopWindow(HWND parent) {
    if (!parent) {
        WindowManager* manager = Manager();
        return manager && !manager->Windows().TopLevels().empty() ? manager->Windows().TopLevels().front() : HWND();
    }
    return GetWindow(parent, GW_CHILD);
}

// The desktop has no window of its own here; its handle is the null handle.
HWND GetDesktopWindow() { return nullptr; }

BOOL IsChild(HWND parent, HWND hwnd) { return parent != hwnd && IsSelfOrDescendant(parent, hwnd) ? TRUE : FALSE; }

HWND GetDlgItem(HWND dialog, int id) {
    Window* window = LookUp(dialog);
    if (!window) return nullptr;
    // When ids repeat, the child nearest the top of the Z order wins.
    for (HWND child : window->children) {
        Window* c = LookUp(child);
        if (c && c->id == id) return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* window = LookUp(hwnd);
    return window && window->IsChild() ? static_cast<int>(window->id) : 0;
}

// A null class or window name matches everything; class names ignore case, the window text does
// not. To list all matches, pass each result back as `childAfter`.
HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
    WindowManager* manager = Manager();
    if (!manager) return nullptr;
    const std::vector<HWND>* list = &manager->Windows().TopLevels();
    if (parent) {
        Window* p = LookUp(parent);
        if (!p) return nullptr;
        list = &p->children;
    }
    auto it = list->begin();
    if (childAfter) {
        it = std::find(list->begin(), list->end(), childAfter);
        // `childAfter` must be in the very list searched; a deeper descendant ends the search with
        // null.
        if (it == list->end()) return nullptr;
        ++it;
    }
    for (; it != list->end(); ++it) {
        Window* w = LookUp(*it);
        if (!w) continue;
        if (className && !ClassIs(*w, className)) continue;
        if (windowName && w->text != windowName) continue;
        return *it;
    }
    return nullptr;
}

// A child's rect is already in the parent's client coordinates, so the point needs no conversion.
// Where children overlap, the first in Z order is taken, and hidden ones count too.
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
    Window* window = LookUp(parent);
    if (!window) return nullptr;
    RECT area = ClientArea(*window);
    if (!PtInRect(&area, clientPoint)) return nullptr;
    for (HWND child : window->children) {
        Window* c = LookUp(child);
        if (c && PtInRect(&c->rect, clientPoint)) return child;
    }
    // Inside the client area but over no child gives the parent itself; null is left for points
    // outside.
    return parent;
}
