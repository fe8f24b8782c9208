// A surface drawing into memory another part lends it: the same pictures as
// in memory of its own at a wider stride, and no write into memory the
// display may still be reading.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gdi/engine.h"
#include "platform/gdi/gdi.h"

namespace {

inline constexpr int kWidth = 48;
inline constexpr int kHeight = 20;
inline constexpr int kStride = kWidth + 16;  // As a display's image pads its rows.
inline constexpr std::uint32_t kUntouched = 0x00ABCDEF;

// Two images a display reads from, lent one at a time. While the display
// reads, the surface is either moved to the other image or made to wait.
class TwoImages : public gdi::PixelLender {
public:
    TwoImages() : m_images{Image(), Image()} {}

    std::optional<Loan> Lend(int width, int) override {
        if (width > kStride) return std::nullopt;
        return LoanOf(m_current);
    }
    std::optional<Move> BeforeWriting() override {
        m_reading = false;
        ++m_asked;
        if (!m_moves) return std::nullopt;
        m_current = 1 - m_current;
        return Move{LoanOf(m_current), m_lacking};
    }

    void Give(gdi::Region lacking, bool moves) {
        m_reading = true;
        m_lacking = std::move(lacking);
        m_moves = moves;
    }
    std::uint32_t At(int image, int x, int y) const {
        return m_images[image][static_cast<std::size_t>(y) * kStride + x];
    }
    const std::vector<std::uint32_t>& Held(int image) const { return m_images[image]; }
    int Current() const { return m_current; }
    int Asked() const { return m_asked; }

private:
    static std::vector<std::uint32_t> Image() { return std::vector<std::uint32_t>(kStride * 64, kUntouched); }
    Loan LoanOf(int image) { return Loan{m_images[image].data(), kStride, nullptr}; }

    std::vector<std::uint32_t> m_images[2];
    int m_current = 0;
    int m_asked = 0;
    bool m_moves = false;
    gdi::Region m_lacking;
};

// A white field with a blue bar and a line of text, through a DC as a window paints.
void Paint(gdi::Surface& surface) {
    HDC dc = gdi::CreateSurfaceDC(surface, POINT{0, 0}, gdi::Region(RECT{0, 0, surface.Width(), surface.Height()}));
    const RECT all{0, 0, surface.Width(), surface.Height()};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(dc, &all, white);
    DeleteObject(white);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    const RECT bar{3, 2, 30, 6};
    FillRect(dc, &bar, blue);
    DeleteObject(blue);
    RECT line{0, 6, surface.Width(), surface.Height()};
    DrawTextA(dc, "Wg", -1, &line, DT_SINGLELINE);
    DeleteDC(dc);
}

class LentSurfaceTest : public ::testing::Test {
protected:
    gdi::Engine m_engine;
};

TEST_F(LentSurfaceTest, DrawsTheSamePicturesInLentMemoryAndLeavesItsPaddingAlone) {
    gdi::Surface own(kWidth, kHeight);
    gdi::Surface lent(kWidth, kHeight);
    auto images = std::make_shared<TwoImages>();
    ASSERT_TRUE(lent.DrawInto(images));
    EXPECT_EQ(lent.Stride(), kStride);
    EXPECT_EQ(images->At(0, kWidth - 1, kHeight - 1), 0u) << "a new surface's pixels are black in lent memory too";
    Paint(own);
    Paint(lent);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(lent.PixelAt(x, y), own.PixelAt(x, y)) << x << "," << y;
            ASSERT_EQ(images->At(0, x, y), own.PixelAt(x, y)) << "drawn in place at " << x << "," << y;
        }
        EXPECT_EQ(images->At(0, kWidth, y), kUntouched);
    }
    EXPECT_EQ(own.PixelAt(4, 3), 0x0000FFu);
}

// A new size lent in the same memory keeps what fits and is black beyond.
TEST_F(LentSurfaceTest, AResizeInTheSameMemoryKeepsThePixelsAndBlackensTheNewArea) {
    gdi::Surface surface(kWidth, kHeight);
    ASSERT_TRUE(surface.DrawInto(std::make_shared<TwoImages>()));
    Paint(surface);
    ASSERT_TRUE(surface.Resize(20, 10));
    ASSERT_TRUE(surface.Resize(kWidth + 8, kHeight + 4));
    EXPECT_EQ(surface.PixelAt(4, 3), 0x0000FFu);
    EXPECT_EQ(surface.PixelAt(19, 9), 0x00FFFFFFu);
    EXPECT_EQ(surface.PixelAt(20, 3), 0u);
    EXPECT_EQ(surface.PixelAt(4, 10), 0u);
    EXPECT_EQ(surface.PixelAt(kWidth + 7, kHeight + 3), 0u);
    ASSERT_TRUE(surface.Resize(kStride + 1, kHeight));  // More than the lender has: memory of its own.
    EXPECT_EQ(surface.Stride(), kStride + 1);
    EXPECT_EQ(surface.PixelAt(4, 3), 0x0000FFu);
}

