// Scenario input as raw host events: the exact sequence a display system
// reports when a person (or xdotool) does a step, so that the headless host
// hears what the SDL host hears.
#pragma once

#include <optional>
#include <vector>

#include "platform/host/host.h"
#include "tools/scenario/scenario.h"

namespace scenario {

// Where the pointer is, as far as the run knows. A move to where the pointer
// already is reports nothing, as on a display.
struct Pointer {
    std::optional<POINT> at;
};

// The points a drag passes after pressing at `from`: eight equal steps
// (rounded toward `from`), the last one `to`.
std::vector<POINT> DragPath(POINT from, POINT to);

// The events of an input step, in screen coordinates (`origin` plus the
// step's points); none for waits and shots. Keys report the modifier state
// after their own press or release, as the SDL host does; a key that types a
// character reports its text between press and release. Typing presses a
// key for each character that has one on a US keyboard (Shift for capitals
// and shifted symbols) and reports every character as text.
std::vector<host::Event> InputEvents(const Action& action, POINT origin, Pointer& pointer);

// The key a US keyboard types `c` with: letters, digits, space, and the
// Shift of shifted symbols (whose own key has no virtual key: 0).
std::optional<Key> KeyOfCharacter(char32_t c);

}  // namespace scenario
