// Colours as pixel values of X visuals: fields of any width, colour maps.
#include "platform/host/sdl/x11_colours.h"

#include <limits>

namespace host::sdl {
namespace {

int Channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

// At most 3 * 255 * 255 = 195075, so the sum fits an int and stays below the starting distance in
// Nearest.
int DistanceSquared(std::uint32_t a, std::uint32_t b) {
    int total = 0;
    for (int shift : {16, 8, 0}) {
        const int d = Channel(a, shift) - Channel(b, shift);
        total += d * d;
    }
    return total;
}

}  // namespace

// Counts the zeros below the mask's run of ones, then the ones: 0x3FF00000 gives shift 20 and 10
// bits. A zero mask returns early because the first loop would never end on it; its width of 0
// makes PixelOf add nothing.
ColourField FieldOfMask(unsigned long mask) {
    ColourField field;
    if (mask == 0) return field;
    while (!(mask & 1)) {
        mask >>= 1;
        ++field.shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++field.bits;
    }
    return field;
}

FieldColours::FieldColours(unsigned long redMask, unsigned long greenMask, unsigned long blueMask)
    : m_red(FieldOfMask(redMask)), m_green(FieldOfMask(greenMask)), m_blue(FieldOfMask(blueMask)) {}

unsigned long FieldColours::PixelOf(std::uint32_t rgb) const {
    const auto fitted = [](int channel, const ColourField& field) {
        const auto value = static_cast<unsigned long>(channel);
        if (field.bits <= 8) return (value >> (8 - field.bits)) << field.shift;
        unsigned long repeated = 0;
        int filled = 0;
        // Whole bytes are repeated until the field is covered, then the surplus low bits go: for
        // 10 bits, 0xAB becomes 0xABAB with 16 filled, and shifting by 6 leaves 0x2AE.
        for (; filled < field.bits; filled += 8) repeated = (repeated << 8) | value;
        return (repeated >> (filled - field.bits)) << field.shift;
    };
    return fitted(Channel(rgb, 16), m_red) | fitted(Channel(rgb, 8), m_green) | fitted(Channel(rgb, 0), m_blue);
}

unsigned long PaletteColours::PixelOf(std::uint32_t rgb) {
    // The unused top byte must not make two keys of one colour.
    rgb &= 0xFFFFFF;
    if (auto known = m_known.find(rgb); known != m_known.end()) return known->second;
    std::optional<Entry> entry;
    if (!m_full) entry = m_allocate(rgb);
    // One refusal ends all further requests; new colours then go to Nearest, and that answer is
    // remembered too.
    if (!entry) m_full = true;
    const unsigned long pixel = entry ? entry->pixel : Nearest(rgb);
    if (entry) m_entries.push_back(*entry);
    m_known.emplace(rgb, pixel);
    return pixel;
}

// On a tie the entry given out first wins. With no entries at all the answer is pixel 0.
unsigned long PaletteColours::Nearest(std::uint32_t rgb) const {
    unsigned long best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (const Entry& entry : m_entries) {
        const int distance = DistanceSquared(entry.rgb, rgb);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entry.pixel;
        }
    }
    return best;
}

}  // namespace host::sdl
