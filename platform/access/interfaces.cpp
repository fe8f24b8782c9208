// The AT-SPI2 interfaces of the program's objects, answered from the tree
// model: Accessible and Application, Component, Action, Selection, Text and
// EditableText. sd-bus finds each object through a callback that reads the
// path, so no object is registered one by one.
#include <array>
#include <cstring>
#include <optional>

#include "platform/base/utf8.h"

#include "platform/access/atspi_codes.h"
#include "platform/access/bus_bridge.h"
#include "platform/access/text_offsets.h"
#include "platform/access/tree_model.h"

namespace accessibility {

using user::AccessibleRole;

namespace {

// These names are used twice: RegisterInterfaces ties each to its table, and InterfacesOf lists
// the ones a node has. Find compares the two, so an interface missing from either place is never
// served.
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kApplication = "org.a11y.atspi.Application";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kSelection = "org.a11y.atspi.Selection";
constexpr const char* kText = "org.a11y.atspi.Text";
constexpr const char* kEditableText = "org.a11y.atspi.EditableText";

// The pointer is the one Find stored in found, which is the bridge given to RegisterInterfaces.
BusBridge& BridgeOf(void* userdata) { return *static_cast<BusBridge*>(userdata); }
// Find has already turned away paths without a node, so the fallback to the application's Node{}
// matters only when the object disappears between that check and the handler.
Node NodeOf(sd_bus_message* message) { return NodeAt(sd_bus_message_get_path(message)).value_or(Node{}); }
Node NodeOf(const char* path) { return NodeAt(path).value_or(Node{}); }

// Only the window as a whole can own a selection; an item drawn inside a list or tree does not,
// whatever its role.
bool IsSelectionOwner(const Node& node) {
    if (node.IsApplication() || node.item != user::kWindowItem) return false;
    const AccessibleRole role = RoleOf(node);
    return role == AccessibleRole::List || role == AccessibleRole::Tree;
}
// WithText hands back its second argument when the node has no text, so the callback's true is
// reached only when there is some.
bool HasText(const Node& node) {
    return WithText(node, false, [](user::AccessibleText&) { return true; });
}
bool IsEditable(const Node& node) { return HasText(node) && (StatesOf(node) & user::kStateEditable); }

// Decides both what GetInterfaces reports and what Find lets through, so the two can't disagree.
// The list is worked out anew on each call: an edit that loses its editable state also loses
// EditableText from the next call on. The application has no window, so it gets no Component.
std::vector<const char*> InterfacesOf(const Node& node) {
    std::vector<const char*> interfaces{kAccessible};
    if (node.IsApplication()) {
        interfaces.push_back(kApplication);
        return interfaces;
    }
    interfaces.push_back(kComponent);
    if (!ActionsOf(node).empty()) interfaces.push_back(kAction);
    if (IsSelectionOwner(node)) interfaces.push_back(kSelection);
    if (HasText(node)) interfaces.push_back(kText);
    if (IsEditable(node)) interfaces.push_back(kEditableText);
    return interfaces;
}

int AppendReference(sd_bus_message* message, const Reference& reference) {
    return sd_bus_message_append(message, "(so)", reference.busName.c_str(), reference.path.c_str());
}

// Sends a method's reply built by `build`.
template <class Build>
int Reply(sd_bus_message* call, Build&& build) {
    // Each step runs only while status is not negative. A negative status goes back to sd-bus,
    // which answers the caller with an error, and the unsent reply is released either way. The
    // send names no bus because the message already knows its own.
    sd_bus_message* reply = nullptr;
    int status = sd_bus_message_new_method_return(call, &reply);
    if (status >= 0) status = build(reply);
    if (status >= 0) status = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return status;
}

// No nodes still gives a valid reply, an empty array. After a failed append the remaining nodes
// are skipped and the error is returned.
int ReplyReferences(sd_bus_message* call, BusBridge& bridge, const std::vector<Node>& nodes) {
    return Reply(call, [&](sd_bus_message* reply) {
        int status = sd_bus_message_open_container(reply, 'a', "(so)");
        for (const Node& node : nodes) {
            if (status >= 0) status = AppendReference(reply, bridge.ReferenceTo(node));
        }
        return status >= 0 ? sd_bus_message_close_container(reply) : status;
    });
}

// Accessible ------------------------------------------------------------------------

int GetChildAtIndex(sd_bus_message* call, void* userdata, sd_bus_error*) {
    int index = 0;
    if (sd_bus_message_read(call, "i", &index) < 0) return -EINVAL;
    const std::vector<Node> children = ChildrenOf(NodeOf(call));
    BusBridge& bridge = BridgeOf(userdata);
    // An index out of range is answered with the null reference, not with an error. With three
    // children, 0 to 2 give a child, while 3 and -1 give the null path.
    const Reference reference = index >= 0 && index < static_cast<int>(children.size())
                                    ? bridge.ReferenceTo(children[static_cast<std::size_t>(index)])
                                    : Reference{"", kNullPath};
    return Reply(call, [&](sd_bus_message* reply) { return AppendReference(reply, reference); });
}

int GetChildren(sd_bus_message* call, void* userdata, sd_bus_error*) {
    return ReplyReferences(call, BridgeOf(userdata), ChildrenOf(NodeOf(call)));
}

int GetIndexInParent(sd_bus_message* call, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "i", IndexInParent(NodeOf(call)));
}

// Label-for and labelled-by, each with its targets; a relation without
// targets is left out.
int GetRelationSet(sd_bus_message* call, void* userdata, sd_bus_error*) {
    const Node node = NodeOf(call);
    // The directions are easy to mix up: "label for" lists the nodes this one labels, and
    // "labelled by" lists the nodes that label this one.
    const std::pair<std::uint32_t, std::vector<Node>> relations[] = {{kRelationLabelFor, LabelledByIt(node)},
                                                                     {kRelationLabelledBy, LabelsOf(node)}};
    BusBridge& bridge = BridgeOf(userdata);
    return Reply(call, [&](sd_bus_message* reply) {
        int status = sd_bus_message_open_container(reply, 'a', "(ua(so))");
        for (const auto& [type, targets] : relations) {
            // This also ends the work after a failure, as status stays negative for the relation
            // that follows.
            if (targets.empty() || status < 0) continue;
            // Each relation is a struct of its type and an array of targets, nested in the outer
            // array. The two closes below must therefore run in the order array, then struct.
            status = sd_bus_message_open_container(reply, 'r', "ua(so)");
            if (status >= 0) status = sd_bus_message_append(reply, "u", type);
            if (status >= 0) status = sd_bus_message_open_container(reply, 'a', "(so)");
            for (const Node& target : targets) {
                if (status >= 0) status = AppendReference(reply, bridge.ReferenceTo(target));
            }
            if (status >= 0) status = sd_bus_message_close_container(reply);
            if (status >= 0) status = sd_bus_message_close_container(reply);
        }
        return status >= 0 ? sd_bus_message_close_container(reply) : status;
    });
}

// The application is no window and has no AccessibleRole, so its number is supplied here and
// doesn't come from AtspiRole.
std::uint32_t RoleNumber(const Node& node) { return node.IsApplication() ? kRoleApplication : AtspiRole(RoleOf(node)); }

// Works from the bus's number and not from AccessibleRole, so that the application is covered too.
// The cases must stay in step with AtspiRole; its number for an unknown role, 67, falls to the
// default.
const char* RoleName(std::uint32_t role) {
    switch (role) {
        case 75:
            return "application";
        case 23:
            return "frame";
        case 16:
            return "dialog";
        case 69:
            return "window";
        case 39:
            return "panel";
        case 43:
            return "push button";
        case 7:
            return "check box";
        case 44:
            return "radio button";
        case 29:
            return "label";
        case 61:
            return "text";
        case 31:
            return "list";
        case 32:
            return "list item";
        case 65:
            return "tree";
        case 91:
            return "tree item";
        case 63:
            return "tool bar";
        case 64:
            return "tool tip";
        case 33:
            return "menu";
        case 35:
            return "menu item";
        case 48:
            return "scroll bar";
        default:
            return "unknown";
    }
}

int GetRole(sd_bus_message* call, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "u", RoleNumber(NodeOf(call)));
}

