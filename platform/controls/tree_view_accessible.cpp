// What a tree view says of itself: a tree whose items, by their handles, are
// tree items with their level and their selected, expanded and expandable
// states, expanded and collapsed through their actions as a click on the
// button does; and the changes it announces.
#include <cstring>

#include "platform/controls/accessibles.h"
#include "platform/controls/api/tree_view.h"
#include "platform/controls/tree_view_accessible_events.h"

namespace controls {

using namespace user;

namespace {

// An item's accessible id is its handle's 32-bit value, so no table is needed and the id holds as
// long as the item does.
HTREEITEM HandleOf(AccessibleItem item) { return HTREEITEM::FromValue(static_cast<std::uint32_t>(item)); }
AccessibleItem ItemOf(HTREEITEM handle) { return static_cast<AccessibleItem>(handle.Value()); }

// Handles travel as 32-bit values both ways. A null result means there is no such relative, which
// ends the walks below.
HTREEITEM Next(HWND tree, WPARAM relation, HTREEITEM from) {
    return HandleFromDword<HTREEITEM>(
        static_cast<DWORD>(SendMessageA(tree, TVM_GETNEXTITEM, relation, static_cast<LPARAM>(HandleToDword(from)))));
}

// The item's record, with its text when asked; false for no such item.
bool Record(HWND tree, AccessibleItem item, TVITEMA& record, std::string* text = nullptr) {
    char buffer[MAX_PATH] = "";
    // Text is requested only when the caller wants it, and is then limited to the buffer: MAX_PATH
    // bytes with the terminator.
    record.mask = TVIF_HANDLE | TVIF_STATE | TVIF_CHILDREN | (text ? TVIF_TEXT : 0u);
    record.hItem = HandleOf(item);
    record.pszText = buffer;
    record.cchTextMax = static_cast<int>(sizeof buffer);
    // A negative id is turned away before the message is sent, since HandleOf would cast it to
    // some large handle value.
    if (item < 0 || !SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record))) return false;
    if (text) *text = buffer;
    // The buffer ends with this call, so the record must not carry its address out.
    record.pszText = nullptr;
    return true;
}

bool IsExpandable(HWND tree, AccessibleItem item, const TVITEMA& record) {
    // The child count can be declared without any child present, and children can exist under an
    // item declared with none; either makes it expandable.
    return record.cChildren != 0 || Next(tree, TVGN_CHILD, HandleOf(item));
}

// The item's rectangle, client coordinates; false while it is not in a row
// (under a collapsed parent).
bool ItemRect(HWND tree, AccessibleItem item, RECT& rect) {
    // TVM_GETITEMRECT takes the item's handle in the first bytes of the rectangle that it then
    // fills. TRUE asks for the text's rectangle, not the whole row's.
    const std::uint32_t handle = HandleOf(item).Value();
    std::memcpy(&rect.left, &handle, sizeof handle);
    return SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)) != FALSE;
}

}  // namespace

AccessibleRole TreeViewAccessible::Role(AccessibleItem item) const {
    return item == kWindowItem ? AccessibleRole::Tree : AccessibleRole::TreeItem;
}

std::string TreeViewAccessible::Name(AccessibleItem item) const {
    if (item == kWindowItem) return WindowAccessible::Name(item);
    TVITEMA record;
    std::string text;
    return Record(Hwnd(), item, record, &text) ? text : std::string();
}

std::uint32_t TreeViewAccessible::States(AccessibleItem item) const {
    // The window's own states are the base: an item takes enabled and visible from them, and can
    // be focused or showing only when the tree is.
    const std::uint32_t tree = WindowAccessible::States(kWindowItem);
    if (item == kWindowItem) return tree | kStateFocusable;
    TVITEMA record;
    if (!Record(Hwnd(), item, record)) return 0;
    std::uint32_t states = (tree & (kStateEnabled | kStateVisible)) | kStateSelectable | kStateFocusable;
    if (record.state & TVIS_SELECTED) {
        states |= kStateSelected;
        // The selected item stands for the keyboard focus within the tree, so it is focused only
        // while the tree's window is.
        if (tree & kStateFocused) states |= kStateFocused;
    }
    if (IsExpandable(Hwnd(), item, record)) states |= kStateExpandable;
    if (record.state & TVIS_EXPANDED) states |= kStateExpanded;
    RECT rect;
    RECT client;
    GetClientRect(Hwnd(), &client);
    // Any vertical overlap counts. In a client area 100 high, a row from 96 to 112 is showing,
    // while one from 100 to 116 is not.
    if ((tree & kStateShowing) && ItemRect(Hwnd(), item, rect) && rect.bottom > client.top && rect.top < client.bottom)
        states |= kStateShowing;
    return states;
}

