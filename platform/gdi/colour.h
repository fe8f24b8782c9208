// Conversions between COLORREF (0x00BBGGRR) and surface pixels (0x00RRGGBB),
// and the mapping of colours onto monochrome targets.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

namespace gdi {

inline constexpr std::uint32_t kWhitePixel = 0x00FFFFFF;
inline constexpr std::uint32_t kBlackPixel = 0x00000000;
inline constexpr std::uint32_t kPixelMask = 0x00FFFFFF;

constexpr std::uint32_t PixelOf(COLORREF colour) {
    return (std::uint32_t{GetRValue(colour)} << 16) | (std::uint32_t{GetGValue(colour)} << 8) | GetBValue(colour);
}

constexpr COLORREF ColourOf(std::uint32_t pixel) {
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

// A monochrome target keeps black or white: a pixel goes white when it is
// nearer white than black.
constexpr std::uint32_t MonochromePixel(std::uint32_t pixel) {
    const unsigned sum = ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
    return sum >= 3 * 128 ? kWhitePixel : kBlackPixel;
}

}  // namespace gdi
