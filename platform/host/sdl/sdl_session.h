// The SDL host's start-up slice: SDL's video subsystem on a real display,
// opened once and closed when the host goes.
#pragma once

#include <optional>
#include <string>

namespace host::sdl {

class SdlSession {
public:
    // Starts SDL's video on the display system that display_choice.h picks.
    // Refuses SDL's offscreen and dummy drivers, which SDL would otherwise
    // take silently when no display answers. Null with the reason in `whyNot`.
    static std::optional<SdlSession> Open(std::string* whyNot);

    SdlSession(SdlSession&& other) noexcept : m_open(other.m_open) { other.m_open = false; }
    SdlSession& operator=(SdlSession&&) = delete;
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();

private:
    SdlSession() : m_open(true) {}
    bool m_open;
};

}  // namespace host::sdl
