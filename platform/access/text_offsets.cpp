/*
 * Converts between UTF-8 byte offsets and character counts by scanning from the start of the text,
 * so a call takes longer the further its offset lies.
 */
#include "platform/access/text_offsets.h"

#include <algorithm>

#include "platform/base/utf8.h"

namespace accessibility {

int CharactersBefore(std::string_view text, int byteOffset) {
    const auto end = static_cast<std::size_t>(std::clamp(byteOffset, 0, static_cast<int>(text.size())));
    int count = 0;
    // An offset inside a character counts that character too: in "aéb", offset 2 gives 2.
    for (std::size_t i = 0; i < end; ++i) count += utf8::IsLeadByte(static_cast<unsigned char>(text[i])) ? 1 : 0;
    return count;
}

int ByteOffsetOf(std::string_view text, int characters) {
    std::size_t offset = 0;
    for (int i = 0; i < characters && offset < text.size(); ++i) offset = utf8::NextBoundary(text, offset);
    return static_cast<int>(offset);
}

int CharacterCount(std::string_view text) { return CharactersBefore(text, static_cast<int>(text.size())); }

}  // namespace accessibility