RECT TreeViewAccessible::Bounds(AccessibleItem item) const {
    if (item == kWindowItem) return WindowAccessible::Bounds(item);
    RECT rect;
    if (!ItemRect(Hwnd(), item, rect)) return {};
    // A null target window means the screen, and the rectangle is converted as two points. An item
    // without a row has already returned an empty rectangle.
    MapWindowPoints(Hwnd(), HWND(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::vector<AccessibleItem> TreeViewAccessible::Items(AccessibleItem parent) const {
    std::vector<AccessibleItem> items;
    // Top-level items hang from the window itself, so their walk starts at the root; the others
    // start at the parent's first child. Each step is a message to the tree.
    HTREEITEM child =
        parent == kWindowItem ? Next(Hwnd(), TVGN_ROOT, HTREEITEM()) : Next(Hwnd(), TVGN_CHILD, HandleOf(parent));
    for (; child; child = Next(Hwnd(), TVGN_NEXT, child)) items.push_back(ItemOf(child));
    return items;
}

AccessibleItem TreeViewAccessible::ParentItem(AccessibleItem item) const {
    if (item == kWindowItem) return kWindowItem;
    const HTREEITEM parent = Next(Hwnd(), TVGN_PARENT, HandleOf(item));
    // A top-level item has no parent handle, and the window takes that place. The climb in Level
    // ends there.
    return parent ? ItemOf(parent) : kWindowItem;
}

int TreeViewAccessible::Level(AccessibleItem item) const {
    int level = 0;
    // Counts the ancestors below the window: a top-level item is at 0, its child at 1 and its
    // grandchild at 2. The window itself also gives 0.
    for (AccessibleItem up = ParentItem(item); up != kWindowItem; up = ParentItem(up)) ++level;
    return level;
}

std::vector<std::string> TreeViewAccessible::Actions(AccessibleItem item) const {
    TVITEMA record;
    if (item == kWindowItem || !Record(Hwnd(), item, record) || !IsExpandable(Hwnd(), item, record)) return {};
    // The order matters: DoAction takes 0 for expand and 1 for collapse. Both are offered
    // whichever state the item is in.
    return {"expand", "collapse"};
}

bool TreeViewAccessible::DoAction(AccessibleItem item, int index) {
    if (index != 0 && index != 1) return false;
    // An empty action list covers the window, an unknown item and one with nothing to expand, so
    // none of these reaches the tree.
    if (Actions(item).empty() || !IsWindowEnabled(Hwnd())) return false;
    SendMessageA(Hwnd(), TVM_EXPAND, index == 0 ? TVE_EXPAND : TVE_COLLAPSE,
                 static_cast<LPARAM>(HandleToDword(HandleOf(item))));
    return true;
}

bool TreeViewAccessible::Select(AccessibleItem item, bool selected) {
    TVITEMA record;
    if (item == kWindowItem || !Record(Hwnd(), item, record) || !IsWindowEnabled(Hwnd())) return false;
    // One item is selected at a time: it can be chosen, not unchosen.
    if (!selected) return !(record.state & TVIS_SELECTED);
    // Selecting moves the tree's caret through the ordinary request.
    return SendMessageA(Hwnd(), TVM_SELECTITEM, TVGN_CARET, static_cast<LPARAM>(HandleToDword(HandleOf(item)))) !=
           FALSE;
}

namespace tree {

void AnnounceItemAdded(HWND hwnd, HTREEITEM item, HTREEITEM parent, int index) {
    // A null parent is reported as the window, matching what ParentItem answers for a top-level
    // item.
    NotifyItemAdded(hwnd, ItemOf(item), parent ? ItemOf(parent) : kWindowItem, index);
}

void AnnounceItemRemoved(HWND hwnd, HTREEITEM item, HTREEITEM parent, int index) {
    // Only the handle's value is used here, so the item's record need not exist any more.
    NotifyItemRemoved(hwnd, ItemOf(item), parent ? ItemOf(parent) : kWindowItem, index);
}

void AnnounceExpanded(HWND hwnd, HTREEITEM item, bool expanded) {
    NotifyStateChanged(hwnd, ItemOf(item), kStateExpanded, expanded);
}

void AnnounceSelection(HWND hwnd, HTREEITEM caret) {
    // With nobody listening, this also spares the focus query below.
    if (!AccessibilityListening()) return;
    NotifyAccessible(AccessibleEvent::SelectionChanged, hwnd);
    // The selection change is sent even when no caret is left. Focus is reported only for an item
    // in a tree that has the keyboard focus, in step with States.
    if (caret && GetFocus() == hwnd) NotifyAccessible(AccessibleEvent::Focused, hwnd, ItemOf(caret));
}

}  // namespace tree
}  // namespace controls
