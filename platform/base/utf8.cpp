// UTF-8 boundaries, decoding and safe truncation.
#include "platform/base/utf8.h"

#include <algorithm>
#include <cstring>

namespace utf8 {

// Moves between character boundaries in UTF-8 text and converts between bytes and code points. The
// boundary functions only ask whether a byte is a continuation byte, so they do not validate;
// Decode does the checking and Append the encoding. Sanitised feeds one into the other, which
// turns a byte Decode rejects into U+FFFD, and CopyTruncated lets FloorBoundary choose where it
// cuts.
std::size_t NextBoundary(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    ++offset;
    while (offset < text.size() && !IsLeadByte(static_cast<unsigned char>(text[offset]))) ++offset;
    return offset;
}

std::size_t PreviousBoundary(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    if (offset == 0) return 0;
    --offset;
    while (offset > 0 && !IsLeadByte(static_cast<unsigned char>(text[offset]))) --offset;
    return offset;
}

// An offset equal to the size is already a boundary and stays, which also keeps the index in
// range. In the bytes E2 82 AC, offset 2 goes back to 0.
std::size_t FloorBoundary(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    while (offset > 0 && offset < text.size() && !IsLeadByte(static_cast<unsigned char>(text[offset]))) --offset;
    return offset;
}

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// A value that UTF-8 may carry: no surrogate, nothing above U+10FFFF.
constexpr bool IsScalarValue(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

}  // namespace

char32_t Decode(std::string_view text, std::size_t& offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (offset >= text.size()) {
        // The offset grows even past the end, so a loop should test it with < rather than for
        // equality.
        ++offset;
        return kReplacement;
    }
    const unsigned char lead = byte(offset);
    // The high bits of the lead byte give the length; 0 marks a byte that cannot lead, such as a
    // continuation byte.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || offset + length > text.size()) {
        ++offset;
        return kReplacement;
    }
    // The mask drops the length bits: E2 leaves 2, then 82 makes 0x82 and AC makes 0x20AC.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(offset + i) & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence can start a character
            // itself.
            ++offset;
            return kReplacement;
        }
        value = (value << 6) | (byte(offset + i) & 0x3F);
    }
    // The shortest form only: an overlong one would let a byte sequence
    // stand for a character it does not spell.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80, for example, decodes to 0, below the 0x80 that two bytes must reach.
    if (value < kSmallest[length] || !IsScalarValue(value)) {
        ++offset;
        return kReplacement;
    }
    offset += length;
    return value;
}

void Append(std::string& out, char32_t cp) {
    if (!IsScalarValue(cp)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Runs of ASCII, valid whatever surrounds them, are copied whole.
std::string Sanitised(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        while (offset < text.size() && static_cast<unsigned char>(text[offset]) < 0x80) ++offset;
        out.append(text, start, offset - start);
        if (offset < text.size()) Append(out, Decode(text, offset));
    }
    return out;
}

std::string FromLatin1(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Without the cast, a byte above 0x7F would be negative where char is signed and end up as
    // U+FFFD.
    for (const char byte : text) Append(out, static_cast<unsigned char>(byte));
    return out;
}

std::size_t CopyTruncated(std::string_view text, char* buffer, std::size_t capacity) {
    if (!buffer || capacity == 0) return 0;
    // One byte is kept for the zero. With "a" followed by E2 82 AC and a capacity of 4, the cut at
    // 3 falls back to 1.
    const std::size_t length = FloorBoundary(text, std::min(text.size(), capacity - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return length;
}

}  // namespace utf8
