// Fills, clipping and the raster operations, checked pixel by pixel.
#include "platform/gdi/scopes.h"
#include "tests/platform/gdi/gdi_fixture.h"

namespace {

// Draws into a small white test surface through GDI calls and reads single pixels back, so a fill,
// edge, line or copy that is off by one shows up. The tests share the fixture's device context,
// reached as m_dc, and its surface. A test that needs another origin or a bitmap source makes a
// second DC. At compares one pixel, while InkBounds gives the box around everything that differs
// from the background, or nullopt when nothing does. Objects the tests create are selected out of
// a DC before they are deleted.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

using FillTest = GdiTest;

// The halftone brush the platform's helpers make: an 8x8 checkerboard.
HBRUSH MakeHalftoneBrush() {
    // Each row is the one above shifted by a pixel: even rows are 01010101 and odd rows 10101010,
    // so bit (x, y) is 1 exactly when x + y is odd.
    WORD rows[8];
    for (int y = 0; y < 8; ++y) rows[y] = static_cast<WORD>(y % 2 ? 0xAAAA : 0x5555);
    // Rows are bytes most significant bit first; 0x55 starts with a 0 bit.
    BYTE bits[16];
    // CreateBitmap expects monochrome rows padded to 16 bits. Eight pixels fill one byte, so the
    // second byte of each row is padding; without it the odd rows would be read from the wrong
    // place.
    for (int y = 0; y < 8; ++y) bits[2 * y] = static_cast<BYTE>(rows[y]), bits[2 * y + 1] = 0;
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH brush = CreatePatternBrush(pattern);
    // A pattern brush holds its own copy of the bits, so the bitmap can go at once. The brush
    // itself belongs to the caller, who has to delete it.
    DeleteObject(pattern);
    return brush;
}

TEST_F(FillTest, FillRectTakesABrushOrASystemColourValue) {
    HBRUSH red = CreateSolidBrush(RGB(200, 10, 20));
    const RECT left{2, 3, 10, 8};
    FillRect(m_dc, &left, red);
    const RECT right{20, 3, 30, 8};
    // The second fill passes a value naming a system colour where a brush handle is expected, so
    // there is no object to delete afterwards.
    FillRect(m_dc, &right, SysColorBrushValue(COLOR_ACTIVECAPTION));
    EXPECT_EQ(At(2, 3), RGB(200, 10, 20));
    EXPECT_EQ(At(9, 7), RGB(200, 10, 20));
    EXPECT_EQ(At(10, 7), kWhite);  // Right and bottom edges are exclusive.
    EXPECT_EQ(At(9, 8), kWhite);
    EXPECT_EQ(At(20, 3), RGB(0, 0, 128));
    EXPECT_EQ(InkBounds(), (RECT{2, 3, 30, 8}));
    // The dirty area has to match the painted one: {2,3,10,8} and {20,3,30,8} together are bounded
    // by {2,3,30,8}.
    EXPECT_EQ(m_surface.Dirty().Bounds(), (RECT{2, 3, 30, 8}));
    DeleteObject(red);
}

TEST_F(FillTest, SystemColourBrushesFollowSetSysColors) {
    const int index = COLOR_BTNFACE;
    const COLORREF colour = RGB(1, 2, 3);
    // The brush is fetched before the colour changes and used after it. A brush that fixed its
    // colour when fetched would still paint the old one and fail the check.
    HBRUSH shared = GetSysColorBrush(COLOR_BTNFACE);
    ASSERT_TRUE(SetSysColors(1, &index, &colour));
    const RECT rect{0, 0, 4, 4};
    FillRect(m_dc, &rect, shared);
    EXPECT_EQ(At(0, 0), colour);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), colour);
}

