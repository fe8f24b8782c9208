// Reading BMP files: a file header, an information header of 40 bytes or
// more, an optional colour table and uncompressed rows of 1, 4, 8, 24 or 32
// bits a pixel, bottom-up or top-down. A file is outside input: anything
// malformed is refused, never trusted.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/types.h"

namespace gdi {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top first.
};

// The 3-D colour mapping applied to the colour table at load: (128,128,128)
// becomes `shadow` and (192,192,192) becomes `face`.
struct ColourTableMap {
    COLORREF shadow = 0;
    COLORREF face = 0;
};

std::optional<DecodedImage> DecodeBmp(std::span<const std::uint8_t> file, std::optional<ColourTableMap> map = {});

}  // namespace gdi
