// The SDL host: each top-level window of the platform is a real window on the
// display. A program with a main of its own makes one here and starts the
// platform on it; what the host holds (its SDL windows, its X connection)
// stays behind the host interface, so this header brings in neither SDL nor X.
#pragma once

#include <memory>
#include <string>

#include "platform/host/host.h"

#pragma GCC visibility push(default)

namespace host::sdl {

// The SDL host on the display; null with a clear reason in `whyNot` when
// there is no display (SDL's offscreen and dummy drivers are refused).
std::unique_ptr<Host> CreateSdlHost(std::string* whyNot);

}  // namespace host::sdl

#pragma GCC visibility pop
