// The bridge's insides: the connection to the accessibility bus, the
// objects it serves there (interfaces.cpp), the events it sends
// (events.cpp), and the actions it runs once the bus call that asked for
// them has been answered.
#pragma once

#include <systemd/sd-bus.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/access/bridge.h"
#include "platform/access/object_paths.h"

namespace accessibility {

// Frees what sd-bus hands out.
struct BusUnref {
    void operator()(sd_bus* bus) const { sd_bus_flush_close_unref(bus); }
};
struct SlotUnref {
    void operator()(sd_bus_slot* slot) const { sd_bus_slot_unref(slot); }
};
using BusPtr = std::unique_ptr<sd_bus, BusUnref>;
using SlotPtr = std::unique_ptr<sd_bus_slot, SlotUnref>;

// How long a call to the buses may keep the program waiting.
inline constexpr std::uint64_t kCallTimeoutUs = 2'000'000;

// An object reference as the bus writes it: (bus name, path).
struct Reference {
    std::string busName;
    std::string path;
};

class BusBridge final : public Bridge, public user::AccessibilityListener {
public:
    BusBridge(BusPtr bus, std::string programName);
    ~BusBridge() override;
    BusBridge(const BusBridge&) = delete;
    BusBridge& operator=(const BusBridge&) = delete;

    // Registers the objects and embeds the application in the desktop;
    // false when the registry refused.
    bool Join();

    void OnAccessibleChange(const user::AccessibleChange& change) override;
    bool OnIdle() override;
    bool WantsChanges() const override { return m_listened; }
    int WakeDescriptor() const override { return sd_bus_get_fd(m_bus.get()); }

    // For the interfaces' handlers ----------------------------------------
    sd_bus* Bus() const { return m_bus.get(); }
    const std::string& ProgramName() const { return m_programName; }
    Reference ReferenceTo(const Node& node) const;
    Reference ReferenceToParent(const Node& node) const;
    // Runs an action after the bus call has been answered, so that a modal
    // loop it starts (a dialog) does not hold the bus.
    void Defer(const Node& node, int action) { m_deferred.push_back({node, action}); }
    int& ApplicationId() { return m_applicationId; }

private:
    void ReadListeners();
    static int OnListenersChanged(sd_bus_message* message, void* bridge, sd_bus_error* error);
    // An event's one value: a number, a text or an object.
    using EventValue = std::variant<int, std::string, Reference>;
    void Emit(const Node& source, const char* interface, const char* member, const char* detail, int detail1,
              int detail2, const EventValue& value);

    struct Deferred {
        Node node;
        int action = 0;
    };

    BusPtr m_bus;
    std::string m_programName;
    Reference m_desktop{"", kNullPath};
    std::vector<SlotPtr> m_slots;
    std::vector<Deferred> m_deferred;
    bool m_listened = false;  // Some assistive program listens for events.
    bool m_serving = false;
    int m_applicationId = 0;
};

// Adds the AT-SPI interfaces' handlers under kPathPrefix.
std::vector<SlotPtr> RegisterInterfaces(BusBridge& bridge);

// Whether the desktop's accessibility is on, as the session's status says.
bool AccessibilityIsOn(sd_bus* session);
// Joins the accessibility bus now, when the desktop's accessibility is on.
std::unique_ptr<Bridge> JoinNow(std::string_view programName);
// Follows the session's accessibility status and joins the accessibility
// bus while it is on: at once, or once an assistive program switches it on
// (status_watch.cpp); null without a session bus.
std::unique_ptr<Bridge> WatchStatus(std::string programName);

}  // namespace accessibility
