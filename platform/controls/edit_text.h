// Where the edit's caret may stand in its UTF-8 text, and where words begin
// and end: the pure text rules under the edit's model.
#pragma once

#include <cstddef>
#include <string_view>

namespace controls::edit_text {

// A caret stop is a grapheme cluster boundary ("\r\n" is one cluster).
// Each function clamps `offset` to the text first.
std::size_t NextStop(std::string_view text, std::size_t offset);
std::size_t PreviousStop(std::string_view text, std::size_t offset);
// The stop at or before `offset`: where an offset from outside is snapped to.
std::size_t SnapToStop(std::string_view text, std::size_t offset);
// Where Backspace at `offset` erases back to: the cluster before it, or in
// scripts whose clusters are typed a part at a time, its last character.
std::size_t BackspaceStop(std::string_view text, std::size_t offset);

// Ctrl+Right: past the rest of the word (or punctuation run) at `offset`, then
// past the spaces after it. A line break is a word of its own.
std::size_t NextWordStart(std::string_view text, std::size_t offset);
// Ctrl+Left: back over spaces, then to the start of the word before them.
std::size_t PreviousWordStart(std::string_view text, std::size_t offset);

struct Span {
    std::size_t start = 0;
    std::size_t end = 0;
    friend constexpr bool operator==(const Span&, const Span&) = default;
};
// The run of one kind (word, punctuation, spaces, a line break) that holds
// the character at `offset` (the one before it at the end of the text): what
// a double-click selects.
Span WordAt(std::string_view text, std::size_t offset);

}  // namespace controls::edit_text
