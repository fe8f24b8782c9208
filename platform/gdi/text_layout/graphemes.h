// Grapheme clusters (what a reader takes for one character: a letter with
// its marks, an Indic syllable's parts, an emoji with its modifiers and
// joiners), by the Unicode rules as ICU implements them.
#pragma once

#include <string>
#include <vector>

namespace gdi::text_layout {

// The character indexes where clusters start, then the count at the end
// (so {0} for no text).
std::vector<std::size_t> GraphemeBoundaries(const std::u32string& chars);

}  // namespace gdi::text_layout
