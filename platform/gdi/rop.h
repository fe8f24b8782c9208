// Ternary raster operations: any of the 256 combinations of pattern, source
// and destination, applied pixel by pixel over a clipped area.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/canvas.h"

namespace gdi {

// Source pixels laid over a rectangle of the target; a pixel with
// kNoSourcePixel set has no source (it lay outside the source surface) and
// leaves the target alone.
struct SourceBlock {
    RECT bounds;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y - bounds.top) * (bounds.right - bounds.left) + (x - bounds.left)];
    }
};
inline constexpr std::uint32_t kNoSourcePixel = 0xFF000000;

// The raster operation's index (bits 16..23 of a ROP code): bit (P<<2 | S<<1 | D)
// of it gives the result for those input bits.
constexpr unsigned RopIndex(DWORD rop) { return (rop >> 16) & 0xFF; }
constexpr bool RopUsesSource(unsigned index) { return ((index >> 2) & 0x33) != (index & 0x33); }
constexpr bool RopUsesPattern(unsigned index) { return ((index >> 4) & 0x0F) != (index & 0x0F); }

std::uint32_t EvaluateRop(unsigned index, std::uint32_t pattern, std::uint32_t source, std::uint32_t destination);

// Applies the operation over `area` (target coordinates, already clipped).
// `pattern` and `source` may be null when the operation does not use them.
void ApplyRop(const Canvas& canvas, const Region& area, unsigned index, const PaintSource* pattern,
              const SourceBlock* source);

}  // namespace gdi
