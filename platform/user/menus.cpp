// Menus as handles: making them, their items and the items' states. Showing
// a menu and choosing from it is menu_track.cpp's.
#include <algorithm>
#include <cstring>

#include "platform/user/window_manager.h"

using namespace user;

namespace {

// Implements the menu calls on Menu objects that the window manager owns and finds by handle.
// MenuOf and ItemOf turn a handle, and an id or position, into a pointer, or null when there is no
// manager, menu or item; each call then turns that null into its own failure value, such as FALSE,
// 0, -1 or kNoItem.
constexpr UINT kNoItem = static_cast<UINT>(-1);
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED;

Menu* MenuOf(HMENU menu) {
    WindowManager* manager = Manager();
    return manager ? manager->Menus().Find(menu) : nullptr;
}

// The pointer leads into the menu's vector, so it must not be kept past an append, which may move
// the items.
MenuItem* ItemOf(HMENU menu, UINT item, UINT flags) {
    Menu* found = MenuOf(menu);
    if (!found) return nullptr;
    // Positions count separators, while the search by id skips them; of several items with the
    // same id the first is found.
    if (flags & MF_BYPOSITION) return item < found->items.size() ? &found->items[item] : nullptr;
    const auto it = std::find_if(found->items.begin(), found->items.end(), [item](const MenuItem& candidate) {
        return !(candidate.flags & MF_SEPARATOR) && candidate.id == item;
    });
    return it == found->items.end() ? nullptr : &*it;
}

}  // namespace

HMENU CreatePopupMenu() {
    WindowManager* manager = Manager();
    return manager ? manager->Menus().Add(std::make_unique<Menu>()) : HMENU();
}

BOOL DestroyMenu(HMENU menu) {
    WindowManager* manager = Manager();
    if (!manager || !manager->Menus().Remove(menu)) return FALSE;
    // A menu shown closes with it: its window is what ends the menu's loop.
    if (menu == manager->Menus().Shown()) DestroyWindow(manager->Menus().ShownWindow());
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return MenuOf(menu) ? TRUE : FALSE; }

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
    Menu* found = MenuOf(menu);
    if (!found) return FALSE;
    MenuItem item;
    // Other flag bits are dropped, so GetMenuState can later report only these.
    item.flags = flags & (MF_SEPARATOR | kStateFlags);
    if (!(flags & MF_SEPARATOR)) {
        item.id = id;
        item.text = text ? text : "";
    }
    found->items.push_back(std::move(item));
    return TRUE;
}

int GetMenuItemCount(HMENU menu) {
    const Menu* found = MenuOf(menu);
    return found ? static_cast<int>(found->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    // A negative position is refused before the cast would turn it into a large unsigned one.
    const MenuItem* item = position < 0 ? nullptr : ItemOf(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return item && !(item->flags & MF_SEPARATOR) ? static_cast<UINT>(item->id) : kNoItem;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int capacity, UINT flags) {
    const MenuItem* found = ItemOf(menu, item, flags);
    if (!found) return 0;
    if (!buffer || capacity <= 0) return static_cast<int>(found->text.size());
    // One place is kept for the terminator: a capacity of 5 cuts "Delete" to "Dele" and returns 4.
    const std::size_t length = std::min(found->text.size(), static_cast<std::size_t>(capacity - 1));
    std::memcpy(buffer, found->text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    const MenuItem* found = ItemOf(menu, item, flags);
    return found ? found->flags : kNoItem;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* found = ItemOf(menu, item, flags);
    if (!found) return kNoItem;
    const UINT previous = found->flags & kStateFlags;
    // Both state bits are replaced together, so flags holding neither of them make the item
    // available again.
    found->flags = (found->flags & ~kStateFlags) | (flags & kStateFlags);
    return previous;
}