// Painting reaches only the intersection of two regions: the visible one, x 0 to 30 and y 0 to 40
// with a hole, and the clip, x 5 to 40 and y 5 to 30. That leaves {5,5,30,30} minus the hole,
// which is why GetClipBox answers COMPLEXREGION and not SIMPLEREGION.
TEST_F(FillTest, DrawingStaysInsideTheVisibleRegionAndTheClipRegion) {
    gdi::Region visible(RECT{0, 0, 30, 40});
    visible.Subtract(RECT{10, 10, 20, 20});
    gdi::SetSurfaceDCVisibleRegion(m_dc, visible);
    HRGN clip = CreateRectRgn(5, 5, 40, 30);
    SelectClipRgn(m_dc, clip);
    DeleteObject(clip);  // The DC keeps its own copy.
    const RECT all{0, 0, kWidth, kHeight};
    FillRect(m_dc, &all, GetSysColorBrush(COLOR_WINDOWTEXT));
    EXPECT_EQ(At(5, 5), kBlack);
    EXPECT_EQ(At(4, 5), kWhite);    // Outside the clip region.
    EXPECT_EQ(At(15, 15), kWhite);  // The hole in the visible region.
    EXPECT_EQ(At(29, 29), kBlack);
    EXPECT_EQ(At(30, 20), kWhite);  // Outside the visible region.
    EXPECT_EQ(At(29, 30), kWhite);
    RECT box;
    EXPECT_EQ(GetClipBox(m_dc, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{5, 5, 30, 30}));

    SelectClipRgn(m_dc, nullptr);  // Null removes the clip; the visible region still holds.
    // This corner lies outside the clip region just removed, so it can only be painted if the
    // removal took effect.
    const RECT corner{0, 0, 3, 3};
    FillRect(m_dc, &corner, GetSysColorBrush(COLOR_ACTIVECAPTION));
    EXPECT_EQ(At(0, 0), RGB(0, 0, 128));
}

// The DC's origin is surface pixel (20,10) and its visible region is given in surface coordinates.
// The clip rectangle is relative to that origin, so 0..5 becomes x 20..25 and y 10..15 on the
// surface. The oversized fill shows that nothing outside it is touched.
TEST_F(FillTest, ClipRegionIsInDeviceCoordinatesOfAnOffsetDC) {
    HDC offset = gdi::CreateSurfaceDC(m_surface, POINT{20, 10}, gdi::Region(RECT{20, 10, 50, 30}));
    IntersectClipRect(offset, 0, 0, 5, 5);
    const RECT all{-100, -100, 100, 100};
    FillRect(offset, &all, GetSysColorBrush(COLOR_WINDOWTEXT));
    EXPECT_EQ(InkBounds(), (RECT{20, 10, 25, 15}));
    DeleteDC(offset);
}

TEST_F(FillTest, PatInvertTwiceRestoresAndTheHalftoneIsACheckerboard) {
    const RECT band{0, 0, kWidth, 20};
    FillRect(m_dc, &band, GetSysColorBrush(COLOR_ACTIVECAPTION));
    HBRUSH halftone = MakeHalftoneBrush();
    HGDIOBJ previous = SelectObject(m_dc, halftone);
    ASSERT_TRUE(PatBlt(m_dc, 4, 2, 10, 4, PATINVERT));
    // A 0 bit takes the text colour (black), which leaves the pixel as it was;
    // a 1 bit takes the background colour (white), which inverts it.
    EXPECT_EQ(At(4, 2), RGB(0, 0, 128));
    // White XOR (0,0,128) flips every bit of each channel, giving (255,255,127).
    EXPECT_EQ(At(5, 2), RGB(255, 255, 127));
    EXPECT_EQ(At(4, 3), RGB(255, 255, 127));
    EXPECT_EQ(At(5, 3), RGB(0, 0, 128));
    // The blit starts at x 4 and is 10 wide, so its last column is 13 and x 14 is untouched.
    EXPECT_EQ(At(14, 2), RGB(0, 0, 128));
    PatBlt(m_dc, 4, 2, 10, 4, PATINVERT);
    // The second argument makes navy the background to compare with, so nullopt means that the
    // whole band is back to its first colour.
    EXPECT_EQ(InkBounds(RECT{0, 0, kWidth, 20}, RGB(0, 0, 128)), std::nullopt);
    SelectObject(m_dc, previous);
    DeleteObject(halftone);
}