int GetRoleName(sd_bus_message* call, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "s", RoleName(RoleNumber(NodeOf(call))));
}

int GetState(sd_bus_message* call, void*, sd_bus_error*) {
    const std::array<std::uint32_t, 2> words = AtspiStates(StatesOf(NodeOf(call)));
    return Reply(call, [&](sd_bus_message* reply) {
        // The size is given in bytes, not elements: two words of four bytes make 8.
        return sd_bus_message_append_array(reply, 'u', words.data(), sizeof words);
    });
}

int GetAttributes(sd_bus_message* call, void*, sd_bus_error*) {
    const Node node = NodeOf(call);
    const std::uint32_t states = StatesOf(node);
    const int level = LevelOf(node);
    return Reply(call, [&](sd_bus_message* reply) {
        int status = sd_bus_message_open_container(reply, 'a', "{ss}");
        if (status >= 0 && (states & user::kStateCurrent))
            status = sd_bus_message_append(reply, "{ss}", "current", "true");
        // LevelOf counts from 0 and the attribute from 1, so an item at level 0 is announced as
        // level "1".
        if (status >= 0 && RoleOf(node) == AccessibleRole::TreeItem)
            status = sd_bus_message_append(reply, "{ss}", "level", std::to_string(level + 1).c_str());
        if (status >= 0) status = sd_bus_message_append(reply, "{ss}", "toolkit", "slatline");
        return status >= 0 ? sd_bus_message_close_container(reply) : status;
    });
}

int GetApplication(sd_bus_message* call, void* userdata, sd_bus_error*) {
    // Node{} stands for the application, so the answer is the same whichever object is asked.
    const Reference reference = BridgeOf(userdata).ReferenceTo(Node{});
    return Reply(call, [&](sd_bus_message* reply) { return AppendReference(reply, reference); });
}

