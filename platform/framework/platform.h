// framework::Platform: one platform instance for programs and tests of the
// layers above the platform: the window manager's instance on a host, the
// built-in control classes, and the framework's own state.
#pragma once

#include <memory>

#include "platform/base/context.h"
#include "platform/framework/state.h"
#include "platform/host/host.h"
#include "platform/user/instance.h"

#pragma GCC visibility push(default)

namespace framework {

// The class of windows a CWnd creates without naming a class.
inline constexpr LPCSTR kPlainWindowClass = "SlatlineFrameworkWindow";

class Platform {
public:
    // Makes a window-manager instance on `host` current, registers the
    // built-in controls and the framework's plain window class.
    explicit Platform(host::Host& host);
    // Destroys the remaining top-level windows (their objects see their last
    // messages), frees the framework's wrappers and drawing objects, then the
    // instance.
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& Current();  // Asserts that a platform exists.
    static bool Exists();

    user::Instance& Instance() { return *m_instance; }
    host::Host& Host() { return m_instance->Host(); }
    framework::State& State() { return *m_state; }

    // Dispatches everything queued, due timers and paints until idle, each
    // message first offered to the window objects' pre-translation, as the
    // program's message loops do.
    void RunUntilIdle();

private:
    std::unique_ptr<framework::State> m_state;  // First in: it outlives the windows.
    std::unique_ptr<user::Instance> m_instance;
    platform::ContextPart<Platform> m_part{*this};
};

}  // namespace framework

#pragma GCC visibility pop
