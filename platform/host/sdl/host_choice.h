// The host a program run by a person starts on: SDL on the display.
#pragma once

#include <memory>

#include "platform/host/host.h"

#pragma GCC visibility push(default)

namespace host {

// The SDL host when a display is there. Without one it writes one line saying
// why to stderr and answers null; the program then ends with a non-zero status.
std::unique_ptr<Host> ChooseHost();

// True when the environment has SLATLINE_STEADY_CARET=1, which scripted
// screenshot runs set so that the caret stays in its visible phase; the
// program's start then makes the caret stop blinking.
bool SteadyCaretRequested();

}  // namespace host

#pragma GCC visibility pop
