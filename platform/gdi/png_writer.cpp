// Writing a surface, or an area of it, as an RGB PNG through libpng.
#include <png.h>

#include <vector>

#include "platform/gdi/engine.h"

namespace gdi {

// Saves a surface as a PNG file; the whole-surface form passes its full bounds to the area form,
// which clips the area, unpacks the pixels into RGB bytes and has libpng write them in one call.
bool WritePng(const Surface& surface, const char* path) {
    return WritePng(surface, RECT{0, 0, surface.Width(), surface.Height()}, path);
}

bool WritePng(const Surface& surface, const RECT& area, const char* path) {
    RECT clipped;
    const RECT bounds{0, 0, surface.Width(), surface.Height()};
    // Clipping keeps the pixel reads inside the surface; an area wholly outside it fails here,
    // before a file is made.
    if (!path || !IntersectRect(&clipped, &area, &bounds)) return false;
    const int width = clipped.right - clipped.left;
    const int height = clipped.bottom - clipped.top;
    std::vector<png_byte> rgb(static_cast<std::size_t>(width) * height * 3);
    std::size_t at = 0;
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        for (int x = clipped.left; x < clipped.right; ++x) {
            const std::uint32_t pixel = surface.PixelAt(x, y);
            // A pixel is 0x00RRGGBB and the cast keeps the low byte: 0x00123456 gives 0x12, 0x34,
            // 0x56.
            rgb[at++] = static_cast<png_byte>(pixel >> 16);
            rgb[at++] = static_cast<png_byte>(pixel >> 8);
            rgb[at++] = static_cast<png_byte>(pixel);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // Rows are packed without padding, so the row stride is width * 3.
    const bool written = png_image_write_to_file(&image, path, 0, rgb.data(), width * 3, nullptr) != 0;
    png_image_free(&image);
    return written;
}

}  // namespace gdi
