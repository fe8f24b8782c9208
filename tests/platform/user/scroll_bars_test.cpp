// A window's scroll-bar state through SetScrollInfo and GetScrollInfo: the
// page and position kept inside the range, also at the ends of the int range.
#include <gtest/gtest.h>

#include <climits>

#include "tests/support/message_log.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

class ScrollBarsTest : public PlatformTest {};

struct RangeCase {
    int minimum, maximum;
    UINT page;
    int position;
    UINT keptPage;
    int keptPosition;
};

TEST_F(ScrollBarsTest, PageAndPositionStayInsideTheRangeUpToTheIntLimits) {
    const RangeCase cases[] = {
        {0, 9, 4, 100, 4, 6},                                    // The last page ends at the maximum.
        {0, 9, 20, 5, 10, 0},                                    // A page wider than the range is the range.
        {INT_MIN, INT_MAX, 0, INT_MAX, 0, INT_MAX},              // The whole int range.
        {INT_MIN, INT_MAX, UINT_MAX, 0, UINT_MAX, INT_MIN + 1},  // Its widest page.
        {INT_MAX, INT_MAX, UINT_MAX, INT_MIN, 1, INT_MAX},       // A range of one value.
    };
    HWND top = CreateTopLevel();
    HWND child = CreateChild(top, {10, 10, 110, 110}, 1, {}, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
    for (const RangeCase& c : cases) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = c.minimum;
        info.nMax = c.maximum;
        info.nPage = c.page;
        info.nPos = c.position;
        EXPECT_EQ(SetScrollInfo(child, SB_VERT, &info, TRUE), c.keptPosition) << c.minimum << ".." << c.maximum;
        SCROLLINFO read;
        read.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        ASSERT_TRUE(GetScrollInfo(child, SB_VERT, &read));
        EXPECT_EQ(read.nPage, c.keptPage) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(read.nPos, c.keptPosition) << c.minimum << ".." << c.maximum;
        RunUntilIdle();  // The bar paints with the kept state.
    }
}

// A row appended to a long list changes its bar each time; the bar is drawn
// once, at the next paint, however many changes came before it.
TEST_F(ScrollBarsTest, ChangesWithRedrawDrawTheFrameOnceAtTheNextPaint) {
    HWND top = CreateTopLevel();
    HWND child = CreateChild(top, {10, 10, 110, 110}, 1, {}, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
    RunUntilIdle();
    MessageLog log(child, "bar");
    for (int rows = 10; rows < 60; ++rows) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = rows;
        info.nPage = 5;
        info.nPos = 0;
        SetScrollInfo(child, SB_VERT, &info, TRUE);
    }
    EXPECT_EQ(log.Count(WM_NCPAINT), 0);
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_NCPAINT), 1) << log.Dump();
}

// The frame is drawn again for a change the bar shows, and left alone for
// one it does not: at a long range one value more, or a position one further,
// keeps the thumb on the same pixels.
TEST_F(ScrollBarsTest, OnlyChangesTheBarShowsDrawTheFrameAgain) {
    struct Case {
        const char* change;
        int maximum;
        int position;
        bool drawn;
    };
    const Case cases[] = {
        {"nothing", 99999, 0, false},
        {"one value more", 100000, 0, false},
        {"one position further", 99999, 1, false},
        {"to the middle", 99999, 50000, true},
        {"a range the page nearly fills", 14, 0, true},
    };
    HWND top = CreateTopLevel();
    HWND child = CreateChild(top, {10, 10, 110, 110}, 1, {}, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
    const auto set = [child](int maximum, int position) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = maximum;
        info.nPage = 10;
        info.nPos = position;
        SetScrollInfo(child, SB_VERT, &info, TRUE);
    };
    for (const Case& c : cases) {
        set(99999, 0);
        RunUntilIdle();
        MessageLog log(child, "bar");
        set(c.maximum, c.position);
        RunUntilIdle();
        EXPECT_EQ(log.Count(WM_NCPAINT), c.drawn ? 1 : 0) << c.change;
    }
}

}  // namespace
