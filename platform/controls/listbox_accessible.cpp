// What a list box says of itself: a list whose rows, by index, are list
// items named by their text, with their selected, focused and current
// states; selecting a row through it does what a click does, and the list
// announces its rows' comings and goings and its selection's changes.
#include "platform/controls/accessibles.h"
#include "platform/controls/api/list_box.h"
#include "platform/controls/listbox_accessible_events.h"

namespace controls {

using namespace user;

namespace {

// Queries about rows are answered by sending the list box its own LB_ messages, so no copy of the
// rows is held that could fall out of step. An item is a row's index, while kWindowItem is the
// list itself, for which WindowAccessible supplies the name, bounds and base states. Because an
// index may have gone stale, the row queries check the count or the message's error answer. Select
// changes the list by the same messages and then tells the parent, while the announcing functions
// carry news from the list to listeners.
DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)); }
bool SelectsMany(DWORD style) { return (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
int RowCount(HWND hwnd) { return static_cast<int>(SendMessageA(hwnd, LB_GETCOUNT, 0, 0)); }
bool IsRow(HWND hwnd, AccessibleItem item) { return item >= 0 && item < RowCount(hwnd); }

}  // namespace

AccessibleRole ListBoxAccessible::Role(AccessibleItem item) const {
    return item == kWindowItem ? AccessibleRole::List : AccessibleRole::ListItem;
}

std::string ListBoxAccessible::Name(AccessibleItem item) const {
    if (item == kWindowItem) return WindowAccessible::Name(item);
    const DWORD style = StyleOf(Hwnd());
    // An owner-drawn list without LBS_HASSTRINGS keeps only item data, which LB_GETTEXT would copy
    // in place of text, so such rows have no name.
    const bool strings = !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
    const auto row = static_cast<WPARAM>(item);
    const LRESULT length = SendMessageA(Hwnd(), LB_GETTEXTLEN, row, 0);
    if (!strings || length <= 0) return {};
    // LB_GETTEXT also writes a terminator. For "cat" the length is 3, the buffer 4, and the resize
    // takes the extra byte off again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessageA(Hwnd(), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

std::uint32_t ListBoxAccessible::States(AccessibleItem item) const {
    const DWORD style = StyleOf(Hwnd());
    const std::uint32_t list = WindowAccessible::States(kWindowItem);
    if (item == kWindowItem) return list | kStateFocusable | (SelectsMany(style) ? kStateMultiSelectable : 0u);
    if (!IsRow(Hwnd(), item)) return 0;
    // A row is enabled or visible only as far as its list is.
    std::uint32_t states = (list & (kStateEnabled | kStateVisible | kStateShowing)) | kStateTransient;
    if (!(style & LBS_NOSEL)) states |= kStateSelectable | kStateFocusable;
    // LB_GETSEL answers LB_ERR, which is negative, for a bad row, so testing for nonzero would not
    // do.
    if (SendMessageA(Hwnd(), LB_GETSEL, static_cast<WPARAM>(item), 0) > 0) states |= kStateSelected;
    if (SendMessageA(Hwnd(), LB_GETCARETINDEX, 0, 0) == item) {
        states |= kStateCurrent;
        // The caret's row stays current without the focus, but is focused only while the list is.
        if (list & kStateFocused) states |= kStateFocused;
    }
    // A row scrolled out of the client area is not on the screen.
    RECT row;
    RECT client;
    GetClientRect(Hwnd(), &client);
    // The message comes first because it fills the rectangle that the other tests read. A row that
    // is partly in view still counts as showing.
    if (SendMessageA(Hwnd(), LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&row)) == LB_ERR ||
        row.bottom <= client.top || row.top >= client.bottom) {
        states &= ~kStateShowing;
    }
    return states;
}

RECT ListBoxAccessible::Bounds(AccessibleItem item) const {
    if (item == kWindowItem) return WindowAccessible::Bounds(item);
    RECT row;
    if (SendMessageA(Hwnd(), LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&row)) == LB_ERR)
        return {};
    // A rectangle is mapped as its two corner points, and the null window stands for the screen.
    MapWindowPoints(Hwnd(), HWND(), reinterpret_cast<POINT*>(&row), 2);
    return row;
}

std::vector<AccessibleItem> ListBoxAccessible::Items(AccessibleItem parent) const {
    if (parent != kWindowItem) return {};
    // A count of LB_ERR becomes an empty list here instead of a huge size.
    std::vector<AccessibleItem> rows(static_cast<std::size_t>(std::max(RowCount(Hwnd()), 0)));
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<AccessibleItem>(i);
    return rows;
}

bool ListBoxAccessible::Select(AccessibleItem item, bool selected) {
    const DWORD style = StyleOf(Hwnd());
    if ((style & LBS_NOSEL) || !IsRow(Hwnd(), item) || !IsWindowEnabled(Hwnd())) return false;
    const auto row = static_cast<int>(item);
    if (SelectsMany(style)) {
        // LB_SETSEL takes the flag first and the row second, unlike the other messages here. The
        // caret follows only a row being selected.
        SendMessageA(Hwnd(), LB_SETSEL, selected, row);
        if (selected) SendMessageA(Hwnd(), LB_SETCARETINDEX, static_cast<WPARAM>(row), FALSE);
    } else if (selected) {
        SendMessageA(Hwnd(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    } else if (SendMessageA(Hwnd(), LB_GETCURSEL, 0, 0) == row) {
        // An index of -1 clears the selection. It is sent only if this row holds it, so that
        // deselecting one row cannot clear another.
        SendMessageA(Hwnd(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
    // The owner hears of it as of a click.
    if ((style & LBS_NOTIFY) && GetParent(Hwnd())) {
        // LB_SETSEL and LB_SETCURSEL send no LBN_SELCHANGE of their own, so it is sent from here.
        SendMessageA(GetParent(Hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Hwnd()), LBN_SELCHANGE),
                     static_cast<LPARAM>(HandleToDword(Hwnd())));
    }
    return true;
}

namespace listbox {

void AnnounceRowAdded(HWND hwnd, int row) { NotifyItemAdded(hwnd, row, kWindowItem, row); }

void AnnounceRowRemoved(HWND hwnd, int row) { NotifyItemRemoved(hwnd, row, kWindowItem, row); }

void AnnounceSelection(HWND hwnd, bool caretMoved) {
    // Leaving early spares the caret query when nobody listens.
    if (!AccessibilityListening()) return;
    NotifyAccessible(AccessibleEvent::SelectionChanged, hwnd);
    const LRESULT caret = SendMessageA(hwnd, LB_GETCARETINDEX, 0, 0);
    // A caret of -1, in a list without a caret row, is not announced as focused.
    if (caretMoved && caret >= 0 && GetFocus() == hwnd) NotifyAccessible(AccessibleEvent::Focused, hwnd, caret);
}

}  // namespace listbox
}  // namespace controls
