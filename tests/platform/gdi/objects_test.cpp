// Object lifetimes: stale handles, stock objects, selected objects, the live
// count, saved DC states.
#include <algorithm>
#include <vector>

#include "platform/gdi/surface.h"
#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using ObjectsTest = GdiTest;

// Slots are reused, so an old handle must differ from the one now in its slot. Every call given
// the old value has to fail by its own return convention, and the newcomer has to come through
// untouched.
TEST_F(ObjectsTest, StaleHandleResolvesToNothingAndCallsFailHarmlessly) {
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    ASSERT_TRUE(DeleteObject(brush));
    HBRUSH newcomer = CreateSolidBrush(RGB(4, 5, 6));  // Reuses the slot under a new generation.
    EXPECT_NE(newcomer, brush);
    const RECT rect{0, 0, 5, 5};
    // Had the old handle resolved to the newcomer, this would return nonzero and leave ink on the
    // white surface, so both the result and the pixels are checked.
    EXPECT_EQ(FillRect(m_dc, &rect, brush), 0);
    EXPECT_EQ(InkBounds(), std::nullopt);
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_FALSE(SelectObject(m_dc, brush));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(GetObjectType(newcomer), static_cast<DWORD>(OBJ_BRUSH));
    // The fixture's destructor expects a live count of zero, so even the brush that only occupied
    // the slot must go.
    DeleteObject(newcomer);

    HDC memory = CreateCompatibleDC(m_dc);
    DeleteDC(memory);
    EXPECT_FALSE(PatBlt(memory, 0, 0, 5, 5, BLACKNESS));
    // Failure is 0xFFFFFFFF here rather than 0, because 0 is a valid previous colour, black.
    EXPECT_EQ(SetTextColor(memory, 0), 0xFFFFFFFFu);
    EXPECT_FALSE(DeleteDC(memory));
}

