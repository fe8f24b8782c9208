// One monkey session: a fresh headless platform, the demo dialog (opened
// again whenever a step closes it), and steps played one at a time, each
// checked once the dialog is idle again.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/monkey/monkey_step.h"

namespace monkey {

struct Outcome {
    std::vector<Step> played;
    std::optional<std::string> failure;  // What the last played step broke.
    std::size_t dialogs = 0;
    std::size_t pickerSteps = 0;  // Steps played while the folder picker was open.
};

// `next` gives each step for the scene as it stands; nothing ends the session.
using StepSource = std::function<std::optional<Step>(const Scene&)>;

Outcome RunSession(const StepSource& next);

// Plays exactly these steps.
Outcome Replay(const std::vector<Step>& steps);

}  // namespace monkey
