// PNG output read back through libpng.
#include <png.h>

#include <filesystem>

#include <unistd.h>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

// Writes the fixture's surface to a temporary file with WritePng, decodes it with libpng and
// compares it with the surface's own pixels. The fixture paints a pattern before each test and
// removes the file after it. ReadBack holds the decoded picture as packed rows of three bytes per
// pixel, without padding.
struct ReadBack {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

std::optional<ReadBack> ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Set after the header is read, which fills in the file's own format, and before the size is
    // computed, which depends on it. libpng then converts to three bytes per pixel.
    image.format = PNG_FORMAT_RGB;
    ReadBack result{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    result.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.rgb.data(), 0, nullptr)) return std::nullopt;
    return result;
}

class PngTest : public GdiTest {
protected:
    PngTest() {
        for (int y = 0; y < kHeight; ++y) {
            // Red grows with x up to 252 and green with y up to 234, so neither wraps and each
            // pixel has its own colour; a shifted or mirrored picture cannot match.
            for (int x = 0; x < kWidth; ++x) SetPixel(m_dc, x, y, RGB(x * 4, y * 6, (x ^ y) & 0xFF));
        }
    }
    ~PngTest() override { std::filesystem::remove(m_path); }
    // The process id keeps test processes that run at the same time from sharing a file.
    std::string m_path =
        (std::filesystem::temp_directory_path() / ("gdi_png_test_" + std::to_string(::getpid()) + ".png")).string();
};

TEST_F(PngTest, WholeSurfaceRoundTrips) {
    ASSERT_TRUE(gdi::WritePng(m_surface, m_path.c_str()));
    const auto image = ReadPng(m_path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = &image->rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3];
            ASSERT_EQ(RGB(p[0], p[1], p[2]), At(x, y)) << x << "," << y;
        }
    }
}

TEST_F(PngTest, AreaIsClippedToTheSurface) {
    // Columns 60 to 63 and rows 30 to 39 are left of this area, hence 4 by 10.
    ASSERT_TRUE(gdi::WritePng(m_surface, RECT{60, 30, 100, 100}, m_path.c_str()));
    const auto image = ReadPng(m_path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->height, 10);
    EXPECT_EQ(RGB(image->rgb[0], image->rgb[1], image->rgb[2]), At(60, 30));
    // Nothing of this area lies on the surface, so the call fails rather than writing an empty
    // picture.
    EXPECT_FALSE(gdi::WritePng(m_surface, RECT{100, 100, 120, 120}, m_path.c_str()));
}

}  // namespace
