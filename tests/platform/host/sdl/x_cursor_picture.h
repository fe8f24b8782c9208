// The pointer's picture as the X server shows it now, read through XFixes;
// apart from the tests so that the X headers' macros stay out of them.
#pragma once

#include <optional>
#include <vector>

namespace x_display {

struct CursorPicture {
    int width = 0, height = 0, xhot = 0, yhot = 0;
    std::vector<unsigned long> pixels;
    bool operator==(const CursorPicture&) const = default;
};

// Null when the display named by DISPLAY cannot be reached or has no XFixes.
std::optional<CursorPicture> ShownCursor();

}  // namespace x_display
