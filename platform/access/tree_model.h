// The tree the bus sees, read from what windows say of themselves: the
// application holds the shown top-level windows; a window holds its own
// items, then its shown child windows; an item holds the items under it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/access/object_paths.h"

namespace accessibility {

std::vector<Node> ChildrenOf(const Node& node);
// The application has no parent here: the desktop is the registry's.
std::optional<Node> ParentOf(const Node& node);
int IndexInParent(const Node& node);

user::AccessibleRole RoleOf(const Node& node);
std::string NameOf(const Node& node, std::string_view programName);
std::string DescriptionOf(const Node& node);
std::uint32_t StatesOf(const Node& node);
RECT BoundsOf(const Node& node);
int LevelOf(const Node& node);
std::vector<std::string> ActionsOf(const Node& node);
bool DoActionOn(const Node& node, int index);
bool SelectNode(const Node& node, bool selected);
// The windows a window is the label of, and the siblings that label it.
std::vector<Node> LabelledByIt(const Node& node);
std::vector<Node> LabelsOf(const Node& node);

// Calls `use` with the window's text, when it has one; answers its result
// or `otherwise`.
template <class Use, class Result>
Result WithText(const Node& node, Result otherwise, Use&& use) {
    if (node.IsApplication() || node.item != user::kWindowItem) return otherwise;
    return user::WithAccessible(node.hwnd, [&](user::Accessible& accessible) {
        user::AccessibleText* text = accessible.Text();
        return text ? use(*text) : otherwise;
    });
}

}  // namespace accessibility
