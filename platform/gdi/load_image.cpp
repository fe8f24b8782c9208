// LoadImageA: bitmaps from BMP files, with the 3-D colour mapping on request.
#include <fstream>
#include <iterator>

#include "platform/gdi/bmp_reader.h"
#include "platform/gdi/engine_state.h"

namespace {

inline constexpr std::streamoff kMaxFileBytes = 256LL << 20;

std::optional<std::vector<std::uint8_t>> ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // The stream was opened at its end, so the position is the file's size; reading must first go
    // back to 0.
    const std::streamoff size = file.tellg();
    if (size < 0 || size > kMaxFileBytes) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// The picture at the size asked for (nearest pixel); 0 keeps the image's own.
std::unique_ptr<gdi::Surface> SurfaceOf(const gdi::DecodedImage& image, int width, int height) {
    width = width > 0 ? width : image.width;
    height = height > 0 ? height : image.height;
    auto surface = gdi::Surface::Make(width, height);
    if (!surface) return nullptr;
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>(static_cast<long long>(y) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * image.width / width);
            surface->Pixels()[static_cast<std::size_t>(y) * width + x] =
                image.pixels[static_cast<std::size_t>(sy) * image.width + sx];
        }
    }
    return surface;
}

}  // namespace

// FIXME: only bitmaps from files load; icons and resource names answer null.
HGDIOBJ LoadImageA(HINSTANCE, LPCSTR name, UINT type, int width, int height, UINT flags) {
    if (!name || type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE)) return nullptr;
    if (width < 0 || height < 0 || !gdi::Surface::FitsLimit(width, height)) return nullptr;
    const auto bytes = ReadFile(name);
    if (!bytes) return nullptr;
    std::optional<gdi::ColourTableMap> map;
    if (flags & LR_LOADMAP3DCOLORS) map = gdi::ColourTableMap{GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DFACE)};
    const auto image = gdi::DecodeBmp(*bytes, map);
    if (!image) return nullptr;
    auto surface = SurfaceOf(*image, width, height);
    return surface ? gdi::AddBitmap(std::move(surface), false) : nullptr;
}
