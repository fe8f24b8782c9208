// The BMP reader and LoadImageA: every depth, both row orders, the 3-D colour
// mapping, and malformed files refused without harm.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "platform/gdi/bmp_reader.h"
#include "tests/platform/gdi/gdi_fixture.h"

namespace {

// Builds small BMP files in memory and checks what the decoder and LoadImageA make of them. A test
// describes an image as a spec, MakeBmp turns it into file bytes, and the decoded pixels are
// compared with the spec's values, which are listed top row first whatever the stored order. The
// refusal tests start from a good file and cut it short or overwrite header fields or random
// bytes. The last tests write the bytes to a temporary file, because LoadImageA takes a path.
struct BmpSpec {
    int width = 2;
    int height = 2;  // Negative: rows stored top-down.
    int bits = 24;
    std::vector<COLORREF> palette;
    std::vector<std::uint32_t> values;  // Top row first: indexes, or COLORREF for 24 and 32 bits.
};

// Stores the low byte first, as BMP fields require: 0x4D42 becomes the bytes 0x42, 0x4D. The
// caller makes sure that both bytes lie inside the buffer.
void Put16(std::vector<std::uint8_t>& out, std::size_t at, unsigned value) {
    out[at] = static_cast<std::uint8_t>(value), out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    Put16(out, at, value & 0xFFFF), Put16(out, at + 2, value >> 16);
}

// From 24 bits up, a pixel is stored as blue, green, red; at 32 bits the fourth byte stays zero.
// Smaller depths pack pixels from the high bits down: at 4 bits, the values 1 and 2 share the byte
// 0x12. The bits are ORed in, so the buffer must start zeroed.
void PutPixel(std::vector<std::uint8_t>& out, std::size_t row, int x, int bits, std::uint32_t value) {
    if (bits >= 24) {
        const std::size_t at = row + static_cast<std::size_t>(x) * (bits / 8);
        out[at] = GetBValue(value), out[at + 1] = GetGValue(value), out[at + 2] = GetRValue(value);
        return;
    }
    const int perByte = 8 / bits;
    out[row + x / perByte] |= static_cast<std::uint8_t>(value << ((perByte - 1 - x % perByte) * bits));
}

std::vector<std::uint8_t> MakeBmp(const BmpSpec& layout) {
    const int rows = std::abs(layout.height);
    // Rows are padded to a multiple of four bytes. Three pixels of 24 bits take 9 bytes, and (72 +
    // 31) / 32 * 4 gives 12.
    const std::size_t rowBytes = (static_cast<std::size_t>(layout.width) * layout.bits + 31) / 32 * 4;
    // The file header takes 14 bytes and the info header 40; the colour table follows with four
    // bytes for each entry.
    const std::size_t offset = 54 + 4 * layout.palette.size();
    std::vector<std::uint8_t> out(offset + rowBytes * rows, 0);
    out[0] = 'B', out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    Put32(out, 10, static_cast<std::uint32_t>(offset));
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<std::uint32_t>(layout.width));
    Put32(out, 22, static_cast<std::uint32_t>(layout.height));
    Put16(out, 26, 1);
    Put16(out, 28, static_cast<unsigned>(layout.bits));
    Put32(out, 46, static_cast<std::uint32_t>(layout.palette.size()));
    for (std::size_t i = 0; i < layout.palette.size(); ++i) {
        out[54 + 4 * i] = GetBValue(layout.palette[i]);
        out[55 + 4 * i] = GetGValue(layout.palette[i]);
        out[56 + 4 * i] = GetRValue(layout.palette[i]);
    }
    for (int y = 0; y < rows; ++y) {
        // A positive height stores the bottom row first, so with two rows the top row y = 0 lands
        // in stored row 1. A negative height keeps the order.
        const int stored = layout.height < 0 ? y : rows - 1 - y;
        for (int x = 0; x < layout.width; ++x) {
            PutPixel(out, offset + rowBytes * stored, x, layout.bits,
                     layout.values[static_cast<std::size_t>(y) * layout.width + x]);
        }
    }
    return out;
}

// A COLORREF has red in its lowest byte, while decoded pixels have blue there: RGB(1, 2, 3) is
// 0x030201 as a COLORREF and 0x010203 as a pixel.
std::uint32_t Pixel(COLORREF c) { return (std::uint32_t{GetRValue(c)} << 16) | (GetGValue(c) << 8) | GetBValue(c); }

TEST(BmpReaderTest, DecodesEveryDepthInBothRowOrders) {
    const COLORREF a = RGB(10, 20, 30), b = RGB(200, 100, 50), c = RGB(0, 255, 0), d = RGB(1, 2, 3);
    const std::vector<COLORREF> four = {a, b, c, d};
    const std::vector<COLORREF> two = {a, b};
    const BmpSpec layouts[] = {
        {3, 2, 1, two, {0, 1, 1, 1, 0, 0}},  {3, -2, 4, four, {0, 1, 2, 3, 2, 1}}, {3, 2, 8, four, {3, 2, 1, 0, 1, 2}},
        {3, -2, 24, {}, {a, b, c, d, a, b}}, {3, 2, 32, {}, {d, c, b, a, d, c}},
    };
    for (const BmpSpec& layout : layouts) {
        SCOPED_TRACE(testing::Message() << layout.bits << " bits, height " << layout.height);
        const auto image = gdi::DecodeBmp(MakeBmp(layout));
        ASSERT_TRUE(image.has_value());
        ASSERT_EQ(image->width, 3);
        ASSERT_EQ(image->height, 2);
        for (std::size_t i = 0; i < layout.values.size(); ++i) {
            // Up to 8 bits the values are indexes into the palette; above that they are the
            // colours themselves.
            const COLORREF expected = layout.bits <= 8 ? layout.palette[layout.values[i]] : layout.values[i];
            EXPECT_EQ(image->pixels[i], Pixel(expected)) << "pixel " << i;
        }
    }
}

