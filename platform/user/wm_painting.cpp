// The painting part's DCs and scratch surface.
#include "platform/user/wm_painting.h"

#include <algorithm>

#include "platform/gdi/gdi.h"

namespace user {

// Each DC handed out stays in one list until it is deleted, singly, by top-level window or all
// together, so none is deleted twice.
bool Painting::Release(HDC dc) {
    const auto it = std::find_if(m_dcs.begin(), m_dcs.end(), [&](const auto& entry) { return entry.second == dc; });
    if (it == m_dcs.end()) return false;
    m_dcs.erase(it);
    DeleteDC(dc);
    return true;
}

void Painting::ReleaseOn(HWND topLevel) {
    for (auto it = m_dcs.begin(); it != m_dcs.end();) {
        if (it->first == topLevel) {
            DeleteDC(it->second);
            // The erase answers the next entry, so this branch must not step on.
            it = m_dcs.erase(it);
        } else {
            ++it;
        }
    }
}

void Painting::ReleaseAll() {
    for (auto& [topLevel, dc] : m_dcs) DeleteDC(dc);
    // Emptied so that the destructor's later call finds nothing to delete.
    m_dcs.clear();
}

gdi::Surface& Painting::Scratch() {
    // Made on first use, then kept for later calls.
    if (!m_scratch) m_scratch = std::make_unique<gdi::Surface>(1, 1);
    return *m_scratch;
}

}  // namespace user
