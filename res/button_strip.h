// The caption toolbar's button strip: one 16-colour picture of 88 x 20
// pixels, four cells of 22 x 20 (New, Delete, Move Up, Move Down), carried as
// the 998 bytes of a BMP file. The bytes are made at compile time from the
// picture's rows below, so the picture stays readable here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace button_strip {

inline constexpr int kWidth = 88;
inline constexpr int kHeight = 20;
inline constexpr int kCellWidth = 22;
inline constexpr std::size_t kFileBytes = 998;
inline constexpr std::size_t kPixelOffset = 118;  // The headers (14 + 40) and 16 colours of 4 bytes.

// The standard 16 colours as (red, green, blue); the load maps 7 and 8 to the
// current 3-D shadow and face colours.
inline constexpr std::uint8_t kColours[16][3] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {128, 128, 128}, {192, 192, 192}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// Rows 4 to 15, one string per cell: '.' for colour 8 (the face), otherwise
// the colour as a hexadecimal digit. Rows 0 to 3 and 16 to 19 are face only.
inline constexpr int kFirstDrawnRow = 4;
inline constexpr const char* kDrawnRows[12][4] = {
    // New                      Delete                    Move Up                   Move Down
    {"...7..7F.7B...........", "...11F........11F.....", "..........0...........", "...........000........"},
    {"....7.7B7B0.0.0.......", "...1111F.....11F......", ".........000..........", "..........000........."},
    {"....B7BF7777...0......", "....1111F...11F.......", "........00000.........", ".........000.........."},
    {"...777.BB.............", "......111F.1F.........", ".......0000000........", ".........000.........."},
    {"....B.7.B7.....0......", ".......11111F.........", "......000000000.......", ".........000.........."},
    {"...70.7B..............", "........111F..........", ".....00000000000......", ".........000.........."},
    {"......7........0......", ".......11111F.........", ".........000..........", ".....00000000000......"},
    {"....0.................", "......111F.11F........", ".........000..........", "......000000000......."},
    {"...............0......", ".....111F...11F.......", ".........000..........", ".......0000000........"},
    {"....0.................", "....111F.....1F.......", ".........000..........", "........00000........."},
    {"...............0......", "....111F......1F......", "........000...........", ".........000.........."},
    {"....0.0.0.0.0.0.......", ".....1F........1F.....", ".......000............", "..........0..........."},
};

// The colour of the picture at (x, y), rows from the top.
constexpr std::uint8_t ColourAt(int x, int y) {
    const int drawn = y - kFirstDrawnRow;
    if (drawn < 0 || drawn >= 12) return 8;
    const char c = kDrawnRows[drawn][x / kCellWidth][x % kCellWidth];
    if (c == '.') return 8;
    return static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10);
}

namespace detail {

constexpr void Put16(std::array<std::uint8_t, kFileBytes>& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr void Put32(std::array<std::uint8_t, kFileBytes>& bytes, std::size_t at, std::uint32_t value) {
    Put16(bytes, at, value);
    Put16(bytes, at + 2, value >> 16);
}

constexpr std::array<std::uint8_t, kFileBytes> MakeFile() {
    std::array<std::uint8_t, kFileBytes> bytes{};
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, kFileBytes);
    Put32(bytes, 10, kPixelOffset);
    Put32(bytes, 14, 40);  // The information header.
    Put32(bytes, 18, kWidth);
    Put32(bytes, 22, kHeight);  // Positive: rows stored bottom-up.
    Put16(bytes, 26, 1);        // Planes.
    Put16(bytes, 28, 4);        // Bits a pixel.
    Put32(bytes, 34, kFileBytes - kPixelOffset);
    Put32(bytes, 38, 3780);  // 96 pixels an inch, as pixels a metre.
    Put32(bytes, 42, 3780);
    for (std::size_t i = 0; i < 16; ++i) {  // Blue, green, red, 0.
        bytes[54 + 4 * i] = kColours[i][2];
        bytes[54 + 4 * i + 1] = kColours[i][1];
        bytes[54 + 4 * i + 2] = kColours[i][0];
    }
    constexpr std::size_t kRowBytes = kWidth / 2;  // 44, a multiple of 4: no fill bytes.
    for (int y = 0; y < kHeight; ++y) {
        const std::size_t row = kPixelOffset + static_cast<std::size_t>(kHeight - 1 - y) * kRowBytes;
        for (int x = 0; x < kWidth; x += 2) {
            bytes[row + static_cast<std::size_t>(x / 2)] =
                static_cast<std::uint8_t>((ColourAt(x, y) << 4) | ColourAt(x + 1, y));
        }
    }
    return bytes;
}

}  // namespace detail

// The strip's file, byte for byte.
inline constexpr std::array<std::uint8_t, kFileBytes> kFile = detail::MakeFile();

}  // namespace button_strip
