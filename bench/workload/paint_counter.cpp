// The counting links.
#include "bench/workload/paint_counter.h"

namespace bench {
namespace {
// A link is known by its procedure and this id together, so removal must pass the same pair as
// installation. Both links can share the id because their procedures differ.
inline constexpr UINT_PTR kCounterId = 0x424E4348;  // "BNCH"
}  // namespace

// Both links carry the address of m_count, so the counter must stay where it was built; that is
// why it cannot be copied.
PaintCounter::PaintCounter(HWND list, HWND owner) : m_list(list), m_owner(owner) {
    ::SetWindowSubclass(list, &PaintCounter::CountPaint, kCounterId, reinterpret_cast<DWORD_PTR>(&m_count));
    ::SetWindowSubclass(owner, &PaintCounter::CountDrawItem, kCounterId, reinterpret_cast<DWORD_PTR>(&m_count));
}

// The links must go before m_count does, or the next message would be counted into dead memory.
PaintCounter::~PaintCounter() {
    ::RemoveWindowSubclass(m_list, &PaintCounter::CountPaint, kCounterId);
    ::RemoveWindowSubclass(m_owner, &PaintCounter::CountDrawItem, kCounterId);
}

LRESULT PaintCounter::CountPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
    // Counting only observes: the message still goes down the chain, and its result comes back
    // unchanged.
    if (message == WM_PAINT) ++reinterpret_cast<PaintCount*>(refData)->paints;
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT PaintCounter::CountDrawItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR refData) {
    // WM_DRAWITEM is sent to the control's owner, not to the control, hence a link of its own on
    // that window.
    if (message == WM_DRAWITEM) ++reinterpret_cast<PaintCount*>(refData)->rowsDrawn;
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace bench
