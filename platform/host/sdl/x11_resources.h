// What the X resource database says of the screen's pixels per inch, where
// the desktop sets them (Xft.dpi).
#pragma once

#include <optional>

namespace host::sdl {

// Xft.dpi of the display DISPLAY names; nothing without X or without the value.
std::optional<double> X11XftDpi();

}  // namespace host::sdl
