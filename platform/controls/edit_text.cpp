// Caret stops and word boundaries in the edit's UTF-8 text.
#include "platform/controls/edit_text.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/gdi/text_layout/caret_stops.h"

namespace controls::edit_text {
namespace {

// Word movement sorts characters into four kinds and steps over runs of one kind, a caret stop at
// a time. Offsets are snapped to a stop first, so each decode starts at a cluster's first byte and
// the cluster takes the kind of its first character. The stop functions hand over to the text
// layout's cluster rules, so carets and words agree on boundaries. Nothing is kept between calls.
enum class Kind { Word, Punctuation, Space, Break };

bool IsAsciiPunctuation(char32_t c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

// Whatever is not listed counts as Word, digits and non-Latin letters included. The underscore
// lies between '[' and '`', so "foo_bar" is three runs.
Kind KindOf(char32_t c) {
    if (c == '\r' || c == '\n') return Kind::Break;
    if (c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200A)) return Kind::Space;
    if (IsAsciiPunctuation(c) || (c >= 0x2010 && c <= 0x2027) || (c >= 0x3001 && c <= 0x3003)) {
        return Kind::Punctuation;
    }
    return Kind::Word;
}

// The kind of the character that starts at `offset` (< text size).
Kind KindAt(std::string_view text, std::size_t offset) {
    std::size_t at = offset;
    return KindOf(utf8::Decode(text, at));
}

Kind KindBefore(std::string_view text, std::size_t offset) { return KindAt(text, PreviousStop(text, offset)); }

}  // namespace

std::size_t NextStop(std::string_view text, std::size_t offset) { return gdi::NextClusterStop(text, offset); }

std::size_t PreviousStop(std::string_view text, std::size_t offset) { return gdi::PreviousClusterStop(text, offset); }

std::size_t SnapToStop(std::string_view text, std::size_t offset) { return gdi::ClusterStopAtOrBefore(text, offset); }

std::size_t BackspaceStop(std::string_view text, std::size_t offset) { return gdi::BackspaceStop(text, offset); }

std::size_t NextWordStart(std::string_view text, std::size_t offset) {
    offset = SnapToStop(text, offset);
    if (offset >= text.size()) return text.size();
    const Kind kind = KindAt(text, offset);
    // Only the break itself is passed: in "\n  a", offset 0 leads to 1, before the spaces.
    if (kind == Kind::Break) return NextStop(text, offset);
    // From a space only the second loop runs. In "ab, cd", 0 leads to 2 and 2 leads to 4.
    if (kind != Kind::Space) {
        while (offset < text.size() && KindAt(text, offset) == kind) offset = NextStop(text, offset);
    }
    while (offset < text.size() && KindAt(text, offset) == Kind::Space) offset = NextStop(text, offset);
    return offset;
}

std::size_t PreviousWordStart(std::string_view text, std::size_t offset) {
    offset = SnapToStop(text, offset);
    while (offset > 0 && KindBefore(text, offset) == Kind::Space) offset = PreviousStop(text, offset);
    if (offset == 0) return 0;
    const Kind kind = KindBefore(text, offset);
    // Spaces after a break are already passed here: in "a\n  b", offset 4 leads to 1.
    if (kind == Kind::Break) return PreviousStop(text, offset);
    while (offset > 0 && KindBefore(text, offset) == kind) offset = PreviousStop(text, offset);
    return offset;
}

Span WordAt(std::string_view text, std::size_t offset) {
    offset = SnapToStop(text, offset);
    if (text.empty()) return {};
    // Decoding needs a character at the offset, so the end of the text takes the last one.
    if (offset == text.size()) offset = PreviousStop(text, offset);
    const Kind kind = KindAt(text, offset);
    if (kind == Kind::Break) return {offset, NextStop(text, offset)};
    Span span{offset, offset};
    while (span.start > 0 && KindBefore(text, span.start) == kind) span.start = PreviousStop(text, span.start);
    while (span.end < text.size() && KindAt(text, span.end) == kind) span.end = NextStop(text, span.end);
    return span;
}

}  // namespace controls::edit_text
