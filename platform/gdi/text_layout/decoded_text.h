// A line of UTF-8 text as code points, each with the byte offset it starts
// at, so that the bidirectional algorithm, the cluster rules and the shaper
// work on characters and every answer goes back as byte offsets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gdi::text_layout {

struct DecodedText {
    std::u32string chars;  // Malformed bytes each stand as U+FFFD.
    // The byte offset of each character, and the text's size at the end.
    std::vector<std::size_t> offsets;

    std::size_t Count() const { return chars.size(); }
    // The index of the character that holds byte `offset` (Count() at the end).
    std::size_t IndexOf(std::size_t offset) const;
};

DecodedText Decode(std::string_view text);

}  // namespace gdi::text_layout
