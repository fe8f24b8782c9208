// The SDL host's key slice: SDL key codes and modifier states mapped to the
// platform's virtual keys and modifier bits. Pure functions, no display.
#pragma once

#include <SDL.h>

namespace host::sdl {

// The platform's VK_ code of an SDL key, or 0 for a key the platform has no
// code for (such keys are not reported; their characters still arrive as text).
unsigned VirtualKeyOf(SDL_Keycode key);

// The host's modifier bits (host::Modifier) of an SDL modifier state.
unsigned ModifiersOf(Uint16 sdlModifiers);

}  // namespace host::sdl