int GetInterfaces(sd_bus_message* call, void*, sd_bus_error*) {
    const std::vector<const char*> interfaces = InterfacesOf(NodeOf(call));
    return Reply(call, [&](sd_bus_message* reply) {
        int status = sd_bus_message_open_container(reply, 'a', "s");
        for (const char* name : interfaces) {
            if (status >= 0) status = sd_bus_message_append(reply, "s", name);
        }
        return status >= 0 ? sd_bus_message_close_container(reply) : status;
    });
}

// A property getter is handed a path and a half-built reply in place of a call message. It only
// appends its value, and sd-bus finishes and sends the message.
int PropertyName(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply, void* userdata,
                 sd_bus_error*) {
    return sd_bus_message_append(reply, "s", NameOf(NodeOf(path), BridgeOf(userdata).ProgramName()).c_str());
}

int PropertyDescription(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply, void*,
                        sd_bus_error*) {
    return sd_bus_message_append(reply, "s", DescriptionOf(NodeOf(path)).c_str());
}

int PropertyParent(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply, void* userdata,
                   sd_bus_error*) {
    // This doesn't use ParentOf directly, because the application's own parent lies outside the
    // program: it is the desktop, known only to the bridge.
    return AppendReference(reply, BridgeOf(userdata).ReferenceToParent(NodeOf(path)));
}

int PropertyChildCount(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply, void*,
                       sd_bus_error*) {
    // Counts the same list GetChildAtIndex picks from, so while the tree doesn't change the valid
    // indexes run from 0 to this count less one.
    return sd_bus_message_append(reply, "i", static_cast<int>(ChildrenOf(NodeOf(path)).size()));
}

int PropertyEmpty(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "");
}

// The signature strings are a contract with the handlers: sd-bus checks a call's arguments against
// the first before it runs the handler, and the handler must read and append exactly these types.
// GetRoleName serves both the plain and the localized name, as role names are not translated.
const sd_bus_vtable kAccessibleTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("GetChildAtIndex", "i", "(so)", GetChildAtIndex, 0),
    SD_BUS_METHOD("GetChildren", "", "a(so)", GetChildren, 0),
    SD_BUS_METHOD("GetIndexInParent", "", "i", GetIndexInParent, 0),
    SD_BUS_METHOD("GetRelationSet", "", "a(ua(so))", GetRelationSet, 0),
    SD_BUS_METHOD("GetRole", "", "u", GetRole, 0),
    SD_BUS_METHOD("GetRoleName", "", "s", GetRoleName, 0),
    SD_BUS_METHOD("GetLocalizedRoleName", "", "s", GetRoleName, 0),
    SD_BUS_METHOD("GetState", "", "au", GetState, 0),
    SD_BUS_METHOD("GetAttributes", "", "a{ss}", GetAttributes, 0),
    SD_BUS_METHOD("GetApplication", "", "(so)", GetApplication, 0),
    SD_BUS_METHOD("GetInterfaces", "", "as", GetInterfaces, 0),
    SD_BUS_PROPERTY("Name", "s", PropertyName, 0, 0),
    SD_BUS_PROPERTY("Description", "s", PropertyDescription, 0, 0),
    SD_BUS_PROPERTY("Parent", "(so)", PropertyParent, 0, 0),
    SD_BUS_PROPERTY("ChildCount", "i", PropertyChildCount, 0, 0),
    SD_BUS_PROPERTY("Locale", "s", PropertyEmpty, 0, 0),
    SD_BUS_PROPERTY("AccessibleId", "s", PropertyEmpty, 0, 0),
    SD_BUS_VTABLE_END,
};

// Application -----------------------------------------------------------------------

int PropertyToolkit(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "slatline");
}
// Answers both Version and AtspiVersion in the table below, so a change to this string changes
// both.
int PropertyVersion(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "2.1");
}
int GetId(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata, sd_bus_error*) {
    return sd_bus_message_append(reply, "i", BridgeOf(userdata).ApplicationId());
}
// The new value is read straight into the bridge's field, from which GetId answers. Until somebody
// writes it the Id is 0.
int SetId(sd_bus*, const char*, const char*, const char*, sd_bus_message* value, void* userdata, sd_bus_error*) {
    return sd_bus_message_read(value, "i", &BridgeOf(userdata).ApplicationId());
}
int GetLocale(sd_bus_message* call, void*, sd_bus_error*) { return sd_bus_reply_method_return(call, "s", "C"); }

const sd_bus_vtable kApplicationTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("GetLocale", "u", "s", GetLocale, 0),
    SD_BUS_PROPERTY("ToolkitName", "s", PropertyToolkit, 0, 0),
    SD_BUS_PROPERTY("Version", "s", PropertyVersion, 0, 0),
    SD_BUS_PROPERTY("AtspiVersion", "s", PropertyVersion, 0, 0),
    SD_BUS_WRITABLE_PROPERTY("Id", "i", GetId, SetId, 0, 0),
    SD_BUS_VTABLE_END,
};

// Component -------------------------------------------------------------------------

constexpr std::uint32_t kScreenCoordinates = 0;
// A value other than these two is taken to mean the parent's coordinates.
constexpr std::uint32_t kWindowCoordinates = 1;