// The DC starts at surface x 3. Its pixel 0 uses pattern column 0, a 0 bit, and its pixel 5 uses
// column 5, a 1 bit that turns white to black. Anchoring at the surface would use column 3 for the
// first blit and blacken it; anchoring at each fill would use column 0 for the second and leave it
// white.
TEST_F(FillTest, PatternIsAnchoredAtTheDCOriginNotTheFill) {
    HDC offset = gdi::CreateSurfaceDC(m_surface, POINT{3, 0}, gdi::Region(RECT{0, 0, kWidth, kHeight}));
    HBRUSH halftone = MakeHalftoneBrush();
    SelectObject(offset, halftone);
    PatBlt(offset, 0, 0, 1, 1, PATINVERT);
    PatBlt(offset, 5, 0, 1, 1, PATINVERT);
    EXPECT_EQ(At(3, 0), kWhite);  // Pattern (0,0) is a 0 bit wherever the DC lies.
    EXPECT_EQ(At(8, 0), kBlack);
    // Selecting a stock brush releases the halftone brush, which must not be deleted while a DC
    // still holds it.
    SelectObject(offset, GetStockObject(WHITE_BRUSH));
    DeleteObject(halftone);
    DeleteDC(offset);
}

TEST_F(FillTest, DstInvertBlacknessWhiteness) {
    PatBlt(m_dc, 0, 0, 4, 4, BLACKNESS);
    EXPECT_EQ(At(3, 3), kBlack);
    // This square covers 2..5 in both directions and overlaps the black one at 2..3, so the
    // overlap turns white and the rest turns black.
    PatBlt(m_dc, 2, 2, 4, 4, DSTINVERT);
    EXPECT_EQ(At(2, 2), kWhite);
    EXPECT_EQ(At(5, 5), kBlack);
    PatBlt(m_dc, 0, 0, kWidth, kHeight, WHITENESS);
    EXPECT_EQ(InkBounds(), std::nullopt);
}

// A border pixel is inverted when its distances from the left and top edges add up to an even
// number. Inverting is its own undo, so the same call with the same rectangle erases the frame.
TEST_F(FillTest, FocusRectDotsAlternateAndTwiceRestores) {
    const RECT rect{2, 2, 10, 7};
    DrawFocusRect(m_dc, &rect);
    EXPECT_EQ(At(2, 2), kBlack);
    EXPECT_EQ(At(3, 2), kWhite);
    EXPECT_EQ(At(4, 2), kBlack);
    EXPECT_EQ(At(2, 3), kWhite);
    EXPECT_EQ(At(2, 4), kBlack);
    EXPECT_EQ(At(9, 3), kBlack);  // Right column: (9-2)+(3-2) is even.
    EXPECT_EQ(At(5, 4), kWhite);  // The inside stays.
    EXPECT_EQ(InkBounds(), (RECT{2, 2, 10, 7}));
    DrawFocusRect(m_dc, &rect);
    EXPECT_EQ(InkBounds(), std::nullopt);
}

// At scale 2 a line is two pixels wide and a dot two by two.
class FillAtTwoTest : public GdiTest {
protected:
    FillAtTwoTest() : GdiTest(192) {}
};

