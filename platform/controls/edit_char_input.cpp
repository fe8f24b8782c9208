// Assembling UTF-8 characters from WM_CHAR codes.
#include "platform/controls/edit_char_input.h"

#include <utility>

#include "platform/base/utf8.h"

namespace controls {
namespace {

// The bytes of a packed code, first byte lowest, when they are exactly one
// well-formed UTF-8 character.
std::optional<std::string> Unpack(WPARAM code) {
    std::string bytes;
    // A packed code has no length of its own, so the loop ends once only zero bits remain: 0xA9C3
    // gives the bytes C3 A9, the character U+00E9.
    for (WPARAM rest = code; rest != 0; rest >>= 8) bytes += static_cast<char>(rest & 0xFF);
    const int length = Utf8SequenceLength(static_cast<unsigned char>(bytes[0]));
    // The lead byte's length must match the byte count exactly, so a short or overlong run is left
    // for Feed to try as a code point.
    if (length < 2 || length != static_cast<int>(bytes.size())) return std::nullopt;
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        if (utf8::IsLeadByte(static_cast<unsigned char>(bytes[i]))) return std::nullopt;
    }
    return bytes;
}

}  // namespace

int Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

std::optional<std::string> CharAssembler::Feed(WPARAM code) {
    if (code <= 0xFF) return FeedByte(static_cast<unsigned char>(code));
    m_pending.clear();
    // The packed reading comes first and wins where both would fit. 0x20AC unpacks to AC 20, which
    // no lead byte starts, so it goes on as code point U+20AC.
    if (auto packed = Unpack(code)) return packed;
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    std::string character;
    utf8::Append(character, static_cast<char32_t>(code));
    return character;
}

std::optional<std::string> CharAssembler::FeedByte(unsigned char byte) {
    if (utf8::IsLeadByte(byte)) {
        m_pending.assign(1, static_cast<char>(byte));
        if (Utf8SequenceLength(byte) == 0) m_pending.clear();
    } else if (!m_pending.empty()) {
        // Only a started character takes continuation bytes; a stray one leaves nothing held and
        // yields no character.
        m_pending += static_cast<char>(byte);
    }
    if (m_pending.empty()) return std::nullopt;
    if (static_cast<int>(m_pending.size()) < Utf8SequenceLength(static_cast<unsigned char>(m_pending[0]))) {
        return std::nullopt;
    }
    // The exchange empties the held bytes while returning them, so the next byte starts afresh.
    return std::exchange(m_pending, {});
}

}  // namespace controls