// The bounds in the coordinates asked for: the screen's, the top-level
// window's or the parent's.
RECT BoundsIn(const Node& node, std::uint32_t coordinates) {
    // BoundsOf gives screen coordinates, and the other systems are reached by subtracting the
    // origin's top-left corner. A node at (110, 220)-(160, 240) in a window whose corner is at
    // (100, 200) comes out as (10, 20)-(60, 40).
    RECT bounds = BoundsOf(node);
    if (coordinates == kScreenCoordinates) return bounds;
    const Node origin =
        coordinates == kWindowCoordinates ? Node{GetAncestor(node.hwnd, GA_ROOT)} : ParentOf(node).value_or(Node{});
    // The application has no corner to subtract, so a node directly below it keeps its screen
    // coordinates.
    if (origin.IsApplication()) return bounds;
    const RECT outer = BoundsOf(origin);
    OffsetRect(&bounds, -outer.left, -outer.top);
    return bounds;
}

int GetExtents(sd_bus_message* call, void*, sd_bus_error*) {
    std::uint32_t coordinates = 0;
    if (sd_bus_message_read(call, "u", &coordinates) < 0) return -EINVAL;
    const RECT r = BoundsIn(NodeOf(call), coordinates);
    // The bus wants a width and a height where RECT holds edges: left 110 and right 160 are sent
    // as 110 and 50.
    return sd_bus_reply_method_return(call, "(iiii)", r.left, r.top, r.right - r.left, r.bottom - r.top);
}

int GetPosition(sd_bus_message* call, void*, sd_bus_error*) {
    std::uint32_t coordinates = 0;
    if (sd_bus_message_read(call, "u", &coordinates) < 0) return -EINVAL;
    const RECT r = BoundsIn(NodeOf(call), coordinates);
    return sd_bus_reply_method_return(call, "ii", r.left, r.top);
}

// Takes no coordinate type because moving the origin doesn't change a size.
int GetSize(sd_bus_message* call, void*, sd_bus_error*) {
    const RECT r = BoundsOf(NodeOf(call));
    return sd_bus_reply_method_return(call, "ii", r.right - r.left, r.bottom - r.top);
}

int Contains(sd_bus_message* call, void*, sd_bus_error*) {
    int x = 0;
    int y = 0;
    std::uint32_t coordinates = 0;
    if (sd_bus_message_read(call, "iiu", &x, &y, &coordinates) < 0) return -EINVAL;
    const RECT r = BoundsIn(NodeOf(call), coordinates);
    // The right and bottom edges lie outside, as usual for a RECT: with left 10 and right 60, x =
    // 10 and x = 59 are inside and x = 60 is not. The point must be in the same coordinates the
    // caller named.
    return sd_bus_reply_method_return(call, "b", x >= r.left && x < r.right && y >= r.top && y < r.bottom);
}

int GetLayer(sd_bus_message* call, void*, sd_bus_error*) {
    constexpr std::uint32_t kWidgetLayer = 3;
    constexpr std::uint32_t kWindowLayer = 7;
    const Node node = NodeOf(call);
    // Only a whole window without WS_CHILD counts as top level. Items are in the widget layer even
    // when the window that draws them is a top-level one.
    const bool topLevel = node.item == user::kWindowItem && !(GetWindowLongPtrA(node.hwnd, GWL_STYLE) & WS_CHILD);
    return sd_bus_reply_method_return(call, "u", topLevel ? kWindowLayer : kWidgetLayer);
}

int GrabFocus(sd_bus_message* call, void*, sd_bus_error*) {
    const Node node = NodeOf(call);
    // Items can't take the focus themselves, and a hidden or disabled window is turned down before
    // SetFocus is tried.
    const bool can = !node.IsApplication() && node.item == user::kWindowItem && IsWindowVisible(node.hwnd) &&
                     IsWindowEnabled(node.hwnd);
    if (can) SetFocus(node.hwnd);
    // Asks who has the focus now, because a window's focus handlers may pass it on during
    // SetFocus.
    return sd_bus_reply_method_return(call, "b", can && GetFocus() == node.hwnd);
}

int GetAlpha(sd_bus_message* call, void*, sd_bus_error*) { return sd_bus_reply_method_return(call, "d", 1.0); }

const sd_bus_vtable kComponentTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("GetExtents", "u", "(iiii)", GetExtents, 0),
    SD_BUS_METHOD("GetPosition", "u", "ii", GetPosition, 0),
    SD_BUS_METHOD("GetSize", "", "ii", GetSize, 0),
    SD_BUS_METHOD("Contains", "iiu", "b", Contains, 0),
    SD_BUS_METHOD("GetLayer", "", "u", GetLayer, 0),
    SD_BUS_METHOD("GrabFocus", "", "b", GrabFocus, 0),
    SD_BUS_METHOD("GetAlpha", "", "d", GetAlpha, 0),
    SD_BUS_VTABLE_END,
};

// Action ----------------------------------------------------------------------------

std::string ActionName(const Node& node, int index) {
    // An index out of range gives an empty name. DoAction relies on this to tell whether an action
    // exists.
    const std::vector<std::string> actions = ActionsOf(node);
    return index >= 0 && index < static_cast<int>(actions.size()) ? actions[static_cast<std::size_t>(index)] : "";
}

