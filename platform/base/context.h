// The platform instance that the classic calls act on. They take no context
// parameter, so each finds the instance through one pointer kept for its
// thread: the thread that made the instance finds it, any other finds none.
//
// An instance is made of parts that come up layer by layer: the drawing
// engine, then the window manager with its instance, then the framework's
// platform with its state. The first part made on a thread makes the context
// and the others join it; each names itself in its slot while it lives, and
// the context goes with the last of them.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <thread>

#pragma GCC visibility push(default)

namespace gdi {
class Engine;
}
namespace user {
class Instance;
class WindowManager;
}  // namespace user
namespace framework {
class Platform;
}

namespace platform {

class Context {
public:
    // The calling thread's instance, or null when the thread has made none.
    static Context* Current() { return t_current; }

    gdi::Engine* Engine() const { return m_engine; }
    user::WindowManager* Windows() const { return m_windows; }
    user::Instance* Instance() const { return m_instance; }
    framework::Platform* Platform() const { return m_platform; }

    // The last tree-item handle handed out: handles are unique across every
    // tree of the instance.
    std::uint32_t& LastTreeItem() { return m_lastTreeItem; }

    // Debug builds check with this, where an instance is used through the
    // object itself, that the call comes from the thread that made it.
    bool IsOnItsThread() const { return std::this_thread::get_id() == m_thread; }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

private:
    template <class Part>
    friend class ContextPart;

    Context() = default;

    gdi::Engine*& SlotOf(gdi::Engine*) { return m_engine; }
    user::WindowManager*& SlotOf(user::WindowManager*) { return m_windows; }
    user::Instance*& SlotOf(user::Instance*) { return m_instance; }
    framework::Platform*& SlotOf(framework::Platform*) { return m_platform; }

    static inline thread_local Context* t_current = nullptr;

    const std::thread::id m_thread = std::this_thread::get_id();
    int m_parts = 0;
    gdi::Engine* m_engine = nullptr;
    user::WindowManager* m_windows = nullptr;
    user::Instance* m_instance = nullptr;
    framework::Platform* m_platform = nullptr;
    std::uint32_t m_lastTreeItem = 0;
};

// One part's place in its thread's context, held by the part for its life:
// the part joins the context current on the thread (making it when there is
// none) and names itself in its slot; a second part of a kind on one thread
// is a programming error. The context goes with the last part that leaves.
template <class Part>
class ContextPart {
public:
    explicit ContextPart(Part& part) : m_context(Join()) {
        Part*& slot = m_context.SlotOf(static_cast<Part*>(nullptr));
        if (slot) std::abort();  // One instance per thread.
        slot = &part;
    }
    ~ContextPart() { Leave(); }
    ContextPart(const ContextPart&) = delete;
    ContextPart& operator=(const ContextPart&) = delete;

    Context& Get() const { return m_context; }
    // The part leaves its slot before it is gone, so that what its teardown
    // calls no longer finds it; leaving twice leaves once.
    void Leave() {
        if (m_left) return;
        m_left = true;
        m_context.SlotOf(static_cast<Part*>(nullptr)) = nullptr;
        if (--m_context.m_parts == 0) {
            Context::t_current = nullptr;
            delete &m_context;
        }
    }

private:
    static Context& Join() {
        if (!Context::t_current) Context::t_current = new Context;
        ++Context::t_current->m_parts;
        return *Context::t_current;
    }

    Context& m_context;
    bool m_left = false;
};

}  // namespace platform

#pragma GCC visibility pop
