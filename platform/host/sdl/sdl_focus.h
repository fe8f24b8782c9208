// The SDL host's focus slice: which keyboard-focus changes reach the platform
// as activation. Pure bookkeeping over surface ids, no display needed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/host/host.h"

namespace host::sdl {

// Without a window manager, X gives the keyboard to every window that is
// mapped, a tool-tip popup included; the host hands it straight back. The
// tracker keeps that short detour from looking like activation:
//
//   SDL says                          the platform hears        the host then
//   gained by window W (not active)   the old active off, W on  -
//   gained by window W (active)       nothing                   -
//   gained by a popup                 nothing                   refocuses the active
//                                                               (or last active) window
//   lost by window W, focus now on    nothing (a detour)        refocuses W
//     one of our popups
//   lost by the active window W       W off, once the hold     -
//                                     ends without W regaining it
//   lost by a popup                   nothing                   -
//
// A window manager that gives the keyboard back to a window takes it away
// for a moment first (to a window of its own, as it does whenever the
// focused window goes, such as the folder-browse dialog closing): the
// active window's loss is therefore held for kLossHoldMs, and a regain
// within that time cancels it. Reported at once, the loss would end an
// in-place edit that the user never left.
class FocusTracker {
public:
    static constexpr std::uint64_t kLossHoldMs = 150;

    struct Outcome {
        std::vector<ActivateEvent> report;  // In order.
        SurfaceId refocus = 0;              // Give this surface the keyboard; 0 for none.
    };

    Outcome Gained(SurfaceId surface, SurfaceKind kind);
    // `focusNow` is the kind of our surface that holds the keyboard as the
    // loss is read (none when no surface of ours holds it); `nowMs` is the
    // host's clock.
    Outcome Lost(SurfaceId surface, SurfaceKind kind, std::optional<SurfaceKind> focusNow, std::uint64_t nowMs);
    // Reports a held loss whose hold has ended by `nowMs`.
    Outcome Settle(std::uint64_t nowMs);
    // When the held loss is to be settled; none while no loss is held.
    std::optional<std::uint64_t> HoldEnds() const;
    // A destroyed surface is neither active nor a refocus target any more.
    void Forget(SurfaceId surface);

    // The window the platform was last told is active; 0 for none.
    SurfaceId Active() const { return m_active; }
    // Where the keyboard belongs when a popup holds it: the active window, or
    // the last window that was active; 0 for none.
    SurfaceId Owner() const { return m_active != 0 ? m_active : m_lastActive; }

private:
    SurfaceId m_active = 0;
    SurfaceId m_lastActive = 0;
    std::optional<std::uint64_t> m_holdEnds;  // While the active window's loss is held.
};

}  // namespace host::sdl
