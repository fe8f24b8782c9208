// The SDL host's placement slice: echoes of the platform's moves.
#include "platform/host/sdl/sdl_placement.h"

#include <algorithm>

namespace host::sdl {

void Placement::Asked(POINT place) {
    m_place = place;
    m_unheard.push_back(place);
    if (m_unheard.size() > kMostUnheard) m_unheard.pop_front();
}

std::optional<POINT> Placement::Reported(POINT place) {
    const auto echo = std::find(m_unheard.begin(), m_unheard.end(), place);
    if (echo != m_unheard.end()) {
        // After asking for A, B and C, a report of B drops A and B and leaves C waiting.
        m_unheard.erase(m_unheard.begin(), echo + 1);
        return std::nullopt;
    }
    // The desktop has moved the window, so a later report of an older request counts as a real
    // move.
    m_unheard.clear();
    if (place == m_place) return std::nullopt;
    m_place = place;
    return place;
}

}  // namespace host::sdl
