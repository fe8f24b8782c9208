// The platform instance: the drawing engine and the window manager bound to
// a host, made current while it lives.
#include "platform/user/instance.h"

#include <cassert>

#include "platform/user/queue.h"
#include "platform/user/window_manager.h"

namespace user {

namespace {
Instance* g_current = nullptr;
}  // namespace

WindowManager* detail::g_currentManager = nullptr;

Instance::Instance(host::Host& host)
    : m_host(host), m_windows(std::make_unique<WindowManager>(host)), m_previous(g_current) {
    g_current = this;
    detail::g_currentManager = m_windows.get();
}

Instance::~Instance() {
    m_windows->DestroyAllWindows();
    detail::g_currentManager = nullptr;
    m_windows.reset();
    g_current = m_previous;
    detail::g_currentManager = m_previous ? &m_previous->Windows() : nullptr;
}

Instance& Instance::Current() {
    assert(g_current && "no platform instance");
    return *g_current;
}

bool Instance::Exists() { return g_current != nullptr; }

void Instance::RunUntilIdle(const std::function<bool(MSG&)>& preTranslate) {
    RunQueueUntilIdle(*m_windows, preTranslate);
}

}  // namespace user
