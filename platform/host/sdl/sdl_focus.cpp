// The SDL host's focus slice: the activation table of sdl_focus.h.
#include "platform/host/sdl/sdl_focus.h"

namespace host::sdl {

// Keeps one active window and at most one held loss, and answers focus changes with events to
// report and a surface to refocus. Lost starts the hold, Gained cancels it, and Settle reports the
// loss once its time is up.
FocusTracker::Outcome FocusTracker::Gained(SurfaceId surface, SurfaceKind kind) {
    Outcome outcome;
    if (kind == SurfaceKind::Popup) {
        outcome.refocus = Owner();
        return outcome;
    }
    if (surface == m_active) {
        m_holdEnds.reset();  // Back before its loss was told: the loss is cancelled.
        return outcome;
    }
    // The old window's loss is reported just below; a hold left running would make Settle switch
    // the new window off.
    m_holdEnds.reset();
    if (m_active != 0) outcome.report.push_back({m_active, false});
    outcome.report.push_back({surface, true});
    m_active = surface;
    m_lastActive = surface;
    return outcome;
}

FocusTracker::Outcome FocusTracker::Lost(SurfaceId surface, SurfaceKind kind, std::optional<SurfaceKind> focusNow,
                                         std::uint64_t nowMs) {
    Outcome outcome;
    if (kind == SurfaceKind::Popup) return outcome;
    if (focusNow == SurfaceKind::Popup) {
        outcome.refocus = surface;
        return outcome;
    }
    // A repeated loss keeps the first deadline: lost at 1000 and again at 1100, the hold still
    // ends at 1150.
    if (surface == m_active && !m_holdEnds) m_holdEnds = nowMs + kLossHoldMs;
    return outcome;
}

FocusTracker::Outcome FocusTracker::Settle(std::uint64_t nowMs) {
    Outcome outcome;
    if (!m_holdEnds || nowMs < *m_holdEnds) return outcome;
    m_holdEnds.reset();
    if (m_active != 0) outcome.report.push_back({m_active, false});
    // m_lastActive stays, so Owner() can still name this window when a popup takes the keyboard.
    m_active = 0;
    return outcome;
}

std::optional<std::uint64_t> FocusTracker::HoldEnds() const { return m_holdEnds; }

void FocusTracker::Forget(SurfaceId surface) {
    if (m_active == surface) {
        m_active = 0;
        m_holdEnds.reset();
    }
    if (m_lastActive == surface) m_lastActive = 0;
}

}  // namespace host::sdl
