// One step of the monkey: an input a person gives the demo dialog, or a call
// a host program may make on its list. Steps have a one-line text form, so a
// failing run prints steps that replay as they stand.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "platform/base/geometry.h"

namespace monkey {

enum class Kind {
    // Input through the host.
    MouseMove,
    MouseDown,
    MouseUp,
    Click,
    DoubleClick,
    Wheel,
    Key,
    Type,
    Paste,
    CloseBox,
    Wait,
    // Calls on the list, as a host program makes them.
    BeginEditing,
    AddNewItem,
    SwapItems,
    MoveItemUp,
    MoveItemDown,
    SetItemText,
    SetEditText,
    SetEditStyle,
    DeleteString,
    InsertString,
    ResetContent,
    SetTopIndex,
};

struct Step {
    Kind kind = Kind::Wait;
    int a = 0;  // x, a key, a row index, a style or a wait in ms
    int b = 0;  // y, the key's modifiers or a second row index
    int c = 0;  // the wheel's delta
    std::string text;
};

std::string Describe(const Step& step);
std::optional<Step> Parse(const std::string& line);

// What the generator may aim at: screen rectangles of the scene.
struct Scene {
    RECT dialog{};
    RECT listClient{};  // On the screen.
    RECT edit{};
    RECT button{};
    bool editShown = false;
    RECT picker{};  // The folder-browse dialog, while the browse button has it open.
    bool pickerShown = false;
    int rows = 0;
};

Step RandomStep(std::mt19937_64& random, const Scene& scene);

}  // namespace monkey
