// The changes windows announce, as AT-SPI2 events: signals of the object
// that changed, each with a detail, two numbers and one value.
#include <string>

#include "platform/access/atspi_codes.h"
#include "platform/access/bus_bridge.h"
#include "platform/access/text_offsets.h"
#include "platform/access/tree_model.h"

namespace accessibility {

using user::AccessibleEvent;

namespace {
constexpr const char* kObjectEvents = "org.a11y.atspi.Event.Object";
constexpr const char* kWindowEvents = "org.a11y.atspi.Event.Window";
constexpr const char* kFocusEvents = "org.a11y.atspi.Event.Focus";
}  // namespace

void BusBridge::Emit(const Node& source, const char* interface, const char* member, const char* detail, int detail1,
                     int detail2, const char* variantType, const void* value) {
    sd_bus_message* signal = nullptr;
    const std::string path = PathOf(source);
    if (sd_bus_message_new_signal(Bus(), &signal, path.c_str(), interface, member) < 0) return;
    bool built = sd_bus_message_append(signal, "sii", detail, detail1, detail2) >= 0 &&
                 sd_bus_message_open_container(signal, 'v', variantType) >= 0;
    if (built && variantType[0] == '(') {
        const auto* reference = static_cast<const Reference*>(value);
        built = sd_bus_message_append(signal, "(so)", reference->busName.c_str(), reference->path.c_str()) >= 0;
    } else if (built) {
        built = sd_bus_message_append_basic(signal, variantType[0], value) >= 0;
    }
    built = built && sd_bus_message_close_container(signal) >= 0 &&
            sd_bus_message_open_container(signal, 'a', "{sv}") >= 0 && sd_bus_message_close_container(signal) >= 0;
    if (built) sd_bus_send(Bus(), signal, nullptr);
    sd_bus_message_unref(signal);
}

void BusBridge::EmitReference(const Node& source, const char* interface, const char* member, const char* detail,
                              int detail1, const Node& child) {
    const Reference reference = ReferenceTo(child);
    Emit(source, interface, member, detail, detail1, 0, "(so)", &reference);
}

void BusBridge::OnAccessibleChange(const user::AccessibleChange& change) {
    if (!m_listened || !IsWindow(change.hwnd)) return;
    const Node node{change.hwnd, change.item};
    const int zero = 0;
    switch (change.event) {
        case AccessibleEvent::Focused:
            Emit(node, kObjectEvents, "StateChanged", "focused", 1, 0, "i", &zero);
            Emit(node, kFocusEvents, "Focus", "", 0, 0, "i", &zero);
            break;
        case AccessibleEvent::Activated:
        case AccessibleEvent::Deactivated: {
            const bool on = change.event == AccessibleEvent::Activated;
            const std::string name = NameOf(node, m_programName);
            const char* text = name.c_str();
            Emit(node, kObjectEvents, "StateChanged", "active", on ? 1 : 0, 0, "i", &zero);
            Emit(node, kWindowEvents, on ? "Activate" : "Deactivate", "", 0, 0, "s", &text);
            break;
        }
        case AccessibleEvent::Shown:
        case AccessibleEvent::Hidden:
        case AccessibleEvent::Destroyed: {
            const Node parent = ParentOf(node).value_or(Node{});
            const bool added = change.event == AccessibleEvent::Shown;
            EmitReference(parent, kObjectEvents, "ChildrenChanged", added ? "add" : "remove",
                          added ? IndexInParent(node) : -1, node);
            Emit(node, kObjectEvents, "StateChanged", "showing", added ? 1 : 0, 0, "i", &zero);
            break;
        }
        case AccessibleEvent::NameChanged: {
            const std::string name = NameOf(node, m_programName);
            const char* text = name.c_str();
            Emit(node, kObjectEvents, "PropertyChange", "accessible-name", 0, 0, "s", &text);
            break;
        }
        case AccessibleEvent::StateChanged:
            Emit(node, kObjectEvents, "StateChanged", AtspiState(static_cast<user::AccessibleState>(change.state)).name,
                 change.on ? 1 : 0, 0, "i", &zero);
            break;
        case AccessibleEvent::SelectionChanged:
            Emit(node, kObjectEvents, "SelectionChanged", "", 0, 0, "i", &zero);
            break;
        case AccessibleEvent::ItemAdded:
        case AccessibleEvent::ItemRemoved: {
            const Node parent = ParentOf(node).value_or(Node{change.hwnd});
            const bool added = change.event == AccessibleEvent::ItemAdded;
            // An item is named by its place among the items above it, so its
            // index is its id's place there.
            int index = added ? IndexInParent(node) : static_cast<int>(change.item);
            EmitReference(parent, kObjectEvents, "ChildrenChanged", added ? "add" : "remove", index, node);
            break;
        }
        case AccessibleEvent::TextInserted:
        case AccessibleEvent::TextRemoved: {
            const std::string content =
                WithText(node, std::string(), [](user::AccessibleText& t) { return t.Content(); });
            const char* text = change.text.c_str();
            Emit(node, kObjectEvents, "TextChanged",
                 change.event == AccessibleEvent::TextInserted ? "insert" : "delete",
                 CharactersBefore(content, change.offset), CharacterCount(change.text), "s", &text);
            break;
        }
        case AccessibleEvent::CaretMoved: {
            const std::string content =
                WithText(node, std::string(), [](user::AccessibleText& t) { return t.Content(); });
            Emit(node, kObjectEvents, "TextCaretMoved", "", CharactersBefore(content, change.offset), 0, "i", &zero);
            break;
        }
    }
}

}  // namespace accessibility
