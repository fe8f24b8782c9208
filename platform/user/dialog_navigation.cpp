// Tab order and group order among a dialog's direct children: the lookups
// Tab, Shift+Tab and the arrow keys use. A control's own children are stops
// only when it is a control parent (WS_EX_CONTROLPARENT): they follow it in
// the Tab order, so a list's in-place edit and its button take turns with
// the dialog's controls. Elsewhere the control they sit in stands for them.
#include <vector>

#include "platform/user/dialog_internal.h"

namespace user::dialog {
namespace {

std::vector<HWND> Children(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

bool IsTabStop(HWND hwnd) { return IsUsable(hwnd) && (GetWindowLongA(hwnd, GWL_STYLE) & WS_TABSTOP); }

bool IsControlParent(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0; }

// The windows Tab steps through, in order: each child, then, for a usable
// control parent, its own children the same way.
void AppendTabOrder(HWND parent, std::vector<HWND>& order) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        order.push_back(child);
        if (IsControlParent(child) && IsUsable(child)) AppendTabOrder(child, order);
    }
}

bool StartsGroup(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_STYLE) & WS_GROUP) != 0; }

int IndexOf(const std::vector<HWND>& children, HWND hwnd) {
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i] == hwnd) return static_cast<int>(i);
    return -1;
}

// Steps from `from` (one before the first or after the last when -1) through
// [begin, end) with wrap-around; the first index that `accept` takes.
template <class Accept>
int Step(int begin, int end, int from, bool previous, Accept accept) {
    const int count = end - begin;
    if (count <= 0) return -1;
    const int origin = from >= 0 ? from - begin : (previous ? 0 : -1);
    for (int step = 1; step <= count; ++step) {
        const int offset = origin + (previous ? -step : step);
        const int index = begin + ((offset % count) + count) % count;
        if (accept(index)) return index;
    }
    return -1;
}

}  // namespace

bool IsUsable(HWND hwnd) {
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

HWND DirectChildHolding(HWND dialog, HWND hwnd) {
    HWND desktop = GetDesktopWindow();
    for (HWND h = hwnd; h && h != dialog;) {
        HWND parent = GetAncestor(h, GA_PARENT);
        if (parent == dialog) return h;
        if (!parent || parent == desktop) return HWND();
        h = parent;
    }
    return HWND();
}

}  // namespace user::dialog

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    using namespace user::dialog;
    if (!IsWindow(dialog)) return HWND();
    std::vector<HWND> order;
    AppendTabOrder(dialog, order);
    // The nearest window in the order holding the control stands for it.
    int from = -1;
    for (HWND h = control; h && h != dialog && from < 0; h = GetAncestor(h, GA_PARENT)) from = IndexOf(order, h);
    const int found =
        Step(0, static_cast<int>(order.size()), from, previous != FALSE, [&](int i) { return IsTabStop(order[i]); });
    if (found >= 0) return order[found];
    return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    using namespace user::dialog;
    if (!IsWindow(dialog)) return HWND();
    const std::vector<HWND> children = Children(dialog);
    const int at = IndexOf(children, DirectChildHolding(dialog, control));
    if (at < 0) return control;
    int begin = at;
    while (begin > 0 && !StartsGroup(children[begin])) --begin;
    int end = at + 1;
    while (end < static_cast<int>(children.size()) && !StartsGroup(children[end])) ++end;
    const int found = Step(begin, end, at, previous != FALSE, [&](int i) { return IsUsable(children[i]); });
    return found >= 0 ? children[found] : control;
}
