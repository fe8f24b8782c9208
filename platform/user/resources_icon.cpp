// Icons from resource pictures: the rows of palette digits turned into an
// icon, LoadIconA, and the built-in application icon.
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/user/resources.h"

namespace user {
namespace {

constexpr std::array<COLORREF, 16> kStandardPalette = {
    RGB(0, 0, 0),     RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128), RGB(128, 0, 128),
    RGB(0, 128, 128), RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0), RGB(255, 255, 0),
    RGB(0, 0, 255),   RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

constexpr BYTE kTransparent = 0xFF;

std::optional<BYTE> PixelOf(char c) {
    if (c >= '0' && c <= '9') return static_cast<BYTE>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<BYTE>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<BYTE>(c - 'a' + 10);
    if (c == '.') return kTransparent;
    return std::nullopt;
}

// The built-in application icon: a small window with a blue title bar.
std::vector<std::string> ApplicationPicture() {
    constexpr int kSize = 32;
    std::vector<std::string> rows(kSize, std::string(kSize, '.'));
    for (int y = 3; y <= 28; ++y) {
        for (int x = 2; x <= 29; ++x) {
            const bool frame = y == 3 || y == 28 || x == 2 || x == 29;
            const bool title = y >= 4 && y <= 8;
            rows[y][x] = frame ? '0' : title ? 'C' : 'F';
        }
    }
    return rows;
}

HICON CreateApplicationIcon() {
    const std::vector<std::string> picture = ApplicationPicture();
    std::vector<const char*> rows;
    for (const std::string& row : picture) rows.push_back(row.c_str());
    return CreateIconFromImage(IconImage{static_cast<int>(rows.size()), rows.data()}, nullptr);
}

}  // namespace

const COLORREF* StandardPalette() { return kStandardPalette.data(); }

HICON CreateIconFromImage(const IconImage& image, const COLORREF* palette) {
    if (image.size <= 0 || !image.rows) return HICON();
    const auto side = static_cast<std::size_t>(image.size);
    std::vector<BYTE> indexes(side * side), transparent(side * side);
    for (std::size_t y = 0; y < side; ++y) {
        const char* row = image.rows[y];
        if (!row || std::strlen(row) != side) return HICON();
        for (std::size_t x = 0; x < side; ++x) {
            const std::optional<BYTE> pixel = PixelOf(row[x]);
            if (!pixel) return HICON();
            const bool clear = *pixel == kTransparent;
            indexes[y * side + x] = clear ? 0 : *pixel;
            transparent[y * side + x] = clear ? 1 : 0;
        }
    }
    return CreateIconFromIndexes(image.size, image.size, indexes.data(), palette ? palette : StandardPalette(),
                                 transparent.data());
}

}  // namespace user

// FIXME: each load makes a new icon handle, where the classic platform hands
// out one shared icon per name; the handle lives until the engine goes.
HICON LoadIconA(HINSTANCE, LPCSTR name) {
    if (IS_INTRESOURCE(name) && name == IDI_APPLICATION) return user::CreateApplicationIcon();
    const user::IconGroup* group = user::FindIconGroup(user::ResourceId(name));
    if (!group) return HICON();
    return user::CreateIconFromImage(group->large, group->palette);
}
