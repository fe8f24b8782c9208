// The platform instance: the drawing engine and the window manager bound to
// a host, the calling thread's instance while it lives.
#include "platform/user/instance.h"

#include <cassert>

#include "platform/base/desktop_scale.h"

#include "platform/user/queue.h"
#include "platform/user/window_manager.h"

namespace user {

Instance::Instance(host::Host& host)
    : m_host(host),
      m_scale(host.DesktopScale()),
      m_engine(platform::LogicalDpi(m_scale)),
      m_windows(std::make_unique<WindowManager>(host)) {}

Instance::~Instance() {
    assert(m_part.Get().IsOnItsThread() && "an instance goes on the thread that made it");
    m_windows->DestroyAllWindows();
    // What the window manager's own teardown calls finds no window manager.
    m_windowsPart.Leave();
    m_windows.reset();
    m_part.Leave();
}

Instance& Instance::Current() {
    assert(Exists() && "no platform instance on this thread");
    return *platform::Context::Current()->Instance();
}

bool Instance::Exists() {
    const platform::Context* context = platform::Context::Current();
    return context && context->Instance();
}

void Instance::RunUntilIdle(const std::function<bool(MSG&)>& preTranslate) {
    assert(m_part.Get().IsOnItsThread() && "an instance runs on the thread that made it");
    RunQueueUntilIdle(*m_windows, preTranslate);
}

}  // namespace user
