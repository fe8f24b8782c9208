// The window manager's dispatch part: the deliveries under way, innermost
// first, the order numbers of procedure-chain links, and the link that the
// next window created takes. Private to platform/user; procedure_chain.cpp
// delivers through it.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/user/user.h"

namespace user {

struct Window;

// One link of a window's procedure chain. Links are ordered by `order`
// (larger runs first), so the link below a running one is found even after
// that one was removed from the chain.
struct SubclassLink {
    SUBCLASSPROC proc = nullptr;
    UINT_PTR id = 0;
    DWORD_PTR refData = 0;
    std::uint64_t order = 0;
    SubclassFilter wants = nullptr;  // Null: every message.
    // The filter's answers below WM_USER, asked once when the link is set, so
    // that passing the link by takes one look in the hop itself.
    std::shared_ptr<const std::bitset<WM_USER>> wanted;

    bool Takes(UINT message) const {
        if (!wants) return true;
        return message < WM_USER ? wanted->test(message) : wants(message);
    }
};

// The message being delivered to a window procedure; DefSubclassProc finds
// the innermost frame of its window and moves its cursor one link down. The
// frame holds the window's record, looked up once per delivery; it is null
// once the window is freed, and nothing further down the chain runs then.
// Each frame lives on the stack of its delivery, linked to the one it is
// nested in, so a nested send moves no frame and a frame's message stays put.
struct DispatchFrame {
    MSG msg;
    Window* window = nullptr;
    std::uint64_t cursor = 0;  // Order of the link running; 0 is the class procedure.
    DispatchFrame* outer = nullptr;
};

class Dispatch {
public:
    // The delivery under way innermost; null when none is.
    DispatchFrame* Innermost() const { return m_innermost; }
    void Enter(DispatchFrame& frame) {
        frame.outer = m_innermost;
        m_innermost = &frame;
    }
    void Leave(DispatchFrame& frame) { m_innermost = frame.outer; }
    // A window freed while deliveries to it run: they end where they stand.
    void EndDeliveriesTo(const Window& window) {
        for (DispatchFrame* frame = m_innermost; frame; frame = frame->outer) {
            if (frame->window == &window) frame->window = nullptr;
        }
    }

    // Links are ordered by the number they take as they are set.
    std::uint64_t NextLinkOrder() { return m_nextLinkOrder++; }

    // The link the next window created takes before its first message.
    void SetCreationLink(std::optional<SubclassLink> link) { m_creationLink = std::move(link); }
    std::optional<SubclassLink> TakeCreationLink() { return std::exchange(m_creationLink, std::nullopt); }

private:
    DispatchFrame* m_innermost = nullptr;
    std::uint64_t m_nextLinkOrder = 1;
    std::optional<SubclassLink> m_creationLink;
};

}  // namespace user
