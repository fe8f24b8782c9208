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

// Builds the body in the fixed order detail, detail1, detail2, variant, dictionary. Once a step
// fails, built stays false and the later steps are skipped; the signal is then released without
// being sent.
void BusBridge::Emit(const Node& source, const char* interface, const char* member, const char* detail, int detail1,
                     int detail2, const EventValue& value) {
    sd_bus_message* signal = nullptr;
    const std::string path = PathOf(source);
    if (sd_bus_message_new_signal(Bus(), &signal, path.c_str(), interface, member) < 0) return;
    bool built = sd_bus_message_append(signal, "sii", detail, detail1, detail2) >= 0;
    // The alternative held by value decides the variant's type on the bus: "i" for a number, "s"
    // for a text and "(so)" for an object.
    if (const auto* number = std::get_if<int>(&value)) {
        built = built && sd_bus_message_append(signal, "v", "i", *number) >= 0;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        built = built && sd_bus_message_append(signal, "v", "s", text->c_str()) >= 0;
    } else {
        const Reference& reference = std::get<Reference>(value);
        built =
            built && sd_bus_message_append(signal, "v", "(so)", reference.busName.c_str(), reference.path.c_str()) >= 0;
    }
    // The closing dictionary of properties is sent empty, but it has to be there because it is
    // part of the event's signature.
    built =
        built && sd_bus_message_open_container(signal, 'a', "{sv}") >= 0 && sd_bus_message_close_container(signal) >= 0;
    if (built) sd_bus_send(Bus(), signal, nullptr);
    sd_bus_message_unref(signal);
}

void BusBridge::OnAccessibleChange(const user::AccessibleChange& change) {
    // A Destroyed change must arrive while the handle is still valid, or it is dropped here.
    if (!m_listened || !IsWindow(change.hwnd)) return;
    const Node node{change.hwnd, change.item};
    switch (change.event) {
        case AccessibleEvent::Focused:
            Emit(node, kObjectEvents, "StateChanged", "focused", 1, 0, 0);
            Emit(node, kFocusEvents, "Focus", "", 0, 0, 0);
            break;
        case AccessibleEvent::Activated:
        case AccessibleEvent::Deactivated: {
            const bool on = change.event == AccessibleEvent::Activated;
            Emit(node, kObjectEvents, "StateChanged", "active", on ? 1 : 0, 0, 0);
            Emit(node, kWindowEvents, on ? "Activate" : "Deactivate", "", 0, 0, NameOf(node, m_programName));
            break;
        }
        case AccessibleEvent::Shown:
        case AccessibleEvent::Hidden:
        case AccessibleEvent::Destroyed: {
            // Without a parent the source becomes Node{}, the application, so that a top-level
            // window's coming and going is reported as a change of the application's children.
            const Node parent = ParentOf(node).value_or(Node{});
            const bool added = change.event == AccessibleEvent::Shown;
            // The position is looked up only for a window that was added; one that is leaving is
            // reported with -1.
            Emit(parent, kObjectEvents, "ChildrenChanged", added ? "add" : "remove", added ? IndexInParent(node) : -1,
                 0, ReferenceTo(node));
            Emit(node, kObjectEvents, "StateChanged", "showing", added ? 1 : 0, 0, 0);
            break;
        }
        case AccessibleEvent::NameChanged:
            Emit(node, kObjectEvents, "PropertyChange", "accessible-name", 0, 0, NameOf(node, m_programName));
            break;
        case AccessibleEvent::StateChanged:
            // change.state has to be a single flag, as AtspiState answers "invalid" for a
            // combination.
            Emit(node, kObjectEvents, "StateChanged", AtspiState(static_cast<user::AccessibleState>(change.state)).name,
                 change.on ? 1 : 0, 0, 0);
            break;
        case AccessibleEvent::SelectionChanged:
            Emit(node, kObjectEvents, "SelectionChanged", "", 0, 0, 0);
            break;
        case AccessibleEvent::ItemAdded:
        case AccessibleEvent::ItemRemoved:
            // The signal comes from the item's parent and carries the item as its value. The
            // position is taken from the change itself, not looked up in the tree.
            Emit(Node{change.hwnd, change.parent}, kObjectEvents, "ChildrenChanged",
                 change.event == AccessibleEvent::ItemAdded ? "add" : "remove", change.offset, 0, ReferenceTo(node));
            break;
        case AccessibleEvent::TextInserted:
        case AccessibleEvent::TextRemoved: {
            const std::string content =
                WithText(node, std::string(), [](user::AccessibleText& t) { return t.Content(); });
            // Windows count text in UTF-8 bytes and the bus counts characters, so both numbers are
            // converted. In "éa" the "é" takes two bytes, so byte offset 2 is sent as 1. The
            // length and the value come from change.text, not from the content.
            Emit(node, kObjectEvents, "TextChanged",
                 change.event == AccessibleEvent::TextInserted ? "insert" : "delete",
                 CharactersBefore(content, change.offset), CharacterCount(change.text), change.text);
            break;
        }
        case AccessibleEvent::CaretMoved: {
            const std::string content =
                WithText(node, std::string(), [](user::AccessibleText& t) { return t.Content(); });
            // The caret's byte offset is converted in the same way; a node without text is
            // measured against an empty string.
            Emit(node, kObjectEvents, "TextCaretMoved", "", CharactersBefore(content, change.offset), 0, 0);
            break;
        }
    }
}

}  // namespace accessibility
