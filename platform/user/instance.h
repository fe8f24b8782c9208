// One platform instance at the window-manager level: the drawing engine and
// the window manager's state, bound to a host. Constructing it makes it the
// instance of the calling thread (platform/base/context.h), one at a time;
// tests make a fresh one each. The registry of message names lives outside
// it, so numbers registered before main stay valid.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/context.h"
#include "platform/gdi/engine.h"
#include "platform/host/host.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

namespace user {

class WindowManager;  // The window manager's state; private to platform/user.

class Instance {
public:
    explicit Instance(host::Host& host);
    ~Instance();  // Destroys every window still alive, then the engine.
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    static Instance& Current();
    static bool Exists();

    host::Host& Host() { return m_host; }
    // The desktop's scale, taken from the host at start, and the logical
    // pixels per inch that follow from it (96 at 1.0).
    double Scale() const { return m_scale; }
    int Dpi() const { return m_engine.Dpi(); }
    WindowManager& Windows() { return *m_windows; }

    // Dispatches everything queued, then generated timers due now and paints,
    // until nothing is left; presents what was painted. For tests and tools.
    // `preTranslate` sees each message first, as a message loop's
    // pre-translation does; true consumes it.
    void RunUntilIdle(const std::function<bool(MSG&)>& preTranslate = {});

private:
    host::Host& m_host;
    double m_scale;
    gdi::Engine m_engine;
    std::unique_ptr<WindowManager> m_windows;
    platform::ContextPart<WindowManager> m_windowsPart{*m_windows};
    platform::ContextPart<Instance> m_part{*this};
};

}  // namespace user

#pragma GCC visibility pop
