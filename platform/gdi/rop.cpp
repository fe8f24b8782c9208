// The raster-operation loop shared by PatBlt and the blits.
#include "platform/gdi/rop.h"

#include "platform/gdi/colour.h"

namespace gdi {

// Each set bit of the index adds one AND term over whole words, so all bits of a pixel are worked
// out at once. For 0xCC, bits 2, 3, 6 and 7 are set; their terms cover every mix of P and D with S
// set, and together give the source.
std::uint32_t EvaluateRop(unsigned index, std::uint32_t pattern, std::uint32_t source, std::uint32_t destination) {
    std::uint32_t result = 0;
    for (unsigned bits = 0; bits < 8; ++bits) {
        if (!((index >> bits) & 1)) continue;
        const std::uint32_t p = (bits & 4) ? pattern : ~pattern;
        const std::uint32_t s = (bits & 2) ? source : ~source;
        const std::uint32_t d = (bits & 1) ? destination : ~destination;
        result |= p & s & d;
    }
    return result & kPixelMask;
}

void ApplyRop(const Canvas& canvas, const Region& area, unsigned index, const PaintSource* pattern,
              const SourceBlock* source) {
    // A hollow pattern counts as none: operations that need one draw nothing, the others go on.
    if (pattern && pattern->hollow) pattern = nullptr;
    if ((RopUsesPattern(index) && !pattern) || (RopUsesSource(index) && !source)) return;
    Surface& target = canvas.Target();
    const bool copy = index == RopIndex(SRCCOPY);
    for (const RECT& rect : area.Rects()) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            std::uint32_t* row = target.Pixels() + static_cast<std::ptrdiff_t>(y) * target.Stride();
            for (int x = rect.left; x < rect.right; ++x) {
                const std::uint32_t s = source ? source->At(x, y) : 0;
                // Tested before the copy shortcut, so SRCCOPY also leaves such pixels alone.
                if (s & kNoSourcePixel) continue;
                if (copy) {
                    row[x] = s;
                    continue;
                }
                row[x] = EvaluateRop(index, pattern ? pattern->At(x, y) : 0, s, row[x]);
            }
        }
    }
    // Reports the whole area, skipped pixels included.
    canvas.Touch(area);
}

}  // namespace gdi
