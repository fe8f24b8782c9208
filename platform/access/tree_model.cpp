/*
 * Answers questions about a tree of nodes, each a window handle plus an item, by asking the
 * window's Accessible at the time of the call; no tree is stored here. The application node has no
 * window to ask, so each public function settles that case before it reaches Ask. Indexes and
 * labels are worked out by searching the lists that ChildrenOf and LabelledByIt build, so their
 * order and contents decide the answers.
 */
#include "platform/access/tree_model.h"

#include <algorithm>

namespace accessibility {

using namespace user;

namespace {

template <class Use>
auto Ask(const Node& node, Use&& use) {
    return WithAccessible(node.hwnd, std::forward<Use>(use));
}

// Looks at the window's own style bit alone: a shown child of a hidden parent still counts.
bool IsShownItself(HWND hwnd) { return (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

std::vector<Node> ShownWindowsFrom(HWND first) {
    std::vector<Node> windows;
    for (HWND hwnd = first; hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        if (IsShownItself(hwnd)) windows.push_back({hwnd});
    }
    return windows;
}

}  // namespace

std::vector<Node> ChildrenOf(const Node& node) {
    // A null window makes GetTopWindow start at the first top-level window.
    if (node.IsApplication()) return ShownWindowsFrom(GetTopWindow(HWND()));
    std::vector<Node> children;
    for (AccessibleItem item : Ask(node, [&](Accessible& a) { return a.Items(node.item); }))
        children.push_back({node.hwnd, item});
    // Child windows hang under the window itself, never under one of its items. They follow the
    // items, and IndexInParent depends on that order.
    if (node.item == kWindowItem) {
        const std::vector<Node> windows = ShownWindowsFrom(GetWindow(node.hwnd, GW_CHILD));
        children.insert(children.end(), windows.begin(), windows.end());
    }
    return children;
}

std::optional<Node> ParentOf(const Node& node) {
    if (node.IsApplication()) return std::nullopt;
    if (node.item != kWindowItem)
        return Node{node.hwnd, Ask(node, [&](Accessible& a) { return a.ParentItem(node.item); })};
    if (GetWindowLongPtrA(node.hwnd, GWL_STYLE) & WS_CHILD) return Node{GetParent(node.hwnd)};
    // A window without WS_CHILD sits directly under the application; GetParent could return its
    // owner, which is not its place in this tree.
    return Node{};
}

int IndexInParent(const Node& node) {
    const std::optional<Node> parent = ParentOf(node);
    if (!parent) return -1;
    const std::vector<Node> siblings = ChildrenOf(*parent);
    // A hidden window is left out of its parent's children, so its index is -1.
    const auto at = std::find(siblings.begin(), siblings.end(), node);
    return at == siblings.end() ? -1 : static_cast<int>(at - siblings.begin());
}

AccessibleRole RoleOf(const Node& node) {
    if (node.IsApplication()) return AccessibleRole::Unknown;
    return Ask(node, [&](Accessible& a) { return a.Role(node.item); });
}

std::string NameOf(const Node& node, std::string_view programName) {
    if (node.IsApplication()) return std::string(programName);
    return Ask(node, [&](Accessible& a) { return a.Name(node.item); });
}

std::string DescriptionOf(const Node& node) {
    if (node.IsApplication()) return {};
    return Ask(node, [&](Accessible& a) { return a.Description(node.item); });
}

std::uint32_t StatesOf(const Node& node) {
    if (node.IsApplication()) return 0;
    return Ask(node, [&](Accessible& a) { return a.States(node.item); });
}

RECT BoundsOf(const Node& node) {
    if (node.IsApplication()) return {};
    return Ask(node, [&](Accessible& a) { return a.Bounds(node.item); });
}

int LevelOf(const Node& node) {
    if (node.IsApplication()) return 0;
    return Ask(node, [&](Accessible& a) { return a.Level(node.item); });
}

std::vector<std::string> ActionsOf(const Node& node) {
    if (node.IsApplication()) return {};
    return Ask(node, [&](Accessible& a) { return a.Actions(node.item); });
}

bool DoActionOn(const Node& node, int index) {
    if (node.IsApplication()) return false;
    return Ask(node, [&](Accessible& a) { return a.DoAction(node.item, index); });
}

bool SelectNode(const Node& node, bool selected) {
    // Only items can be selected, not the window that holds them.
    if (node.IsApplication() || node.item == kWindowItem) return false;
    return Ask(node, [&](Accessible& a) { return a.Select(node.item, selected); });
}

std::vector<Node> LabelledByIt(const Node& node) {
    if (node.IsApplication() || node.item != kWindowItem) return {};
    std::vector<Node> targets;
    for (const HWND target : Ask(node, [&](Accessible& a) { return a.LabelFor(kWindowItem); }))
        targets.push_back({target});
    return targets;
}

std::vector<Node> LabelsOf(const Node& node) {
    if (node.IsApplication() || node.item != kWindowItem) return {};
    std::vector<Node> labels;
    const HWND parent = GetParent(node.hwnd);
    // Without WS_CHILD, GetParent may give an owner, whose children are not this window's
    // siblings.
    if (!parent || !(GetWindowLongPtrA(node.hwnd, GWL_STYLE) & WS_CHILD)) return labels;
    // Walks the hidden siblings as well, unlike ChildrenOf, so a hidden label still names its
    // control.
    for (HWND sibling = GetWindow(parent, GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling == node.hwnd) continue;
        const std::vector<Node> named = LabelledByIt({sibling});
        if (std::find(named.begin(), named.end(), node) != named.end()) labels.push_back({sibling});
    }
    return labels;
}

}  // namespace accessibility
