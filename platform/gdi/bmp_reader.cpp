// The BMP reader: headers checked against the file's length before any
// pixel is read; the colour table mapped before the rows are expanded.
#include "platform/gdi/bmp_reader.h"

#include "platform/gdi/colour.h"

namespace gdi {

namespace {

// Decoding runs in three steps: ReadLayout checks every size and offset against the data,
// ReadColourTable converts the palette, and PixelOfRow expands one pixel at a time. The later
// steps do no bounds checks on the file, so they rely on a Layout that ReadLayout returned.
inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::uint32_t kMinInfoSize = 40;
inline constexpr std::uint32_t kUncompressed = 0;
inline constexpr std::int64_t kMaxSide = 16384;
// This limit bites before the side limit does: an image 16384 pixels wide may have at most 4096
// rows.
inline constexpr std::int64_t kMaxPixels = 1 << 26;

struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    std::size_t pixelOffset = 0;
    std::size_t rowBytes = 0;
    std::size_t tableOffset = 0;
    std::size_t tableEntries = 0;
};

class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> data) : m_data(data) {}
    // Subtracting from the size, rather than adding offset and count, keeps a huge offset from
    // wrapping round and passing.
    bool Has(std::size_t offset, std::size_t count) const {
        return offset <= m_data.size() && count <= m_data.size() - offset;
    }
    // Values are little-endian and the index is not checked here, so callers must have passed Has
    // for these bytes first.
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(m_data[at] | (m_data[at + 1] << 8)); }
    std::uint32_t U32(std::size_t at) const { return U16(at) | (std::uint32_t{U16(at + 2)} << 16); }
    const std::uint8_t* At(std::size_t at) const { return m_data.data() + at; }

private:
    std::span<const std::uint8_t> m_data;
};

bool SupportedDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

std::optional<Layout> ReadLayout(const Bytes& file) {
    // These 54 bytes cover each fixed header field read below, the last of which ends at byte 49.
    if (!file.Has(0, kFileHeaderSize + kMinInfoSize) || file.U16(0) != 0x4D42) return std::nullopt;
    const std::uint32_t infoSize = file.U32(14);
    const auto width = static_cast<std::int32_t>(file.U32(18));
    const auto height = static_cast<std::int32_t>(file.U32(22));
    // Widening before the negation matters for the lowest 32-bit height, whose positive value does
    // not fit in 32 bits. It becomes 2147483648 and fails the side limit.
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    Layout layout;
    layout.bitsPerPixel = file.U16(28);
    if (infoSize < kMinInfoSize || !file.Has(kFileHeaderSize, infoSize) || file.U16(26) != 1) return std::nullopt;
    if (!SupportedDepth(layout.bitsPerPixel) || file.U32(30) != kUncompressed) return std::nullopt;
    if (width <= 0 || rows == 0 || width > kMaxSide || rows > kMaxSide || width * rows > kMaxPixels)
        return std::nullopt;
    layout.width = width;
    layout.height = static_cast<int>(rows);
    layout.topDown = height < 0;
    // Rows are padded to four bytes: three 24-bit pixels take 72 bits, (72 + 31) / 32 * 4 = 12
    // bytes.
    layout.rowBytes = (static_cast<std::size_t>(width) * layout.bitsPerPixel + 31) / 32 * 4;
    layout.pixelOffset = file.U32(10);
    if (!file.Has(layout.pixelOffset, layout.rowBytes * layout.height)) return std::nullopt;
    if (layout.bitsPerPixel <= 8) {
        const std::size_t most = std::size_t{1} << layout.bitsPerPixel;
        // A count of zero means a full table, and a count too large is cut to it: at 4 bits, 0 and
        // 20 both give 16 entries, while 10 stays 10.
        const std::uint32_t used = file.U32(46);
        layout.tableEntries = used == 0 || used > most ? most : used;
        // The table starts after the whole information header, which may be longer than 40 bytes.
        layout.tableOffset = kFileHeaderSize + infoSize;
        if (!file.Has(layout.tableOffset, layout.tableEntries * 4)) return std::nullopt;
    }
    return layout;
}

std::vector<std::uint32_t> ReadColourTable(const Bytes& file, const Layout& layout, std::optional<ColourTableMap> map) {
    std::vector<std::uint32_t> table;
    for (std::size_t i = 0; i < layout.tableEntries; ++i) {
        // Entries are four bytes in the order blue, green, red, unused. At 24 and 32 bits there
        // are no entries and the table stays empty.
        const std::uint8_t* entry = file.At(layout.tableOffset + 4 * i);
        COLORREF colour = RGB(entry[2], entry[1], entry[0]);
        if (map && colour == RGB(128, 128, 128))
            colour = map->shadow;
        else if (map && colour == RGB(192, 192, 192))
            colour = map->face;
        table.push_back(PixelOf(colour));
    }
    return table;
}

std::uint32_t PixelOfRow(const std::uint8_t* row, int x, int bits, const std::vector<std::uint32_t>& table) {
    if (bits == 24 || bits == 32) {
        const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * (bits / 8);
        return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    const int perByte = 8 / bits;
    // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by 0; at
    // 1 bit, x = 10 reads byte 1 shifted by 5.
    const int shift = (perByte - 1 - x % perByte) * bits;
    const std::size_t index = (row[x / perByte] >> shift) & ((1u << bits) - 1);
    return index < table.size() ? table[index] : kBlackPixel;  // An index past the table shows black.
}

}  // namespace

std::optional<DecodedImage> DecodeBmp(std::span<const std::uint8_t> data, std::optional<ColourTableMap> map) {
    const Bytes file(data);
    const std::optional<Layout> layout = ReadLayout(file);
    if (!layout) return std::nullopt;
    const std::vector<std::uint32_t> table = ReadColourTable(file, *layout, map);
    DecodedImage image{layout->width, layout->height, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Bottom-up files store the last row first: with three rows, output row 0 comes from
        // stored row 2.
        const int stored = layout->topDown ? y : image.height - 1 - y;
        const std::uint8_t* row = file.At(layout->pixelOffset + layout->rowBytes * stored);
        for (int x = 0; x < image.width; ++x) {
            image.pixels[static_cast<std::size_t>(y) * image.width + x] =
                PixelOfRow(row, x, layout->bitsPerPixel, table);
        }
    }
    return image;
}

}  // namespace gdi
