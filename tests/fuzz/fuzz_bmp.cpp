// The BMP reader behind LoadImageA, given any bytes: it refuses what is
// malformed and never reads outside the file or writes outside the image.
#include <cstdint>
#include <span>

#include "platform/gdi/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const auto plain = gdi::DecodeBmp(file);
    const auto mapped = gdi::DecodeBmp(file, gdi::ColourTableMap{RGB(1, 2, 3), RGB(4, 5, 6)});
    if (plain.has_value() != mapped.has_value()) __builtin_trap();
    if (plain) {
        const auto pixels = static_cast<std::size_t>(plain->width) * static_cast<std::size_t>(plain->height);
        if (plain->width <= 0 || plain->height <= 0 || plain->pixels.size() != pixels) __builtin_trap();
    }
    return 0;
}