int GetActionName(sd_bus_message* call, void*, sd_bus_error*) {
    int index = 0;
    if (sd_bus_message_read(call, "i", &index) < 0) return -EINVAL;
    return sd_bus_reply_method_return(call, "s", ActionName(NodeOf(call), index).c_str());
}

// Shared by GetDescription and GetKeyBinding. The index is read but not checked, so the answer is
// an empty text for an unknown action as well.
int GetEmptyActionText(sd_bus_message* call, void*, sd_bus_error*) {
    int index = 0;
    if (sd_bus_message_read(call, "i", &index) < 0) return -EINVAL;
    return sd_bus_reply_method_return(call, "s", "");
}

int GetActions(sd_bus_message* call, void*, sd_bus_error*) {
    const std::vector<std::string> actions = ActionsOf(NodeOf(call));
    return Reply(call, [&](sd_bus_message* reply) {
        int status = sd_bus_message_open_container(reply, 'a', "(sss)");
        for (const std::string& name : actions) {
            // The three strings are name, description and key binding; the last two are empty, in
            // agreement with GetEmptyActionText.
            if (status >= 0) status = sd_bus_message_append(reply, "(sss)", name.c_str(), "", "");
        }
        return status >= 0 ? sd_bus_message_close_container(reply) : status;
    });
}

int DoAction(sd_bus_message* call, void* userdata, sd_bus_error*) {
    int index = 0;
    if (sd_bus_message_read(call, "i", &index) < 0) return -EINVAL;
    const Node node = NodeOf(call);
    const bool known = !ActionName(node, index).empty();
    // The action is only queued here, and OnIdle runs it after this call has been answered. The
    // reply's true therefore means that the action exists, not that it has succeeded.
    if (known) BridgeOf(userdata).Defer(node, index);
    return sd_bus_reply_method_return(call, "b", known);
}

int PropertyActionCount(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply, void*,
                        sd_bus_error*) {
    return sd_bus_message_append(reply, "i", static_cast<int>(ActionsOf(NodeOf(path)).size()));
}

const sd_bus_vtable kActionTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("GetName", "i", "s", GetActionName, 0),
    SD_BUS_METHOD("GetLocalizedName", "i", "s", GetActionName, 0),
    SD_BUS_METHOD("GetDescription", "i", "s", GetEmptyActionText, 0),
    SD_BUS_METHOD("GetKeyBinding", "i", "s", GetEmptyActionText, 0),
    SD_BUS_METHOD("GetActions", "", "a(sss)", GetActions, 0),
    SD_BUS_METHOD("DoAction", "i", "b", DoAction, 0),
    SD_BUS_PROPERTY("NActions", "i", PropertyActionCount, 0, 0),
    SD_BUS_VTABLE_END,
};

// Selection -------------------------------------------------------------------------

std::vector<Node> SelectedChildren(const Node& node) {
    std::vector<Node> selected;
    for (const Node& child : ChildrenOf(node)) {
        if (StatesOf(child) & user::kStateSelected) selected.push_back(child);
    }
    return selected;
}

// Returns a copy of the node, so the result may outlive the temporary list it was taken from.
std::optional<Node> ChildAt(const std::vector<Node>& nodes, int index) {
    if (index < 0 || index >= static_cast<int>(nodes.size())) return std::nullopt;
    return nodes[static_cast<std::size_t>(index)];
}

int GetSelectedChild(sd_bus_message* call, void* userdata, sd_bus_error*) {
    int index = 0;
    if (sd_bus_message_read(call, "i", &index) < 0) return -EINVAL;
    const std::optional<Node> child = ChildAt(SelectedChildren(NodeOf(call)), index);
    // As in GetChildAtIndex, a missing child gives the null reference and not an error.
    const Reference reference = child ? BridgeOf(userdata).ReferenceTo(*child) : Reference{"", kNullPath};
    return Reply(call, [&](sd_bus_message* reply) { return AppendReference(reply, reference); });
}

// Selects or deselects the child `index` of one of the lists given.
template <class Children>
int SelectAt(sd_bus_message* call, Children&& children, bool selected) {
    int index = 0;
    if (sd_bus_message_read(call, "i", &index) < 0) return -EINVAL;
    // The list is built from the node at the time of the call, and children decides what the index
    // counts. A child that isn't there answers false without SelectNode being called.
    const std::optional<Node> child = ChildAt(children(NodeOf(call)), index);
    return sd_bus_reply_method_return(call, "b", child && SelectNode(*child, selected));
}

int SelectChild(sd_bus_message* call, void*, sd_bus_error*) { return SelectAt(call, ChildrenOf, true); }
int DeselectChild(sd_bus_message* call, void*, sd_bus_error*) { return SelectAt(call, ChildrenOf, false); }
// Here the index counts selected children only. With children 1 and 3 selected, index 1 deselects
// child 3, whereas DeselectChild with index 1 deselects child 1.
int DeselectSelectedChild(sd_bus_message* call, void*, sd_bus_error*) {
    return SelectAt(call, SelectedChildren, false);
}

