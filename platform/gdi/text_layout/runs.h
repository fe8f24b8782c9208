// Splitting a line into the runs the shaper takes: characters of one
// embedding level, one script and one face. The face is chosen per
// grapheme cluster (the line's face when it has the cluster's first
// character, else the fallback's), so a cluster is never split between faces.
#pragma once

#include <cstdint>
#include <vector>

#include <hb.h>

#include "platform/gdi/font_face.h"
#include "platform/gdi/text_layout/decoded_text.h"

namespace gdi::text_layout {

struct ShapingRun {
    std::size_t start = 0;  // Character indexes.
    std::size_t end = 0;
    std::uint8_t level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    FontFace* face = nullptr;
};

std::vector<ShapingRun> SplitRuns(FontFace& face, const DecodedText& text, const std::vector<std::size_t>& graphemes,
                                  const std::vector<std::uint8_t>& levels);

}  // namespace gdi::text_layout
