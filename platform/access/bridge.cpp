// Finding the accessibility bus, joining it, and serving it from the window
// manager's loop.
#include "platform/access/bus_bridge.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/user/instance.h"

namespace accessibility {

namespace {

constexpr const char* kRegistry = "org.a11y.atspi.Registry";

// The accessibility bus's address, asked of the session's launcher, when the
// desktop's accessibility is on. A program started under an AT_SPI_BUS_ADDRESS
// of its own uses that one.
std::optional<std::string> AccessibilityBusAddress() {
    if (const char* given = std::getenv("AT_SPI_BUS_ADDRESS"); given && *given) return std::string(given);
    // Without this check sd_bus_open_user would go on to try the default socket in the user's
    // runtime directory.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return std::nullopt;
    sd_bus* raw = nullptr;
    if (sd_bus_open_user(&raw) < 0) return std::nullopt;
    const BusPtr session(raw);
    sd_bus_set_method_call_timeout(session.get(), kCallTimeoutUs);
    if (!AccessibilityIsOn(session.get())) return std::nullopt;
    sd_bus_message* reply = nullptr;
    if (sd_bus_call_method(session.get(), "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr,
                           &reply, "") < 0) {
        return std::nullopt;
    }
    const char* address = nullptr;
    std::optional<std::string> result;
    // The string read points into the reply, so it is copied into the result before the reply is
    // released.
    if (sd_bus_message_read(reply, "s", &address) >= 0 && address) result = address;
    sd_bus_message_unref(reply);
    return result;
}

// The address and the client flag must be set before the start: the flag makes sd-bus say hello to
// the bus daemon, which is how the connection gets its unique name. From the moment BusPtr holds
// the bus, each early return closes it.
BusPtr Connect(const std::string& address) {
    sd_bus* raw = nullptr;
    if (sd_bus_new(&raw) < 0) return nullptr;
    BusPtr bus(raw);
    if (sd_bus_set_address(bus.get(), address.c_str()) < 0 || sd_bus_set_bus_client(bus.get(), 1) < 0 ||
        sd_bus_start(bus.get()) < 0) {
        return nullptr;
    }
    sd_bus_set_method_call_timeout(bus.get(), kCallTimeoutUs);
    return bus;
}

}  // namespace

bool AccessibilityIsOn(sd_bus* session) {
    const auto enabled = [&](const char* property) {
        // sd-bus writes a 'b' value as an int, so a bool here would be overrun. A property that
        // can't be read counts as off.
        int on = 0;
        return sd_bus_get_property_trivial(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Status", property,
                                           nullptr, 'b', &on) >= 0 &&
               on;
    };
    return enabled("IsEnabled") || enabled("ScreenReaderEnabled");
}

// The status is followed before it is read, so a switch while the program
// starts is never missed; the watcher joins at once when it reads "on".
std::unique_ptr<Bridge> Bridge::Start(std::string_view programName) {
    if (!user::Instance::Exists()) return nullptr;
    if (const char* given = std::getenv("AT_SPI_BUS_ADDRESS"); given && *given) return JoinNow(programName);
    return WatchStatus(std::string(programName));
}

std::unique_ptr<Bridge> JoinNow(std::string_view programName) {
    const std::optional<std::string> address = AccessibilityBusAddress();
    if (!address) return nullptr;
    BusPtr bus = Connect(*address);
    if (!bus) return nullptr;
    auto bridge = std::make_unique<BusBridge>(std::move(bus), std::string(programName));
    if (!bridge->Join()) return nullptr;
    return bridge;
}

BusBridge::BusBridge(BusPtr bus, std::string programName)
    : m_bus(std::move(bus)), m_programName(std::move(programName)) {}

// The listener goes first, while the bridge is still whole. The members then go in reverse order
// of declaration, so the slots are released before the connection they belong to.
BusBridge::~BusBridge() { user::SetAccessibilityListener(nullptr); }

bool BusBridge::Join() {
    // The objects are registered before Embed makes the application known, so that calls the
    // registry makes in return find something to answer them.
    m_slots = RegisterInterfaces(*this);
    if (m_slots.empty()) return false;
    sd_bus_message* reply = nullptr;
    const char* unique = nullptr;
    sd_bus_get_unique_name(Bus(), &unique);
    if (sd_bus_call_method(Bus(), kRegistry, kRootPath, "org.a11y.atspi.Socket", "Embed", nullptr, &reply, "(so)",
                           unique, kRootPath) < 0) {
        return false;
    }
    const char* name = nullptr;
    const char* path = nullptr;
    // This is the desktop's reference, which ReferenceToParent later gives as the parent of a node
    // that has none. If the reply can't be read, m_desktop keeps its null path.
    if (sd_bus_message_read(reply, "(so)", &name, &path) >= 0) m_desktop = {name, path};
    sd_bus_message_unref(reply);

    for (const char* member : {"EventListenerRegistered", "EventListenerDeregistered"}) {
        sd_bus_slot* slot = nullptr;
        if (sd_bus_match_signal(Bus(), &slot, kRegistry, "/org/a11y/atspi/registry", "org.a11y.atspi.Registry", member,
                                &BusBridge::OnListenersChanged, this) >= 0) {
            m_slots.emplace_back(slot);
        }
    }
    // Read after the matches are in place, so that a listener registered between the two steps is
    // still noticed.
    ReadListeners();
    user::SetAccessibilityListener(this);
    return true;
}

// Events are sent only while some assistive program listens for any.
void BusBridge::ReadListeners() {
    sd_bus_message* reply = nullptr;
    // Cleared first, so that a failed call leaves events off.
    m_listened = false;
    if (sd_bus_call_method(Bus(), kRegistry, "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                           "GetRegisteredEvents", nullptr, &reply, "") < 0) {
        return;
    }
    // Zero from sd_bus_message_at_end means the array still has an entry to read, so one
    // registered event is enough; an empty array gives 1.
    if (sd_bus_message_enter_container(reply, 'a', "(ss)") >= 0) m_listened = sd_bus_message_at_end(reply, false) == 0;
    sd_bus_message_unref(reply);
}

int BusBridge::OnListenersChanged(sd_bus_message*, void* bridge, sd_bus_error*) {
    static_cast<BusBridge*>(bridge)->ReadListeners();
    return 0;
}

bool BusBridge::OnIdle() {
    // A handler can lead back here through the window code. sd-bus refuses to be processed from
    // inside its own dispatch, and that error would be taken below for a lost connection.
    if (m_serving) return false;
    m_serving = true;
    bool worked = false;
    int processed = 0;
    while ((processed = sd_bus_process(Bus(), nullptr)) > 0) worked = true;
    m_serving = false;
    if (processed < 0) {
        // The bus is gone: its descriptor would wake every wait for nothing.
        user::SetAccessibilityListener(nullptr);
        return false;
    }
    std::vector<Deferred> deferred;
    // The list is emptied before the actions run, so one that is deferred meanwhile goes into a
    // fresh vector and doesn't disturb this loop. m_serving is already down, so a modal loop
    // started by an action can still serve the bus.
    deferred.swap(m_deferred);
    for (const Deferred& action : deferred) {
        // The window may have been destroyed since the action was asked for.
        if (!action.node.IsApplication() && IsWindow(action.node.hwnd)) {
            user::WithAccessible(action.node.hwnd, [&](user::Accessible& accessible) {
                return accessible.DoAction(action.node.item, action.action);
            });
        }
        worked = true;
    }
    sd_bus_flush(Bus());
    return worked;
}

Reference BusBridge::ReferenceTo(const Node& node) const {
    const char* unique = nullptr;
    sd_bus_get_unique_name(Bus(), &unique);
    return {unique ? unique : "", PathOf(node)};
}

}  // namespace accessibility
