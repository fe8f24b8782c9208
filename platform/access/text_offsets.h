// AT-SPI counts text in characters; the controls count UTF-8 bytes.
#pragma once

#include <string_view>

namespace accessibility {

int CharactersBefore(std::string_view text, int byteOffset);
// The byte offset of character `characters`; past the end: the end.
int ByteOffsetOf(std::string_view text, int characters);
int CharacterCount(std::string_view text);

}  // namespace accessibility