BmpSpec Strip() {
    // Black, dark grey (128), light grey (192), white: the grey entries are mapped.
    return {4, 1, 4, {RGB(0, 0, 0), RGB(128, 128, 128), RGB(192, 192, 192), RGB(255, 255, 255)}, {0, 1, 2, 3}};
}

TEST(BmpReaderTest, MalformedFilesAreRefused) {
    const std::vector<std::uint8_t> good = MakeBmp(Strip());
    ASSERT_TRUE(gdi::DecodeBmp(good));
    // The good file has 74 bytes: 54 of headers, 16 of colour table and one row of 4. Just 2 of
    // those 4 hold pixels, so even a cut that loses nothing but padding must be refused.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(gdi::DecodeBmp(std::span(good.data(), length))) << "truncated to " << length;
    }
    struct Corruption {
        const char* name;
        std::size_t at;
        std::uint32_t value;
        int size;
    };
    // Each entry overwrites one header field of the good file at the given byte offset, with a
    // width of 2 or 4 bytes. The most negative height has its own entry because negating it
    // overflows a 32-bit integer.
    const Corruption corruptions[] = {
        {"signature", 0, 0x4D43, 2},
        {"info size too small", 14, 12, 4},
        {"info size past the end", 14, 0x7FFFFFFF, 4},
        {"zero width", 18, 0, 4},
        {"negative width", 18, 0xFFFFFFFE, 4},
        {"huge width", 18, 0x7FFFFFFF, 4},
        {"zero height", 22, 0, 4},
        {"most negative height", 22, 0x80000000, 4},
        {"two planes", 26, 2, 2},
        {"7 bits", 28, 7, 2},
        {"run-length compressed", 30, 2, 4},
        {"pixels past the end", 10, 0xFFFFFFF0, 4},
        {"colour table past the end", 46, 0, 4},
    };
    for (const Corruption& c : corruptions) {
        std::vector<std::uint8_t> bad = good;
        if (c.at == 46) bad.resize(60);  // Cut into the table with a zero count meaning "all 16 entries".
        (c.size == 2 ? Put16(bad, c.at, c.value) : Put32(bad, c.at, c.value));
        EXPECT_FALSE(gdi::DecodeBmp(bad)) << c.name;
    }
}

TEST(BmpReaderTest, RandomDamageNeverReadsOutOfBounds) {
    const std::vector<std::uint8_t> good =
        MakeBmp({5, -3, 8, {RGB(1, 1, 1), RGB(2, 2, 2)}, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}});
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::uint8_t> bad = good;
        const int hits = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < hits; ++i) bad[random() % bad.size()] = static_cast<std::uint8_t>(random());
        // About one round in four also cuts the file to a random shorter length, which can be
        // zero.
        bad.resize(random() % 4 == 0 ? random() % bad.size() : bad.size());
        const auto image = gdi::DecodeBmp(bad);
        // Damage to a palette or pixel byte can leave a valid file, so success is allowed, but
        // then the pixel count has to match the reported size.
        if (image) {
            EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(image->width) * image->height);
        }
    }
}

class LoadImageTest : public GdiTest {
protected:
    // Removing a file that was never written is not an error, so a test may end without calling
    // Write.
    ~LoadImageTest() override { std::filesystem::remove(m_path); }
    void Write(const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before LoadImageA opens it.
        std::ofstream(m_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The process id keeps test processes running at the same time from sharing a file.
    std::string m_path =
        (std::filesystem::temp_directory_path() / ("gdi_load_test_" + std::to_string(::getpid()) + ".bmp")).string();
};

TEST_F(LoadImageTest, MapsTheGreyTableEntriesToTheCurrent3DColours) {
    // Both colours differ from the greys in the file, so a mapped pixel cannot be mistaken for an
    // unmapped one. Grey 192 becomes the face colour and grey 128 the shadow colour.
    const int indexes[] = {COLOR_3DFACE, COLOR_3DSHADOW};
    const COLORREF colours[] = {RGB(1, 2, 3), RGB(4, 5, 6)};
    SetSysColors(2, indexes, colours);
    Write(MakeBmp(Strip()));
    HBITMAP mapped = GdiHandleCast<HBITMAP>(
        LoadImageA(nullptr, m_path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS));
    HBITMAP plain = GdiHandleCast<HBITMAP>(LoadImageA(nullptr, m_path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_TRUE(mapped);
    ASSERT_TRUE(plain);
    const gdi::Surface* surface = gdi::SurfaceOfBitmap(mapped);
    EXPECT_EQ(surface->Width(), 4);
    EXPECT_EQ(surface->PixelAt(0, 0), Pixel(RGB(0, 0, 0)));
    EXPECT_EQ(surface->PixelAt(1, 0), Pixel(RGB(4, 5, 6)));
    EXPECT_EQ(surface->PixelAt(2, 0), Pixel(RGB(1, 2, 3)));
    EXPECT_EQ(surface->PixelAt(3, 0), Pixel(RGB(255, 255, 255)));
    EXPECT_EQ(gdi::SurfaceOfBitmap(plain)->PixelAt(1, 0), Pixel(RGB(128, 128, 128)));
    DeleteObject(mapped);
    DeleteObject(plain);
}

TEST_F(LoadImageTest, MissingOrBrokenFileGivesNoBitmap) {
    EXPECT_FALSE(LoadImageA(nullptr, m_path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    // The signature is right, but the file ends before the headers do.
    Write({'B', 'M', 0, 0});
    EXPECT_FALSE(LoadImageA(nullptr, m_path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

}  // namespace