// While the display reads, the first write asks the lender once. Moved to
// the other image, the surface brings along only what that image lacks, and
// the image being read is not written.
TEST_F(LentSurfaceTest, AWriteWhileTheDisplayReadsMovesToTheOtherImageOrWaits) {
    gdi::Surface surface(kWidth, kHeight);
    auto images = std::make_shared<TwoImages>();
    ASSERT_TRUE(surface.DrawInto(images));
    Paint(surface);
    EXPECT_EQ(images->Asked(), 0);

    const std::uint32_t beforeInRead = images->At(0, 37, 13);
    images->Give(gdi::Region(RECT{0, 0, kWidth, 4}), true);
    EXPECT_EQ(surface.PixelAt(4, 3), 0x0000FFu) << "reading asks nothing";
    EXPECT_EQ(images->Asked(), 0);
    HDC dc = gdi::CreateSurfaceDC(surface, POINT{0, 0}, gdi::Region(RECT{0, 0, kWidth, kHeight}));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const RECT spot{36, 12, 40, 16};
    FillRect(dc, &spot, red);
    FillRect(dc, &spot, red);
    EXPECT_EQ(images->Asked(), 1);
    EXPECT_EQ(images->Current(), 1);
    EXPECT_EQ(surface.PixelAt(37, 13), 0x00FF0000u);
    EXPECT_EQ(images->At(1, 4, 3), 0x0000FFu) << "what the image lacked came along, read";
    EXPECT_EQ(images->At(1, 4, 8), kUntouched) << "only what it lacked";
    EXPECT_EQ(images->At(1, 37, 13), 0x00FF0000u);
    EXPECT_EQ(images->At(0, 37, 13), beforeInRead) << "the image being read was written";

    images->Give(gdi::Region(), false);
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(dc, &spot, black);
    DeleteObject(black);
    EXPECT_EQ(images->Asked(), 2);
    EXPECT_EQ(images->Current(), 1) << "the lender waited: drawn in place";
    EXPECT_EQ(images->At(1, 37, 13), 0u);
    DeleteObject(red);
    DeleteDC(dc);
}

// A move brings what the new image lacks only as it is read or partly
// drawn over: a fill takes none of it, text and lines first bring what
// they mix with, and any other write all of it. Whatever a frame draws,
// the pixels come out as in memory of the surface's own.
TEST_F(LentSurfaceTest, AfterAMoveEachFrameComesOutAsInMemoryOfItsOwn) {
    using Frame = void (*)(HDC);
    const struct {
        const char* name;
        Frame draw;
    } frames[] = {
        {"nothing drawn", [](HDC) {}},
        {"a fill over part, the rest kept",
         [](HDC dc) {
             HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
             const RECT spot{2, 1, 12, 9};
             FillRect(dc, &spot, red);
             DeleteObject(red);
         }},
        {"text straight over what was there",
         [](HDC dc) {
             SetBkMode(dc, TRANSPARENT);
             SetTextColor(dc, RGB(200, 0, 90));
             RECT line{1, 0, kWidth, kHeight};
             DrawTextA(dc, "Wg", -1, &line, DT_SINGLELINE);
         }},
        {"a line mixing with what is under it",
         [](HDC dc) {
             SetROP2(dc, R2_NOT);
             MoveToEx(dc, 0, 1, nullptr);
             LineTo(dc, kWidth, kHeight - 1);
         }},
        {"a fill, then text over the fill and over the rest",
         [](HDC dc) {
             HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
             const RECT left{0, 0, 20, kHeight};
             FillRect(dc, &left, grey);
             DeleteObject(grey);
             SetBkMode(dc, TRANSPARENT);
             RECT line{14, 4, kWidth, kHeight};
             DrawTextA(dc, "Wg", -1, &line, DT_SINGLELINE);
         }},
        {"the rows moved within the surface", [](HDC dc) { BitBlt(dc, 0, 3, kWidth, kHeight - 3, dc, 0, 0, SRCCOPY); }},
        {"pixels inverted where they are",
         [](HDC dc) {
             const RECT part{5, 2, 30, 12};
             InvertRect(dc, &part);
         }},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.name);
        gdi::Surface own(kWidth, kHeight);
        gdi::Surface lent(kWidth, kHeight);
        auto images = std::make_shared<TwoImages>();
        ASSERT_TRUE(lent.DrawInto(images));
        for (gdi::Surface* surface : {&own, &lent}) Paint(*surface);
        images->Give(gdi::Region(RECT{0, 0, kWidth, kHeight}), true);
        const std::vector<std::uint32_t> beingRead = images->Held(0);
        for (gdi::Surface* surface : {&own, &lent}) {
            HDC dc = gdi::CreateSurfaceDC(*surface, POINT{0, 0}, gdi::Region(RECT{0, 0, kWidth, kHeight}));
            frame.draw(dc);
            DeleteDC(dc);
        }
        EXPECT_EQ(images->Held(0), beingRead) << "the image being read was written";
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) ASSERT_EQ(lent.PixelAt(x, y), own.PixelAt(x, y)) << x << "," << y;
        }
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(images->At(images->Current(), x, y), own.PixelAt(x, y))
                    << "the image, once read, at " << x << "," << y;
            }
        }
    }
}

}  // namespace
