#include "platform/gdi/text_layout/caret_stops.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <vector>

#include "platform/base/utf8.h"
#include "platform/gdi/text_layout/decoded_text.h"
#include "platform/gdi/text_layout/graphemes.h"

namespace gdi {

namespace {

// How far either way a stretch reaches for a point where a cluster surely
// breaks; a cluster longer than this (none that writing makes) is cut.
inline constexpr std::size_t kReach = 256;

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// Whether a cluster surely breaks before byte `at`: at the ends, after a
// line feed, and before an ASCII character (no rule joins one to what goes
// before it) unless it is the LF of "\r\n" or follows a prepended mark.
bool BreaksBefore(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return true;
    if (text[at - 1] == '\n') return true;
    if (!IsAscii(text[at])) return false;
    if (text[at] == '\n' && text[at - 1] == '\r') return false;
    if (IsAscii(text[at - 1])) return true;
    std::size_t start = utf8::PreviousBoundary(text, at);
    const char32_t before = utf8::Decode(text, start);
    return u_getIntPropertyValue(static_cast<UChar32>(before), UCHAR_GRAPHEME_CLUSTER_BREAK) != U_GCB_PREPEND;
}

// The cluster boundaries (byte offsets, lead bytes only) of a stretch
// around `offset` that starts and ends where clusters surely break.
std::vector<std::size_t> BoundariesAround(std::string_view text, std::size_t offset) {
    std::size_t from = utf8::FloorBoundary(text, offset);
    const std::size_t floor = from > kReach ? from - kReach : 0;
    while (from > floor && !BreaksBefore(text, from)) from = utf8::PreviousBoundary(text, from);
    // One character more, so that a boundary just before `offset` is seen.
    std::size_t to = std::min(text.size(), utf8::NextBoundary(text, offset));
    const std::size_t ceiling = std::min(text.size(), to + kReach);
    while (to < ceiling && !BreaksBefore(text, to)) to = utf8::NextBoundary(text, to);
    const std::string_view stretch = text.substr(from, to - from);
    const text_layout::DecodedText decoded = text_layout::Decode(stretch);
    std::vector<std::size_t> boundaries;
    for (std::size_t index : text_layout::GraphemeBoundaries(decoded.chars)) {
        const std::size_t at = decoded.offsets[index];
        if (at == stretch.size() || utf8::IsLeadByte(static_cast<unsigned char>(stretch[at]))) {
            boundaries.push_back(from + at);
        }
    }
    return boundaries;
}

}  // namespace

std::size_t NextClusterStop(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    const std::vector<std::size_t> boundaries = BoundariesAround(text, offset);
    const auto after = std::upper_bound(boundaries.begin(), boundaries.end(), offset);
    return after == boundaries.end() ? text.size() : *after;
}

std::size_t PreviousClusterStop(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    if (offset == 0) return 0;
    const std::vector<std::size_t> boundaries = BoundariesAround(text, offset - 1);
    const auto before = std::lower_bound(boundaries.begin(), boundaries.end(), offset);
    return before == boundaries.begin() ? 0 : *std::prev(before);
}

std::size_t ClusterStopAtOrBefore(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    if (offset == text.size() || offset == 0) return offset;
    const std::vector<std::size_t> boundaries = BoundariesAround(text, offset);
    const auto after = std::upper_bound(boundaries.begin(), boundaries.end(), offset);
    return after == boundaries.begin() ? 0 : *std::prev(after);
}

std::size_t BackspaceStop(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::size_t start = PreviousClusterStop(text, offset);
    std::size_t at = start;
    const char32_t base = utf8::Decode(text, at);
    if (at >= offset) return start;  // One character: it goes.
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(base), &status);
    const bool whole = U_FAILURE(status) || script == USCRIPT_LATIN || script == USCRIPT_GREEK ||
                       script == USCRIPT_CYRILLIC || script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
    return whole ? start : utf8::PreviousBoundary(text, offset);
}

}  // namespace gdi