TEST_F(FillAtTwoTest, FocusDotsAndFramesAreTwoPixelsWide) {
    const RECT rect{2, 2, 18, 12};
    DrawFocusRect(m_dc, &rect);
    // Dots are counted in two-pixel steps from the corner: (14,3) is step 6 across and 0 down, an
    // even sum, so it is black.
    for (const POINT dot : {POINT{2, 2}, POINT{3, 3}, POINT{6, 2}, POINT{2, 6}, POINT{14, 3}})
        EXPECT_EQ(At(dot.x, dot.y), kBlack) << dot.x << "," << dot.y;
    // Most of these have an odd step sum, such as (4,2) with 1 + 0. The point (4,4) has an even
    // sum, 1 + 1, but lies inside the two-pixel border and so stays white.
    for (const POINT gap : {POINT{4, 2}, POINT{5, 3}, POINT{2, 4}, POINT{4, 4}, POINT{16, 3}})
        EXPECT_EQ(At(gap.x, gap.y), kWhite) << gap.x << "," << gap.y;
    DrawFocusRect(m_dc, &rect);
    EXPECT_EQ(InkBounds(), std::nullopt) << "drawn twice, it is gone";

    // The frame covers columns 2, 3, 16 and 17 and rows 2, 3, 10 and 11, so (15,9) is the last
    // inside pixel before the bottom right corner.
    FrameRect(m_dc, &rect, GdiHandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(At(3, 7), kBlack);
    EXPECT_EQ(At(4, 7), kWhite) << "the third column is inside";
    EXPECT_EQ(At(16, 10), kBlack);
    EXPECT_EQ(At(15, 9), kWhite);
}

// One DrawEdge style with the two colours it should give: topLeft for the top and left sides,
// bottomRight for the other two. The name is put into failure messages to tell the cases apart.
struct EdgeCase {
    const char* name;
    UINT edge;
    COLORREF topLeft;
    COLORREF bottomRight;
};

TEST_F(FillTest, EdgesColourTheOutermostPixels) {
    const EdgeCase cases[] = {
        {"raised inner", BDR_RAISEDINNER, RGB(255, 255, 255), RGB(128, 128, 128)},
        {"sunken outer", BDR_SUNKENOUTER, RGB(128, 128, 128), RGB(255, 255, 255)},
        {"raised outer", BDR_RAISEDOUTER, RGB(223, 223, 223), RGB(0, 0, 0)},
        {"sunken inner", BDR_SUNKENINNER, RGB(0, 0, 0), RGB(223, 223, 223)},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT face{0, 0, kWidth, kHeight};
        // Repainting the face removes the edge of the previous case, which was drawn in the same
        // place.
        FillRect(m_dc, &face, GetSysColorBrush(COLOR_BTNFACE));
        RECT rect{10, 5, 32, 25};
        DrawEdge(m_dc, &rect, c.edge, BF_RECT);
        EXPECT_EQ(At(15, 5), c.topLeft);
        EXPECT_EQ(At(10, 15), c.topLeft);
        EXPECT_EQ(At(15, 24), c.bottomRight);
        EXPECT_EQ(At(31, 15), c.bottomRight);
        EXPECT_EQ(At(11, 6), RGB(192, 192, 192));  // One pixel wide.
        EXPECT_EQ(At(9, 5), RGB(192, 192, 192));
    }
}

// EDGE_RAISED combines an outer and an inner ring, each one pixel wide. BF_ADJUST writes the
// remaining inside back to the rectangle, so each side moves in by 2. BF_MIDDLE paints that inside
// in the face colour, which the white surface would not show by itself.
TEST_F(FillTest, RaisedEdgeAdjustsPastBothRingsAndFillsTheMiddle) {
    RECT rect{0, 0, 20, 10};
    DrawEdge(m_dc, &rect, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(rect, (RECT{2, 2, 18, 8}));
    EXPECT_EQ(At(1, 1), RGB(255, 255, 255));  // Inner ring: 3-D highlight.
    EXPECT_EQ(At(0, 5), RGB(223, 223, 223));  // Outer ring: 3-D light.
    EXPECT_EQ(At(19, 9), RGB(0, 0, 0));
    EXPECT_EQ(At(5, 5), RGB(192, 192, 192));
}

TEST_F(FillTest, BitBltHonoursBothOriginsAndTheDestinationClip) {
    HDC memory = CreateCompatibleDC(m_dc);
    // The bitmap is made from m_dc and not from the memory DC, which would give a monochrome one
    // that cannot hold the colour set below.
    HBITMAP bitmap = CreateCompatibleBitmap(m_dc, 10, 10);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const RECT all{0, 0, 10, 10};
    FillRect(memory, &all, GetSysColorBrush(COLOR_WINDOWTEXT));
    SetPixel(memory, 0, 0, RGB(9, 8, 7));
    SetViewportOrgEx(memory, -2, -3, nullptr);  // Logical (2,3) of the memory DC is its pixel (0,0).
    SetViewportOrgEx(m_dc, 5, 5, nullptr);
    // The clip is taken in logical coordinates, so it has to follow the origin change: x 0..3
    // becomes 5..8 on the device. The copy starts at device x 6, which leaves two of its four
    // columns.
    IntersectClipRect(m_dc, 0, 0, 3, 100);
    ASSERT_TRUE(BitBlt(m_dc, 1, 1, 4, 4, memory, 2, 3, SRCCOPY));
    EXPECT_EQ(At(6, 6), RGB(9, 8, 7));
    EXPECT_EQ(At(7, 6), kBlack);
    EXPECT_EQ(InkBounds(), (RECT{6, 6, 8, 10}));  // Logical x 3 on is clipped away.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

// A DC copying onto itself, as scrolling does: every pixel of the clipped
// destination takes the source pixel from before the copy, whichever way
// the content moves, also with a clip of several rectangles and bands.
TEST_F(FillTest, BitBltOntoItselfCopiesAsIfAtOnce) {
    struct Case {
        int dx, dy;
    };
    // The shifts go down, up, diagonally and left, since each needs another safe copying order.
    // With {0,3}, row 14 in the lower band reads row 11 in the upper band, which is itself
    // overwritten, so finishing the upper band first would spoil it.
    const Case cases[] = {{0, 3}, {0, -3}, {0, 12}, {2, 1}, {-3, 0}};
    for (const Case& c : cases) {
        // Each pixel gets a number that tells its position, so a wrong value shows where it came
        // from. The surface is refilled for each case because the previous copy has moved the
        // numbers.
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                m_surface.Pixels()[y * kWidth + x] = static_cast<std::uint32_t>(y * 256 + x);
        }
        gdi::ScopedSaveDC saved(m_dc);
        HRGN clip = CreateRectRgn(4, 2, 20, 14);  // Two rectangles in one band, one in the band below.
        HRGN second = CreateRectRgn(24, 2, 40, 14);
        CombineRgn(clip, clip, second, RGN_OR);
        SetRectRgn(second, 4, 14, 40, 30);
        CombineRgn(clip, clip, second, RGN_OR);
        SelectClipRgn(m_dc, clip);
        const RECT from{5, 5, 45, 35};
        ASSERT_TRUE(BitBlt(m_dc, from.left + c.dx, from.top + c.dy, 40, 30, m_dc, from.left, from.top, SRCCOPY));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const POINT point{x, y};
                RECT to = from;
                OffsetRect(&to, c.dx, c.dy);
                // Only the destination is clipped. With {-3,0}, pixel (19,10) takes the value of
                // (22,10), although that source lies in the gap between the two upper rectangles.
                // Pixels outside the clip or the shifted rectangle must keep their own number.
                const bool copied = PtInRegion(clip, x, y) && PtInRect(&to, point);
                const int sx = copied ? x - c.dx : x, sy = copied ? y - c.dy : y;
                ASSERT_EQ(m_surface.PixelAt(x, y), static_cast<std::uint32_t>(sy * 256 + sx))
                    << "moved by " << c.dx << "," << c.dy << " at " << x << "," << y;
            }
        }
        // The regions are deleted only here because the checks above still query clip.
        DeleteObject(second);
        DeleteObject(clip);
    }
}

