// Scenarios: scripted user input and screenshots, one step a line, played on
// the headless host by the screenshot tool and under a real X server by the
// end-to-end script, so that both hosts can be compared shot for shot. The
// format is described in tests/e2e/README.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/geometry.h"
#include "tools/scenario/keys.h"

namespace scenario {

// Points are relative to the top-left corner of the program's first top-level
// window (its whole window, frame included), as it was when the run began.
struct Click {
    POINT at;
};
struct DoubleClick {
    POINT at;
};
struct Move {
    POINT to;
};
struct Drag {  // Left button pressed at `from`, moved to `to`, released there.
    POINT from;
    POINT to;
};
struct ButtonDown {  // Pointer moved to `at`, left button pressed there and held.
    POINT at;
};
struct ButtonUp {  // Pointer moved to `at`, left button released there.
    POINT at;
};
struct Wheel {  // Pointer moved to `at`, the wheel turned `notches` (positive: away from the user).
    POINT at;
    int notches = 0;
};
struct Press {  // One key with its modifiers: pressed and released.
    Key key;
};
struct Type {  // UTF-8 text typed character by character.
    std::string text;
};
struct Wait {
    unsigned ms = 0;
};
struct Shot {  // A picture of the first window's screen area, saved as NAME.png.
    std::string name;
};
using Action = std::variant<Click, DoubleClick, Move, Drag, ButtonDown, ButtonUp, Wheel, Press, Type, Wait, Shot>;

struct Step {
    int line = 0;  // 1-based line in the scenario text.
    Action action;
};

struct ParseError {
    int line = 0;  // 0 when the file could not be read at all.
    std::string message;
};

struct Scenario {
    std::vector<Step> steps;
};

// The steps of a scenario text, or the first error in it.
std::variant<Scenario, ParseError> Parse(std::string_view text);
// The same for a file.
std::variant<Scenario, ParseError> ParseFile(const std::string& path);

}  // namespace scenario