int IsChildSelected(sd_bus_message* call, void*, sd_bus_error*) {
    int index = 0;
    if (sd_bus_message_read(call, "i", &index) < 0) return -EINVAL;
    const std::optional<Node> child = ChildAt(ChildrenOf(NodeOf(call)), index);
    return sd_bus_reply_method_return(call, "b", child && (StatesOf(*child) & user::kStateSelected));
}

int SelectAll(sd_bus_message* call, void*, sd_bus_error*) {
    const Node node = NodeOf(call);
    // A node that allows only one selected item answers false and keeps its selection.
    if (!(StatesOf(node) & user::kStateMultiSelectable)) return sd_bus_reply_method_return(call, "b", false);
    bool all = true;
    // SelectNode stands before the && so that it runs for each child even after one has refused;
    // the other way round, the first refusal would stop the rest.
    for (const Node& child : ChildrenOf(node)) all = SelectNode(child, true) && all;
    return sd_bus_reply_method_return(call, "b", all);
}

int ClearSelection(sd_bus_message* call, void*, sd_bus_error*) {
    bool all = true;
    // SelectedChildren has finished its list before the first item is deselected, so the loop
    // doesn't depend on states it is changing. With nothing selected the answer is true.
    for (const Node& child : SelectedChildren(NodeOf(call))) all = SelectNode(child, false) && all;
    return sd_bus_reply_method_return(call, "b", all);
}

int PropertySelectedCount(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply, void*,
                          sd_bus_error*) {
    // Matches the numbering GetSelectedChild and DeselectSelectedChild use, not that of the
    // children as a whole.
    return sd_bus_message_append(reply, "i", static_cast<int>(SelectedChildren(NodeOf(path)).size()));
}

const sd_bus_vtable kSelectionTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("GetSelectedChild", "i", "(so)", GetSelectedChild, 0),
    SD_BUS_METHOD("SelectChild", "i", "b", SelectChild, 0),
    SD_BUS_METHOD("DeselectSelectedChild", "i", "b", DeselectSelectedChild, 0),
    SD_BUS_METHOD("IsChildSelected", "i", "b", IsChildSelected, 0),
    SD_BUS_METHOD("SelectAll", "", "b", SelectAll, 0),
    SD_BUS_METHOD("ClearSelection", "", "b", ClearSelection, 0),
    SD_BUS_METHOD("DeselectChild", "i", "b", DeselectChild, 0),
    SD_BUS_PROPERTY("NSelectedChildren", "i", PropertySelectedCount, 0, 0),
    SD_BUS_VTABLE_END,
};

// Text and EditableText -------------------------------------------------------------

std::string ContentOf(const Node& node) {
    // A node without text reads as an empty string, so the callers need no case of their own for
    // it.
    return WithText(node, std::string(), [](user::AccessibleText& text) { return text.Content(); });
}

int GetText(sd_bus_message* call, void*, sd_bus_error*) {
    int start = 0;
    int end = 0;
    if (sd_bus_message_read(call, "ii", &start, &end) < 0) return -EINVAL;
    const std::string content = ContentOf(NodeOf(call));
    // The caller counts characters and the string is cut by bytes. For characters 1 to 3 of
    // "héllo", where "é" takes two bytes, first is 1 and last is 4, and the three bytes between
    // them are "él".
    const int first = ByteOffsetOf(content, start);
    // A negative end means the end of the text. An end at or before the start gives an empty part,
    // which also keeps the length passed to substr from going negative.
    const int last = end < 0 ? static_cast<int>(content.size()) : ByteOffsetOf(content, end);
    const std::string part =
        last > first ? content.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first))
                     : std::string();
    return sd_bus_reply_method_return(call, "s", part.c_str());
}

// Selects characters [start, end) (a caret at start when they are equal).
bool SelectCharacters(const Node& node, int start, int end) {
    // Both offsets are converted against content fetched in this same call, so they fit the text
    // the selection is set in. A node without text answers false.
    return WithText(node, false, [&](user::AccessibleText& text) {
        const std::string content = text.Content();
        return text.SetSelection(ByteOffsetOf(content, start), ByteOffsetOf(content, end));
    });
}

int SetCaretOffset(sd_bus_message* call, void*, sd_bus_error*) {
    int offset = 0;
    if (sd_bus_message_read(call, "i", &offset) < 0) return -EINVAL;
    // Placing the caret is selecting an empty range, with both ends at the offset.
    return sd_bus_reply_method_return(call, "b", SelectCharacters(NodeOf(call), offset, offset));
}

std::pair<int, int> SelectionInCharacters(const Node& node) {
    // The reverse of SelectCharacters: the window's byte offsets become characters. A node without
    // text gives 0 and 0, which the callers read as no selection.
    return WithText(node, std::pair<int, int>{0, 0}, [](user::AccessibleText& text) {
        const std::string content = text.Content();
        const auto [start, end] = text.Selection();
        return std::pair<int, int>{CharactersBefore(content, start), CharactersBefore(content, end)};
    });
}

int GetSelectionCount(sd_bus_message* call, void*, sd_bus_error*) {
    const auto [start, end] = SelectionInCharacters(NodeOf(call));
    // The text model has a single selection, so the count is 1 or 0; a bare caret, where both ends
    // are equal, does not count.
    return sd_bus_reply_method_return(call, "i", start != end ? 1 : 0);
}

