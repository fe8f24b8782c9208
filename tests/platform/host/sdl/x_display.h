// What the X server shows now: the pointer's picture (through XFixes) and
// the screen's pixels; apart from the tests so that the X headers' macros
// stay out of them.
#pragma once

#include <cstdint>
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
// The screen's pixel at a point as 0xRRGGBB; null without a display.
std::optional<std::uint32_t> ScreenPixel(int x, int y);
// The times the test program has waited for an X server's answer so far:
// every reply the X library waits for, each sync among them.
unsigned long RoundTrips();

}  // namespace x_display
