// UTF-8 helpers: the platform's 8-bit text is UTF-8, and nothing that cuts,
// moves through or measures text may land inside a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#pragma GCC visibility push(default)

namespace utf8 {

// True for a byte that starts a character (not a continuation byte).
constexpr bool IsLeadByte(unsigned char byte) { return (byte & 0xC0) != 0x80; }

// The offset of the character boundary after / before `offset` (clamped to the text).
std::size_t NextBoundary(std::string_view text, std::size_t offset);
std::size_t PreviousBoundary(std::string_view text, std::size_t offset);
// The boundary at or before `offset`: where a cut at `offset` may safely go.
std::size_t FloorBoundary(std::string_view text, std::size_t offset);

// Decodes the character at `offset` and moves `offset` past it. Malformed
// input (a stray or missing continuation byte, an overlong form, a surrogate,
// a value above U+10FFFF) yields U+FFFD and advances one byte; so does an
// offset at or past the end.
char32_t Decode(std::string_view text, std::size_t& offset);
// Appends the character's UTF-8 form; a value UTF-8 cannot carry appends U+FFFD.
void Append(std::string& out, char32_t codePoint);

// The text with every malformed byte (as Decode finds them) replaced by
// U+FFFD: valid UTF-8 whatever came in; valid text comes back unchanged.
std::string Sanitised(std::string_view text);
// Latin-1 (ISO 8859-1) text, one character a byte, as UTF-8.
std::string FromLatin1(std::string_view text);

// Copies text into a zero-terminated buffer of `capacity` bytes without
// splitting a character; returns the bytes copied (not counting the zero).
std::size_t CopyTruncated(std::string_view text, char* buffer, std::size_t capacity);

}  // namespace utf8

#pragma GCC visibility pop
