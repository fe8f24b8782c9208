/*
 * Decodes UTF-8 into characters paired with their starting byte offsets, and finds the character
 * at a byte offset by binary search over them.
 */
#include "platform/gdi/text_layout/decoded_text.h"

#include <algorithm>

#include "platform/base/utf8.h"

namespace gdi::text_layout {

std::size_t DecodedText::IndexOf(std::size_t offset) const {
    // With offsets 0, 1, 3, byte 2 lies inside the second character and gives 1.
    const auto after = std::upper_bound(offsets.begin(), offsets.end(), offset);
    return after == offsets.begin() ? 0 : static_cast<std::size_t>(after - offsets.begin()) - 1;
}

DecodedText Decode(std::string_view text) {
    DecodedText decoded;
    decoded.chars.reserve(text.size());
    decoded.offsets.reserve(text.size() + 1);
    for (std::size_t offset = 0; offset < text.size();) {
        decoded.offsets.push_back(offset);
        decoded.chars.push_back(utf8::Decode(text, offset));
    }
    decoded.offsets.push_back(text.size());
    return decoded;
}

}  // namespace gdi::text_layout
