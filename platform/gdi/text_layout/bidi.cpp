#include "platform/gdi/text_layout/bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace gdi::text_layout {

BidiLevels ResolveLevels(const std::u32string& chars, ReadingOrder order) {
    BidiLevels result;
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    const bool simple = std::all_of(chars.begin(), chars.end(), [](char32_t c) { return c < 0x0590; });
    if (order == ReadingOrder::FirstStrong && simple) {
        // Nothing before Hebrew in the code charts reads right to left, and
        // without embedding controls all of it stays at level 0.
        result.levels.assign(chars.size(), 0);
        return result;
    }
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    const auto* text = reinterpret_cast<const FriBidiChar*>(chars.data());
    fribidi_get_bidi_types(text, length, types.data());
    fribidi_get_bracket_types(text, length, types.data(), brackets.data());
    FriBidiParType direction = order == ReadingOrder::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    if (length > 0 &&
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        levels.assign(chars.size(), 0);
    } else if (length > 0) {
        // The line rules only: the reordering itself is done on runs. It
        // fails only where the levels did.
        if (fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), nullptr, nullptr) == 0) {
            levels.assign(chars.size(), 0);
        }
    }
    result.rightToLeft = FRIBIDI_IS_RTL(direction);
    result.levels.assign(levels.begin(), levels.end());
    return result;
}

std::vector<std::size_t> VisualOrder(const std::vector<std::uint8_t>& levels) {
    std::vector<std::size_t> order(levels.size());
    std::iota(order.begin(), order.end(), 0);
    if (levels.empty()) return order;
    const std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
    std::uint8_t lowestOdd = highest + 1;
    for (std::uint8_t level : levels) {
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    }
    // From the highest level down to the lowest odd one, each sequence at
    // that level or above is reversed.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < order.size() && levels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return order;
}

}  // namespace gdi::text_layout
