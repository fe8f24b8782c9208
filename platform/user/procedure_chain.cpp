// The procedure chain of each window: the class procedure at the bottom,
// subclass links above it (latest first), removable wherever they stand,
// even while they run; DefSubclassProc passes a message one link down.
#include "platform/user/procedure_chain.h"

#include <algorithm>

namespace user {

namespace {

// The innermost frame while it lives; unlinked again also when the procedure
// destroyed its own window.
class FrameScope {
public:
    FrameScope(WindowManager& manager, Window& window, UINT message, WPARAM wParam, LPARAM lParam)
        : m_manager(manager) {
        m_frame.msg = manager.Queue().LastRead();
        m_frame.msg.hwnd = window.handle;
        m_frame.msg.message = message;
        m_frame.msg.wParam = wParam;
        m_frame.msg.lParam = lParam;
        m_frame.window = &window;
        manager.Deliveries().Enter(m_frame);
    }
    ~FrameScope() { m_manager.Deliveries().Leave(m_frame); }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
    DispatchFrame& Frame() { return m_frame; }

private:
    WindowManager& m_manager;
    DispatchFrame m_frame;
};

inline constexpr std::uint64_t kAboveEveryLink = ~std::uint64_t{0};

// Runs the message through the first link of the frame's window below
// `below` that takes it (the class procedure when none is left), with the
// frame's cursor on that link. Links are kept latest first, so their orders
// fall along the vector. Every hop of every message runs it, so it is
// inlined in both callers.
[[gnu::always_inline]] inline LRESULT RunBelow(DispatchFrame& frame, std::uint64_t below, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    const HWND hwnd = frame.msg.hwnd;
    const std::vector<SubclassLink>& links = frame.window->links;
    // A plain loop: chains are a few links long.
    const SubclassLink* next = links.data();
    const SubclassLink* const end = next + links.size();
    while (next != end && (next->order >= below || !next->Takes(message))) ++next;
    if (next == end) {
        frame.cursor = 0;
        const WNDPROC proc = frame.window->windowClass->proc;
        return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProcA(hwnd, message, wParam, lParam);
    }
    // The call may remove the link from the chain: what it needs is copied.
    const SUBCLASSPROC proc = next->proc;
    const UINT_PTR id = next->id;
    const DWORD_PTR refData = next->refData;
    frame.cursor = next->order;
    return proc(hwnd, message, wParam, lParam, id, refData);
}

// What a link's filter answers for each message below WM_USER.
std::shared_ptr<const std::bitset<WM_USER>> Answers(SubclassFilter wants) {
    if (!wants) return nullptr;
    auto answers = std::make_shared<std::bitset<WM_USER>>();
    for (UINT message = 0; message < WM_USER; ++message) answers->set(message, wants(message));
    return answers;
}

}  // namespace

LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowManager* manager = Manager();
    Window* window = manager ? manager->Find(hwnd) : nullptr;
    if (!window) return 0;
    FrameScope frame(*manager, *window, message, wParam, lParam);
    return RunBelow(frame.Frame(), kAboveEveryLink, message, wParam, lParam);
}

void EndDeliveriesTo(WindowManager& manager, const Window& window) { manager.Deliveries().EndDeliveriesTo(window); }

}  // namespace user

using namespace user;

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Deliver(hwnd, message, wParam, lParam);
}

BOOL SetFilteredWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData, SubclassFilter wants) {
    WindowManager* manager = Manager();
    Window* window = LookUp(hwnd);
    if (!window || !proc) return FALSE;
    for (SubclassLink& link : window->links) {
        if (link.proc == proc && link.id == id) {
            link.refData = refData;
            link.wants = wants;
            link.wanted = Answers(wants);
            return TRUE;
        }
    }
    window->links.insert(window->links.begin(),
                         {proc, id, refData, manager->Deliveries().NextLinkOrder(), wants, Answers(wants)});
    return TRUE;
}

BOOL SetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData) {
    return SetFilteredWindowSubclass(hwnd, proc, id, refData, nullptr);
}

BOOL GetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR* refData) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    for (const SubclassLink& link : window->links) {
        if (link.proc == proc && link.id == id) {
            if (refData) *refData = link.refData;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL RemoveWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    auto& links = window->links;
    auto it = std::find_if(links.begin(), links.end(), [&](const auto& l) { return l.proc == proc && l.id == id; });
    if (it == links.end()) return FALSE;
    links.erase(it);
    return TRUE;
}

LRESULT DefSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowManager* manager = Manager();
    if (!manager) return 0;
    // The innermost frame of the window; nearly always the innermost of all.
    DispatchFrame* frame = manager->Deliveries().Innermost();
    while (frame && frame->msg.hwnd != hwnd) frame = frame->outer;
    if (!frame) return LookUp(hwnd) ? DefWindowProcA(hwnd, message, wParam, lParam) : 0;
    if (!frame->window) return 0;  // Freed while its links ran.
    if (frame->cursor == 0) return DefWindowProcA(hwnd, message, wParam, lParam);
    const std::uint64_t running = frame->cursor;
    const LRESULT result = RunBelow(*frame, running, message, wParam, lParam);
    frame->cursor = running;  // A second call from the same link passes the message on again.
    return result;
}

void SetCreationSubclass(SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData) {
    WindowManager* manager = Manager();
    if (!manager) return;
    if (!proc) {
        manager->Deliveries().SetCreationLink(std::nullopt);
        return;
    }
    manager->Deliveries().SetCreationLink(SubclassLink{proc, id, refData, 0, nullptr, nullptr});
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

BOOL InSendMessage() { return FALSE; }  // One GUI thread: nothing is ever sent from another.

namespace user {
const MSG* CurrentMessage(HWND hwnd) {
    WindowManager* manager = Manager();
    if (!manager) return nullptr;
    for (const DispatchFrame* frame = manager->Deliveries().Innermost(); frame; frame = frame->outer) {
        if (!hwnd || frame->msg.hwnd == hwnd) return &frame->msg;
    }
    return nullptr;
}
}  // namespace user
