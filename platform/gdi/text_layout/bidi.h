// The bidirectional algorithm's embedding levels for one line, by FriBidi:
// even levels read left to right, odd ones right to left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gdi::text_layout {

enum class ReadingOrder {
    FirstStrong,  // The paragraph's direction is that of its first strong character (left to right for none).
    RightToLeft,  // The paragraph reads right to left whatever it holds.
};

struct BidiLevels {
    std::vector<std::uint8_t> levels;  // One per character, with the line rules (trailing spaces) applied.
    bool rightToLeft = false;          // The paragraph's direction.
};

BidiLevels ResolveLevels(const std::u32string& chars, ReadingOrder order);

// The visual order of runs from their levels: the indexes of `levels`,
// left to right on the screen (the reversal rule of the algorithm).
std::vector<std::size_t> VisualOrder(const std::vector<std::uint8_t>& levels);

}  // namespace gdi::text_layout
