// Where a scroll bar's code (WM_VSCROLL's or WM_HSCROLL's) asks a scrolled
// window to go, shared by the row and the column scrolling.
#pragma once

#include <optional>

#include "platform/user/user.h"

namespace controls {

struct ScrollSteps {
    int position;  // Where the window is scrolled to now.
    int line;      // One arrow's step.
    int page;      // One page's step.
    int end;       // As far as it goes (the caller clamps).
};

// The position `code` asks for; nothing for a code that moves nothing. A
// thumb drag reads its place from `bar` of `hwnd`.
std::optional<int> ScrollTarget(HWND hwnd, int bar, WORD code, const ScrollSteps& steps);

}  // namespace controls
