// The SDL host's pixel slice: copying a rectangle of the platform's 0x00RRGGBB
// pixels into an SDL surface of whatever format the display gave it.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/base/geometry.h"

namespace host::sdl {

struct PixelView {  // The platform's pixels: 0x00RRGGBB, rows top first.
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // In pixels.
};

// Copies `area` of `source` to the same place in `target`, converting to the
// target's format (32-bit XRGB on a depth-24 display, RGB565 on depth 16).
// Answers the rectangle copied, `area` clipped to both; empty when nothing was.
RECT CopyPixels(const PixelView& source, const RECT& area, SDL_Surface& target);

}  // namespace host::sdl