int GetSelection(sd_bus_message* call, void*, sd_bus_error*) {
    int index = 0;
    if (sd_bus_message_read(call, "i", &index) < 0) return -EINVAL;
    const auto [start, end] = SelectionInCharacters(NodeOf(call));
    // An index other than 0, or a bare caret, is answered with 0 and 0 and not with an error.
    if (index != 0 || start == end) return sd_bus_reply_method_return(call, "ii", 0, 0);
    return sd_bus_reply_method_return(call, "ii", start, end);
}

int SetSelection(sd_bus_message* call, void*, sd_bus_error*) {
    int index = 0;
    int start = 0;
    int end = 0;
    if (sd_bus_message_read(call, "iii", &index, &start, &end) < 0) return -EINVAL;
    // Only selection 0 exists. The index is tested first, so a wrong one leaves the text as it
    // was.
    return sd_bus_reply_method_return(call, "b", index == 0 && SelectCharacters(NodeOf(call), start, end));
}

int AddSelection(sd_bus_message* call, void*, sd_bus_error*) {
    int start = 0;
    int end = 0;
    if (sd_bus_message_read(call, "ii", &start, &end) < 0) return -EINVAL;
    // Goes the same way as SetSelection with index 0: as the text has one selection, the new range
    // takes the place of the old.
    return sd_bus_reply_method_return(call, "b", SelectCharacters(NodeOf(call), start, end));
}

int RemoveSelection(sd_bus_message* call, void*, sd_bus_error*) {
    int index = 0;
    if (sd_bus_message_read(call, "i", &index) < 0) return -EINVAL;
    const Node node = NodeOf(call);
    const auto [start, end] = SelectionInCharacters(node);
    // The selection is dropped by collapsing it to its end, so a selection from 2 to 5 leaves the
    // caret at 5. The text itself is not changed.
    return sd_bus_reply_method_return(call, "b", index == 0 && SelectCharacters(node, end, end));
}

int GetCharacterAtOffset(sd_bus_message* call, void*, sd_bus_error*) {
    int offset = 0;
    if (sd_bus_message_read(call, "i", &offset) < 0) return -EINVAL;
    const std::string content = ContentOf(NodeOf(call));
    std::size_t at = static_cast<std::size_t>(ByteOffsetOf(content, offset));
    // An offset at the end of the text has no character to decode and answers 0. Otherwise the
    // whole character is decoded from its first byte, however many bytes it takes.
    const int character = at < content.size() ? static_cast<int>(utf8::Decode(content, at)) : 0;
    return sd_bus_reply_method_return(call, "i", character);
}

int PropertyCharacterCount(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply, void*,
                           sd_bus_error*) {
    // Counts characters, not bytes, so that it agrees with the offsets the other text methods
    // take: "é" counts as 1.
    return sd_bus_message_append(reply, "i", CharacterCount(ContentOf(NodeOf(path))));
}

int PropertyCaretOffset(sd_bus*, const char* path, const char*, const char*, sd_bus_message* reply, void*,
                        sd_bus_error*) {
    // Converts the caret's byte offset into characters; a node without text reports 0.
    const int caret = WithText(
        NodeOf(path), 0, [](user::AccessibleText& text) { return CharactersBefore(text.Content(), text.Caret()); });
    return sd_bus_message_append(reply, "i", caret);
}

const sd_bus_vtable kTextTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("GetText", "ii", "s", GetText, 0),
    SD_BUS_METHOD("SetCaretOffset", "i", "b", SetCaretOffset, 0),
    SD_BUS_METHOD("GetNSelections", "", "i", GetSelectionCount, 0),
    SD_BUS_METHOD("GetSelection", "i", "ii", GetSelection, 0),
    SD_BUS_METHOD("AddSelection", "ii", "b", AddSelection, 0),
    SD_BUS_METHOD("RemoveSelection", "i", "b", RemoveSelection, 0),
    SD_BUS_METHOD("SetSelection", "iii", "b", SetSelection, 0),
    SD_BUS_METHOD("GetCharacterAtOffset", "i", "i", GetCharacterAtOffset, 0),
    SD_BUS_PROPERTY("CharacterCount", "i", PropertyCharacterCount, 0, 0),
    SD_BUS_PROPERTY("CaretOffset", "i", PropertyCaretOffset, 0, 0),
    SD_BUS_VTABLE_END,
};

// Replaces characters [start, end) with `text`.
bool ReplaceCharacters(const Node& node, int start, int end, std::string_view replacement) {
    // The three editing methods below all end here. Equal offsets insert, an empty replacement
    // deletes, and the rest overwrites. Replacing characters 1 to 2 of "héy" becomes bytes 1 to 3,
    // the two bytes of "é". The result is what the text's own Replace answers, or false for a node
    // without text.
    return WithText(node, false, [&](user::AccessibleText& text) {
        const std::string content = text.Content();
        // A negative end reaches to the end of the text, as it does in GetText.
        const int last = end < 0 ? static_cast<int>(content.size()) : ByteOffsetOf(content, end);
        return text.Replace(ByteOffsetOf(content, start), last, replacement);
    });
}

