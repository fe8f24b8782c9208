// The session's accessibility status, followed from the start: the bridge
// joins the accessibility bus when the status says it is on, at once or
// when an assistive program started later switches it on. It
// is served from the window manager's loop as the bridge is, waking on the
// session bus's connection; until then nothing is gathered for it.
#include <cstdlib>
#include <cstring>

#include "platform/access/bus_bridge.h"

namespace accessibility {

namespace {

constexpr const char* kStatusInterface = "org.a11y.Status";

class StatusWatcher final : public Bridge, public user::AccessibilityListener {
public:
    StatusWatcher(BusPtr session, std::string programName)
        : m_session(std::move(session)), m_programName(std::move(programName)) {}
    ~StatusWatcher() override {
        if (!m_bridge) user::SetAccessibilityListener(nullptr);
    }
    StatusWatcher(const StatusWatcher&) = delete;
    StatusWatcher& operator=(const StatusWatcher&) = delete;

    bool Follow() {
        sd_bus_slot* slot = nullptr;
        if (sd_bus_match_signal(m_session.get(), &slot, nullptr, "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                                "PropertiesChanged", &StatusWatcher::OnChanged, this) < 0) {
            return false;
        }
        m_match.reset(slot);
        user::SetAccessibilityListener(this);
        // Read only now that a change would be heard.
        sd_bus_set_method_call_timeout(m_session.get(), kCallTimeoutUs);
        m_switchedOn = AccessibilityIsOn(m_session.get());
        JoinIfSwitchedOn();
        return true;
    }

    void OnAccessibleChange(const user::AccessibleChange&) override {}
    bool WantsChanges() const override { return false; }
    int WakeDescriptor() const override { return sd_bus_get_fd(m_session.get()); }

    bool OnIdle() override {
        if (m_bridge) return false;
        bool worked = false;
        int processed = 0;
        while ((processed = sd_bus_process(m_session.get(), nullptr)) > 0) worked = true;
        if (processed < 0) {
            user::SetAccessibilityListener(nullptr);  // The session is gone, and with it the status.
            return false;
        }
        return JoinIfSwitchedOn() || worked;
    }

private:
    // True when it tried to join. The bridge makes itself the listener; the
    // session is followed no more.
    bool JoinIfSwitchedOn() {
        if (!m_switchedOn) return false;
        m_switchedOn = false;
        m_bridge = JoinNow(m_programName);
        if (m_bridge) m_match.reset();
        return true;
    }

    // PropertiesChanged(s interface, a{sv} changed, as invalidated): either
    // switch turned on.
    static int OnChanged(sd_bus_message* signal, void* self, sd_bus_error*) {
        const char* interface = nullptr;
        if (sd_bus_message_read(signal, "s", &interface) < 0 || std::strcmp(interface, kStatusInterface) != 0) return 0;
        if (sd_bus_message_enter_container(signal, 'a', "{sv}") < 0) return 0;
        while (sd_bus_message_enter_container(signal, 'e', "sv") > 0) {
            const char* property = nullptr;
            int on = 0;
            if (sd_bus_message_read(signal, "s", &property) >= 0 &&
                (std::strcmp(property, "IsEnabled") == 0 || std::strcmp(property, "ScreenReaderEnabled") == 0) &&
                sd_bus_message_read(signal, "v", "b", &on) >= 0) {
                if (on) static_cast<StatusWatcher*>(self)->m_switchedOn = true;
            } else {
                sd_bus_message_skip(signal, "v");
            }
            sd_bus_message_exit_container(signal);
        }
        return 0;
    }

    BusPtr m_session;
    std::string m_programName;
    SlotPtr m_match;
    bool m_switchedOn = false;
    std::unique_ptr<Bridge> m_bridge;  // Once joined.
};

}  // namespace

std::unique_ptr<Bridge> WatchStatus(std::string programName) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return nullptr;
    sd_bus* raw = nullptr;
    if (sd_bus_open_user(&raw) < 0) return nullptr;
    auto watcher = std::make_unique<StatusWatcher>(BusPtr(raw), std::move(programName));
    if (!watcher->Follow()) return nullptr;
    return watcher;
}

}  // namespace accessibility