TEST_F(ObjectsTest, StockObjectsSurviveDeleteObject) {
    for (int which : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, BLACK_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
        SCOPED_TRACE(which);
        HGDIOBJ stock = GetStockObject(which);
        ASSERT_TRUE(stock);
        // Deleting a stock object reports success but does nothing: the type query that follows
        // still has to recognise the handle.
        EXPECT_TRUE(DeleteObject(stock));
        EXPECT_NE(GetObjectType(stock), 0u);
    }
    EXPECT_TRUE(DeleteObject(GetSysColorBrush(COLOR_WINDOW)));
    const RECT rect{0, 0, 2, 2};
    // The black brush was among those "deleted" above, so this shows that it still paints and not
    // merely that its handle resolves.
    EXPECT_EQ(FillRect(m_dc, &rect, GdiHandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 1);
    EXPECT_EQ(At(1, 1), RGB(0, 0, 0));
}

TEST_F(ObjectsTest, SelectedObjectCannotBeDeletedUntilDeselected) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
    HGDIOBJ previous = SelectObject(m_dc, pen);
    EXPECT_EQ(previous, GetStockObject(BLACK_PEN));
    EXPECT_FALSE(DeleteObject(pen));
    // Putting the old pen back is what releases the new one; the same DeleteObject call that was
    // refused above now succeeds.
    SelectObject(m_dc, previous);
    EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(ObjectsTest, LiveObjectCountSeesEveryKindAndReturnsToZero) {
    const std::size_t before = m_engine.LiveObjectCount();
    LOGFONTA logical;
    logical.lfHeight = -12;
    const BYTE index = 0;
    const COLORREF palette[] = {RGB(1, 1, 1)};
    HGDIOBJ objects[] = {CreateSolidBrush(0), CreatePen(PS_SOLID, 1, 0), CreateFontIndirectA(&logical),
                         CreateBitmap(2, 2, 1, 32, nullptr), CreateRectRgn(0, 0, 1, 1)};
    HDC memory = CreateCompatibleDC(m_dc);
    HICON icon = CreateIconFromIndexes(1, 1, &index, palette, nullptr);
    // Seven is the five handles in the array plus the memory DC and the icon. The bitmap a new
    // memory DC starts with adds nothing to the count.
    EXPECT_EQ(m_engine.LiveObjectCount(), before + 7);
    for (HGDIOBJ object : objects) EXPECT_TRUE(DeleteObject(object));
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(m_engine.LiveObjectCount(), before);
}

// Fills a table through `create` until it refuses; answers what it handed out.
template <class H, class Create>
std::vector<H> FillUntilRefused(Create create) {
    std::vector<H> made;
    // The inclusive bound allows 65537 attempts, so a table of up to 65536 slots has to refuse
    // within the loop.
    for (int i = 0; i <= 0x10000; ++i) {
        const H handle = create();
        if (!handle) return made;
        made.push_back(handle);
    }
    // Reaching this records a failure but still returns the handles, so the caller can free them.
    ADD_FAILURE() << "the table never filled";
    return made;
}

TEST_F(ObjectsTest, FullTablesFailTheCreationWithANullHandleAndNeverRepeatALiveHandle) {
    std::vector<HBRUSH> brushes = FillUntilRefused<HBRUSH>([] { return CreateSolidBrush(RGB(1, 2, 3)); });
    ASSERT_FALSE(brushes.empty());
    EXPECT_FALSE(CreatePen(PS_SOLID, 1, 0)) << "every kind of object shares the full table";
    EXPECT_EQ(GetObjectType(brushes.front()), static_cast<DWORD>(OBJ_BRUSH));
    ASSERT_TRUE(DeleteObject(brushes.back()));
    // The deleted handle leaves the list too, or the clean-up loop would pass a stale handle to
    // DeleteObject.
    brushes.pop_back();
    const HPEN pen = CreatePen(PS_SOLID, 1, 0);
    EXPECT_TRUE(pen) << "a freed slot is taken again";
    EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
    // The oldest brush must still be a brush after the pen took a slot, which shows that no live
    // slot was overwritten.
    EXPECT_EQ(GetObjectType(brushes.front()), static_cast<DWORD>(OBJ_BRUSH));
    for (HBRUSH brush : brushes) DeleteObject(brush);
    DeleteObject(pen);

    std::vector<HDC> dcs = FillUntilRefused<HDC>([this] { return CreateCompatibleDC(m_dc); });
    EXPECT_FALSE(dcs.empty());
    EXPECT_EQ(std::find(dcs.begin(), dcs.end(), m_dc), dcs.end()) << "no DC repeats the fixture's";
    for (HDC dc : dcs) DeleteDC(dc);
}

TEST_F(ObjectsTest, MemoryDCStartsWithAOnePixelMonochromeBitmap) {
    HDC memory = CreateCompatibleDC(m_dc);
    BITMAP info;
    ASSERT_TRUE(GetObjectA(GetCurrentObject(memory, OBJ_BITMAP), sizeof info, &info));
    EXPECT_EQ(info.bmWidth, 1);
    EXPECT_EQ(info.bmHeight, 1);
    EXPECT_EQ(info.bmBitsPixel, 1);
    DeleteDC(memory);
}

TEST_F(ObjectsTest, RestoreDCPutsBackColoursObjectsAndClip) {
    SetTextColor(m_dc, RGB(1, 1, 1));
    const int saved = SaveDC(m_dc);
    SetTextColor(m_dc, RGB(2, 2, 2));
    SelectObject(m_dc, GetStockObject(DEFAULT_GUI_FONT));
    IntersectClipRect(m_dc, 0, 0, 2, 2);
    // A second save above the first: restoring to `saved` must discard this level as well, which
    // the last check relies on.
    SaveDC(m_dc);
    ASSERT_TRUE(RestoreDC(m_dc, saved));
    EXPECT_EQ(GetTextColor(m_dc), RGB(1, 1, 1));
    // No font was selected before the save, so the restored one is the DC's initial font.
    EXPECT_EQ(GetCurrentObject(m_dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    RECT box;
    EXPECT_EQ(GetClipBox(m_dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, kWidth, kHeight}));
    EXPECT_FALSE(RestoreDC(m_dc, -1));  // Nothing saved is left.
}

// Pixels are kept in memory: a surface beyond the size limit is refused
// without an attempt to allocate it, and a resize to one changes nothing.
TEST(SurfaceLimitTest, ASurfaceBeyondTheLimitIsRefusedAndAResizeToItKeepsThePixels) {
    EXPECT_FALSE(gdi::Surface::Make(60000, 60000));
    // The limit holds for each side, not just the area: one pixel too wide is refused even at
    // height 1, while exactly kMaxSide is accepted below.
    EXPECT_FALSE(gdi::Surface::Make(gdi::Surface::kMaxSide + 1, 1));
    EXPECT_FALSE(gdi::Surface::Make(-1, 10));
    auto surface = gdi::Surface::Make(gdi::Surface::kMaxSide, 8);
    ASSERT_TRUE(surface);
    surface->Pixels()[3] = 0x123456;
    EXPECT_FALSE(surface->Resize(60000, 60000));
    EXPECT_EQ(surface->Width(), gdi::Surface::kMaxSide);
    EXPECT_EQ(surface->PixelAt(3, 0), 0x123456u);
    // Column 3 is the last one a width of 4 keeps, so the marked pixel must survive the shrink.
    ASSERT_TRUE(surface->Resize(4, 4));
    EXPECT_EQ(surface->PixelAt(3, 0), 0x123456u);
}

TEST(MulDivTest, RoundsHalfAwayFromZeroAndRefusesDivisionByZero) {
    struct Case {
        int number, numerator, denominator, expected;
    };
    // 5*1/2 is 2.5 and gives 3, and -2.5 gives -3; 8*96/72 is 10.67 and gives 11. A zero divisor
    // or a result outside int gives -1: 0x40000000*4/2 is 2^31, one more than int holds.
    const Case cases[] = {{5, 1, 2, 3},     {-5, 1, 2, -3},         {5, 1, -2, -3},
                          {-5, -1, -2, -3}, {7, 96, 72, 9},         {8, 96, 72, 11},
                          {1, 1, 0, -1},    {0x7FFFFFFF, 2, 1, -1}, {0x40000000, 4, 2, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << "*" << c.numerator << "/" << c.denominator;
    }
}

}  // namespace
