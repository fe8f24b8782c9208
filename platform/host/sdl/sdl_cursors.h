// The SDL host's pointer shapes: the display's own standard cursors, made on
// first use and kept until the host goes.
#pragma once

#include <SDL.h>

#include <array>

#include "platform/host/host.h"

namespace host::sdl {

class SdlCursors {
public:
    SdlCursors() = default;
    ~SdlCursors();
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;

    // Shows `cursor` over every window; Cursor::Hidden hides the pointer.
    void Show(Cursor cursor);
    // The SDL cursor that stands for `cursor` (made now if need be); null for Cursor::Hidden.
    SDL_Cursor* For(Cursor cursor);

private:
    static constexpr std::size_t kShapes = static_cast<std::size_t>(Cursor::Hidden);
    std::array<SDL_Cursor*, kShapes> m_made{};
};

}  // namespace host::sdl
