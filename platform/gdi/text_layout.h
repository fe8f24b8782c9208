// DrawTextA's layout: mnemonic prefixes, line breaking, word wrap and the end
// ellipsis, turning a text and its flags into the lines to show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/text_run.h"

namespace gdi {

struct DrawnLine {
    std::string text;
    std::vector<std::size_t> marks;  // Byte offsets of the characters to underline.
    int width = 0;
};

struct LayoutRequest {
    std::string_view text;
    UINT format = 0;
    int width = 0;  // The rectangle's width, for word wrap and the ellipsis.
};

// How DrawTextA lays out each line: tab stops every eight average
// characters with DT_EXPANDTABS, right to left with DT_RTLREADING.
RunLayout LineLayoutFor(FontFace& face, UINT format);

std::vector<DrawnLine> LayOutText(FontFace& face, const LayoutRequest& request);

}  // namespace gdi