// When a monochrome bitmap is copied to a colour DC, the destination DC's colours apply: 1 bits
// take its background colour and 0 bits its text colour.
TEST_F(FillTest, MonochromeSourceTakesTextAndBackgroundColours) {
    const BYTE bits[] = {0x80, 0, 0x00, 0};  // 2x2: only the top-left pixel set (white).
    HBITMAP mono = CreateBitmap(2, 2, 1, 1, bits);
    HDC memory = CreateCompatibleDC(m_dc);
    HGDIOBJ previous = SelectObject(memory, mono);
    SetTextColor(m_dc, RGB(10, 20, 30));
    SetBkColor(m_dc, RGB(40, 50, 60));
    BitBlt(m_dc, 0, 0, 2, 2, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(At(0, 0), RGB(40, 50, 60));
    EXPECT_EQ(At(1, 0), RGB(10, 20, 30));
    EXPECT_EQ(At(1, 1), RGB(10, 20, 30));
    SelectObject(memory, previous);
    DeleteObject(mono);
    DeleteDC(memory);
}

TEST_F(FillTest, CompatibleBitmapOfAFreshMemoryDCIsMonochrome) {
    // A new memory DC starts out with a one-pixel monochrome bitmap selected, and
    // CreateCompatibleBitmap follows the bitmap selected in the DC.
    HDC memory = CreateCompatibleDC(m_dc);
    HBITMAP fromMemory = CreateCompatibleBitmap(memory, 4, 4);
    HBITMAP fromWindow = CreateCompatibleBitmap(m_dc, 4, 4);
    BITMAP info;
    ASSERT_EQ(GetObjectA(fromMemory, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmBitsPixel, 1);
    GetObjectA(fromWindow, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 32);
    EXPECT_EQ(info.bmWidth, 4);
    DeleteObject(fromMemory);
    DeleteObject(fromWindow);
    DeleteDC(memory);
}

TEST_F(FillTest, StretchBltSamplesNearestPixels) {
    gdi::OwnedDC memory(CreateCompatibleDC(m_dc));
    gdi::OwnedObject<HBITMAP> bitmap(CreateCompatibleBitmap(m_dc, 2, 1));
    // Declared last, so its scope ends before those of the bitmap and the DC it refers to.
    gdi::ScopedSelect selected(memory.Get(), bitmap.Get());
    SetPixel(memory.Get(), 0, 0, RGB(255, 0, 0));
    SetPixel(memory.Get(), 1, 0, RGB(0, 0, 255));
    // Each source pixel becomes a 2x2 block: columns 0 and 1 are red, 2 and 3 blue. Checking
    // columns 1 and 2, where the blocks meet, would reveal any blending.
    StretchBlt(m_dc, 0, 0, 4, 2, memory.Get(), 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(At(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(At(2, 0), RGB(0, 0, 255));
    EXPECT_EQ(InkBounds(), (RECT{0, 0, 4, 2}));
}

TEST_F(FillTest, SavedStateScopeRestoresTheClip) {
    {
        gdi::ScopedSaveDC saved(m_dc);
        IntersectClipRect(m_dc, 0, 0, 1, 1);
        PatBlt(m_dc, 0, 0, kWidth, kHeight, BLACKNESS);
        EXPECT_EQ(InkBounds(), (RECT{0, 0, 1, 1}));
    }
    // The same fill as inside the scope now reaches the far corner, which it can do only if the
    // one-pixel clip is gone.
    PatBlt(m_dc, 0, 0, kWidth, kHeight, BLACKNESS);
    EXPECT_EQ(At(kWidth - 1, kHeight - 1), kBlack);
}

// A line from x 2 to x 6 paints pixels 2 to 5, so the ink ends at 6, exclusive. Drawing the same
// line again with a white XOR pen hits exactly those pixels; one pixel more or less would leave
// ink behind.
TEST_F(FillTest, LinesExcludeTheirEndAndXorPenRestores) {
    MoveToEx(m_dc, 2, 2, nullptr);
    LineTo(m_dc, 6, 2);
    EXPECT_EQ(InkBounds(), (RECT{2, 2, 6, 3}));
    SetROP2(m_dc, R2_XORPEN);
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ previous = SelectObject(m_dc, white);
    MoveToEx(m_dc, 2, 2, nullptr);
    LineTo(m_dc, 6, 2);
    EXPECT_EQ(InkBounds(), std::nullopt);  // Black ^ white gives the white back.
    SelectObject(m_dc, previous);
    DeleteObject(white);
}

}  // namespace
