// ICU's break iterator works on UTF-16; the text goes over once with a map
// from each UTF-16 unit back to its character.
#include "platform/gdi/text_layout/graphemes.h"

#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace gdi::text_layout {

namespace {

struct CloseBreaks {
    void operator()(UBreakIterator* breaks) const { ubrk_close(breaks); }
};

}  // namespace

std::vector<std::size_t> GraphemeBoundaries(const std::u32string& chars) {
    // Below the combining marks no rule joins two characters but CR LF.
    if (std::all_of(chars.begin(), chars.end(), [](char32_t c) { return c < 0x0300; })) {
        std::vector<std::size_t> boundaries{0};
        for (std::size_t i = 1; i <= chars.size(); ++i) {
            if (i == chars.size() || chars[i - 1] != U'\r' || chars[i] != U'\n') boundaries.push_back(i);
        }
        return boundaries;
    }
    std::u16string units;
    std::vector<std::size_t> charOfUnit;
    units.reserve(chars.size());
    charOfUnit.reserve(chars.size() + 1);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const UChar32 c = static_cast<UChar32>(chars[i]);
        if (U_IS_BMP(c)) {
            units.push_back(static_cast<char16_t>(c));
            charOfUnit.push_back(i);
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(c)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(c)));
            charOfUnit.insert(charOfUnit.end(), 2, i);
        }
    }
    charOfUnit.push_back(chars.size());

    std::vector<std::size_t> boundaries{0};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, CloseBreaks> breaks(
        ubrk_open(UBRK_CHARACTER, "", units.data(), static_cast<int32_t>(units.size()), &status));
    if (U_FAILURE(status) || !breaks) {
        // Without the rules every character stands alone.
        for (std::size_t i = 1; i <= chars.size(); ++i) boundaries.push_back(i);
        return boundaries;
    }
    for (int32_t at = ubrk_next(breaks.get()); at != UBRK_DONE; at = ubrk_next(breaks.get())) {
        const std::size_t index = charOfUnit[static_cast<std::size_t>(at)];
        if (index > boundaries.back()) boundaries.push_back(index);
    }
    if (boundaries.back() != chars.size()) boundaries.push_back(chars.size());
    return boundaries;
}

}  // namespace gdi::text_layout
