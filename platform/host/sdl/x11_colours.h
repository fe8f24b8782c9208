// The SDL host under X: the platform's 0x00RRGGBB colours as pixel values of
// an X visual that SDL cannot show a framebuffer on (a deep-colour visual of
// 30 bits, a palette visual of 8). Pure arithmetic, no display needed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace host::sdl {

// One colour field of a pixel value: its lowest bit and its width.
struct ColourField {
    int shift = 0;
    int bits = 0;
};
ColourField FieldOfMask(unsigned long mask);

// A visual with red, green and blue fields of any width (TrueColor).
class FieldColours {
public:
    FieldColours(unsigned long redMask, unsigned long greenMask, unsigned long blueMask);
    // Each 8-bit channel widened to its field by repeating its bits (so a
    // 10-bit field gives every 8-bit value back exactly, whether it is read
    // by shifting or by scaling) or narrowed by dropping its low bits.
    unsigned long PixelOf(std::uint32_t rgb) const;

private:
    ColourField m_red, m_green, m_blue;
};

// A visual whose pixels index a colour map (PseudoColor, StaticColor,
// GrayScale, StaticGray). Each colour gets the map's entry for it, asked for
// once; when the map has no entry left, the nearest colour already given.
class PaletteColours {
public:
    struct Entry {
        unsigned long pixel = 0;
        std::uint32_t rgb = 0;  // The colour the map really holds there.
    };
    // Asks the display for the map's entry closest to a colour; nothing
    // when the map is full.
    using Allocate = std::function<std::optional<Entry>(std::uint32_t rgb)>;

    explicit PaletteColours(Allocate allocate) : m_allocate(std::move(allocate)) {}
    unsigned long PixelOf(std::uint32_t rgb);
    // The entries given out, for freeing them.
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    unsigned long Nearest(std::uint32_t rgb) const;

    Allocate m_allocate;
    bool m_full = false;
    std::unordered_map<std::uint32_t, unsigned long> m_known;
    std::vector<Entry> m_entries;
};

}  // namespace host::sdl
