// Where a caret may stand in UTF-8 text and what Backspace takes: grapheme
// cluster boundaries (a letter with its marks, "\r\n", an emoji with its
// modifiers and joiners is one step), found from a stretch of text around
// the offset so that a step costs the same in a text of any length.
#pragma once

#include <cstddef>
#include <string_view>

#pragma GCC visibility push(default)

namespace gdi {

// The cluster boundary after / before `offset` (clamped to the text).
std::size_t NextClusterStop(std::string_view text, std::size_t offset);
std::size_t PreviousClusterStop(std::string_view text, std::size_t offset);
// The boundary at or before `offset`: where an offset from outside is snapped to.
std::size_t ClusterStopAtOrBefore(std::string_view text, std::size_t offset);
// Where Backspace at `offset` erases back to. As the desktop's toolkits do,
// a cluster built on a Latin, Greek or Cyrillic letter, or on a symbol or
// emoji, goes whole; in the other scripts (Indic, Thai, Arabic with its
// vowel marks...) one character goes, so a typed vowel sign is taken back alone.
std::size_t BackspaceStop(std::string_view text, std::size_t offset);

}  // namespace gdi

#pragma GCC visibility pop
