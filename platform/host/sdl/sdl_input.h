// The SDL host's input slice: one SDL keyboard, text or mouse event turned
// into the host's raw event, in screen coordinates. Pure, no display needed.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/host/host.h"

namespace host::sdl {

// The raw event of an SDL keyboard, text, mouse button, motion or wheel event;
// nothing for other events and for input the platform has no use for (keys
// without a virtual key, buttons beyond the middle one, sideways wheels, text
// typed while Alt or Super is held). `windowOrigin` is the screen position of
// the event's window, so mouse points come out as origin + window-local
// point; `sdlModifiersNow` is SDL's modifier state when the event is read.
// The window-local point is in SDL's points, `pixelsPerPoint` of the
// window's pixels each (sdl_window.h).
std::optional<Event> TranslateInput(const SDL_Event& event, POINT windowOrigin, Uint16 sdlModifiersNow,
                                    int pixelsPerPoint = 1);

}  // namespace host::sdl