int SetTextContents(sd_bus_message* call, void*, sd_bus_error*) {
    const char* text = nullptr;
    if (sd_bus_message_read(call, "s", &text) < 0) return -EINVAL;
    // 0 and -1 cover the whole content, whatever its length.
    return sd_bus_reply_method_return(call, "b", ReplaceCharacters(NodeOf(call), 0, -1, text));
}

int InsertText(sd_bus_message* call, void*, sd_bus_error*) {
    int position = 0;
    const char* text = nullptr;
    int length = 0;
    if (sd_bus_message_read(call, "isi", &position, &text, &length) < 0) return -EINVAL;
    const std::string_view inserted(text);
    // The length is taken in characters, so the cut never falls inside one: "éa" with length 1
    // inserts the two bytes of "é".
    const std::string_view part = inserted.substr(0, static_cast<std::size_t>(ByteOffsetOf(inserted, length)));
    // Start and end are the same position, so nothing is overwritten.
    return sd_bus_reply_method_return(call, "b", ReplaceCharacters(NodeOf(call), position, position, part));
}

int DeleteText(sd_bus_message* call, void*, sd_bus_error*) {
    int start = 0;
    int end = 0;
    if (sd_bus_message_read(call, "ii", &start, &end) < 0) return -EINVAL;
    // Through ReplaceCharacters a negative end deletes everything from start on.
    return sd_bus_reply_method_return(call, "b", ReplaceCharacters(NodeOf(call), start, end, ""));
}

const sd_bus_vtable kEditableTextTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("SetTextContents", "s", "b", SetTextContents, 0),
    SD_BUS_METHOD("InsertText", "isi", "b", InsertText, 0),
    SD_BUS_METHOD("DeleteText", "ii", "b", DeleteText, 0),
    SD_BUS_VTABLE_END,
};

// Cache -----------------------------------------------------------------------------
// Clients ask for every object at once when they first meet the program; it
// answers none, so that they ask for each as they go, and nothing goes stale.

int GetItems(sd_bus_message* call, void*, sd_bus_error*) {
    return Reply(call, [](sd_bus_message* reply) {
        // Even an empty array has to state the type of its elements, and it must be the one the
        // table below declares for GetItems.
        const int status = sd_bus_message_open_container(reply, 'a', "((so)(so)(so)iiassusau)");
        return status >= 0 ? sd_bus_message_close_container(reply) : status;
    });
}

const sd_bus_vtable kCacheTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("GetItems", "", "a((so)(so)(so)iiassusau)", GetItems, 0),
    SD_BUS_VTABLE_END,
};

// Finding objects -------------------------------------------------------------------

int Find(sd_bus*, const char* path, const char* interface, void* userdata, void** found, sd_bus_error*) {
    // sd-bus asks this for each call below the prefix. Returning 0 says that the object or the
    // interface isn't there, and 1 says that it is, with found as the handlers' userdata. As the
    // path is read afresh each time, a closed window drops out without being unregistered.
    const std::optional<Node> node = NodeAt(path);
    if (!node) return 0;
    for (const char* offered : InterfacesOf(*node)) {
        // Compares the text and not the pointers, because the name comes from the incoming
        // message.
        if (std::strcmp(offered, interface) == 0) {
            *found = userdata;
            return 1;
        }
    }
    return 0;
}

}  // namespace

Reference BusBridge::ReferenceToParent(const Node& node) const {
    const std::optional<Node> parent = ParentOf(node);
    // A node without a parent gets the reference Join kept from the registry's answer to Embed.
    return parent ? ReferenceTo(*parent) : m_desktop;
}

std::vector<SlotPtr> RegisterInterfaces(BusBridge& bridge) {
    const std::pair<const char*, const sd_bus_vtable*> tables[] = {
        {kAccessible, kAccessibleTable},     {kApplication, kApplicationTable},
        {kComponent, kComponentTable},       {kAction, kActionTable},
        {kSelection, kSelectionTable},       {kText, kTextTable},
        {kEditableText, kEditableTextTable},
    };
    // The slots own the registrations. Returning an empty list after a failure destroys those
    // already made, which takes their handlers off the bus again, and Join reads the empty list as
    // failure.
    std::vector<SlotPtr> slots;
    sd_bus_slot* cache = nullptr;
    // The cache is one object at a fixed path, so it is registered directly and needs no Find.
    if (sd_bus_add_object_vtable(bridge.Bus(), &cache, "/org/a11y/atspi/cache", "org.a11y.atspi.Cache", kCacheTable,
                                 &bridge) < 0) {
        return {};
    }
    slots.emplace_back(cache);
    for (const auto& [interface, table] : tables) {
        sd_bus_slot* slot = nullptr;
        // A fallback table answers for the paths below kPathPrefix, which is what lets one
        // registration per interface serve windows that don't exist yet.
        if (sd_bus_add_fallback_vtable(bridge.Bus(), &slot, kPathPrefix, interface, table, Find, &bridge) < 0)
            return {};
        slots.emplace_back(slot);
    }
    return slots;
}

}  // namespace accessibility
