// Painting: only what was invalidated is painted, parents before children,
// children covered by a parent without WS_CLIPCHILDREN repaint with it,
// WM_SETREDRAW FALSE and SWP_NOREDRAW paint nothing, and what was painted
// reaches the screen.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gdi/gdi.h"
#include "tests/support/message_log.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

// COLORREF keeps red in its lowest byte, while the screen pixels compared here have it in the
// highest. RGB(255, 0, 0) is 0x0000FF as a COLORREF and comes out as 0xFF0000.
std::uint32_t Rgb(COLORREF colour) { return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour); }

// A handler that records each paint's rectangle and fills it with a colour.
struct Painter {
    explicit Painter(COLORREF c) : colour(c) {}
    COLORREF colour;
    std::vector<RECT> painted;
    // Gets one entry per paint, in step with painted. The fixture's SetUp clears only painted, so
    // a test that reads these flags must clear them itself first.
    std::vector<BOOL> erase;

    // The handler captures this, so the Painter must outlive the window and must not move. The
    // colour is read at each paint, so changing it takes effect at the next one.
    Handler AsHandler() {
        return [this](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_PAINT) return std::nullopt;
            PAINTSTRUCT ps;
            // BeginPaint takes the update region and marks it valid. A WM_PAINT handled without it
            // would be generated again and again, and RunUntilIdle would not come to rest.
            HDC dc = BeginPaint(hwnd, &ps);
            painted.push_back(ps.rcPaint);
            erase.push_back(ps.fErase);
            HBRUSH brush = CreateSolidBrush(colour);
            RECT all;
            GetClientRect(hwnd, &all);
            FillRect(dc, &all, brush);  // The DC's clip keeps this to the update region.
            // FillRect was given the brush directly and it was never selected into the DC, so it
            // can go before EndPaint.
            DeleteObject(brush);
            EndPaint(hwnd, &ps);
            return 0;
        };
    }
};

class PaintingTest : public PlatformTest {
protected:
    // Each test starts from a red parent with a 100 x 50 blue child, both already painted on the
    // screen. The records of that first paint are dropped, so the counts in the tests cover only
    // what they cause themselves.
    void SetUp() override {
        top = CreateTopLevel({100, 100, 400, 300}, topPainter.AsHandler());
        child = CreateChild(top, {10, 10, 110, 60}, 1, childPainter.AsHandler());
        RunUntilIdle();
        topPainter.painted.clear();
        childPainter.painted.clear();
    }
    Painter topPainter{RGB(255, 0, 0)};
    Painter childPainter{RGB(0, 0, 255)};
    HWND top, child;
};

// The area starts at x = 150 and the child ends at x = 110, so the two do not meet and the child
// must stay unpainted.
TEST_F(PaintingTest, OnlyTheInvalidatedRectangleIsPaintedAndShown) {
    const RECT area = {150, 100, 200, 140};
    InvalidateRect(top, &area, TRUE);
    RunUntilIdle();
    ASSERT_EQ(topPainter.painted.size(), 1u);
    EXPECT_EQ(topPainter.painted[0], area);
    EXPECT_TRUE(childPainter.painted.empty());
    EXPECT_EQ(ScreenPixel(top, {160, 110}), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(top, {140, 110}), 0xFF0000u);  // From the first paint, still there.
}

// A region of two rectangles repaints those two and not the gap between them
// that its bounding box would take in.
TEST_F(PaintingTest, ARegionInvalidatesItsRectanglesNotItsBoundingBox) {
    // The same region goes through both ways of invalidating by region, and each has to keep the
    // two rectangles apart.
    const std::function<void(HWND, HRGN)> invalidators[] = {
        [](HWND hwnd, HRGN region) { InvalidateRgn(hwnd, region, TRUE); },
        [](HWND hwnd, HRGN region) { RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | RDW_ERASE); },
    };
    // Each pass paints in a new colour, green and then dark blue, so pixels left by the first pass
    // cannot satisfy the second.
    COLORREF colour = RGB(0, 255, 0);
    for (const auto& invalidate : invalidators) {
        topPainter.colour = colour;
        HRGN region = CreateRectRgn(150, 100, 170, 120);
        HRGN second = CreateRectRgn(220, 100, 240, 120);
        // The destination may also be a source. The result covers x from 150 to 170 and from 220
        // to 240, and its bounding box would also take in x = 195, the pixel tested as the gap.
        CombineRgn(region, region, second, RGN_OR);
        invalidate(top, region);
        DeleteObject(second);
        // The region is deleted before anything is painted, so the invalidation must have taken
        // what it needs from it during the call.
        DeleteObject(region);
        RunUntilIdle();
        EXPECT_EQ(ScreenPixel(top, {160, 110}), Rgb(colour));
        EXPECT_EQ(ScreenPixel(top, {230, 110}), Rgb(colour));
        // Neither pass touches the gap, so it keeps the red of the very first paint throughout.
        EXPECT_EQ(ScreenPixel(top, {195, 110}), 0xFF0000u) << "the gap between the rectangles was repainted";
        colour = RGB(0, 0, 128);
    }
}

TEST_F(PaintingTest, ParentsPaintBeforeTheChildrenTheyCoverWithoutClipChildren) {
    MessageLog log;
    log.Watch(top, "top");
    log.Watch(child, "child");
    // Only the parent is invalidated. Its fill runs over the child, so the child has to be
    // repainted too, and after the parent, or the red would stay on top.
    InvalidateRect(top, nullptr, TRUE);
    RunUntilIdle();
    const std::vector<std::string> expected = {"top:WM_PAINT", "child:WM_PAINT"};
    EXPECT_EQ(log.Sequence({WM_PAINT}), expected) << log.Dump();
    EXPECT_EQ(ScreenPixel(child, {5, 5}), 0x0000FFu);  // The child's colour lies on top.
}

// The counterpart of the test above: with WS_CLIPCHILDREN the parent's paint leaves the child's
// area alone, so the same invalidation gives one parent paint and no child paint.
TEST_F(PaintingTest, ClipChildrenKeepsTheParentOffItsChildrenAndTheChildrenValid) {
    SetWindowLongA(top, GWL_STYLE, GetWindowLongA(top, GWL_STYLE) | WS_CLIPCHILDREN);
    InvalidateRect(top, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_EQ(topPainter.painted.size(), 1u);
    EXPECT_TRUE(childPainter.painted.empty());
}

// Answering 0 to WM_ERASEBKGND says that nothing was erased, so BeginPaint reports fErase as TRUE
// when erasing was asked for. The second invalidation passes FALSE, asks for none and gives FALSE.
TEST_F(PaintingTest, TheEraseFlagTellsWhetherTheBackgroundStillNeedsErasing) {
    WindowSpec windowSpec;
    windowSpec.style = WS_CHILD | WS_VISIBLE;
    windowSpec.parent = top;
    windowSpec.rect = {150, 10, 250, 60};
    Painter painter{RGB(0, 255, 0)};
    windowSpec.handler = [&](HWND hwnd, UINT message, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (message == WM_ERASEBKGND) return 0;  // Leaves the erasing to the paint.
        return painter.AsHandler()(hwnd, message, w, l);
    };
    HWND hwnd = CreateTestWindow(windowSpec);
    RunUntilIdle();
    // The paint that followed creation has recorded a flag of its own, which would otherwise come
    // first in the list.
    painter.erase.clear();
    InvalidateRect(hwnd, nullptr, TRUE);
    RunUntilIdle();
    InvalidateRect(hwnd, nullptr, FALSE);
    RunUntilIdle();
    const std::vector<BOOL> expected = {TRUE, FALSE};
    EXPECT_EQ(painter.erase, expected);
}

TEST_F(PaintingTest, TheDefaultPaintValidatesAndErasesWithTheClassBrush) {
    HWND plain = CreateChild(top, {150, 10, 250, 60}, 2);  // No paint handler of its own.
    RunUntilIdle();
    RECT update;
    // With no update region left GetUpdateRect returns FALSE, which shows that the default
    // handling validated the window and did not merely draw it.
    EXPECT_FALSE(GetUpdateRect(plain, &update, FALSE));
    EXPECT_EQ(ScreenPixel(plain, {5, 5}), Rgb(GetSysColor(COLOR_WINDOW)));
}

// Turning redraw off is not the same as hiding: IsWindowVisible stays TRUE, yet invalidation leads
// to no paint and a DC for the window has an empty clip, so direct drawing is lost as well.
TEST_F(PaintingTest, SetRedrawFalseStopsInvalidationAndDrawingUntilTurnedOn) {
    SendMessageA(child, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(child, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_TRUE(childPainter.painted.empty());
    EXPECT_TRUE(IsWindowVisible(child));
    HDC dc = GetDC(child);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), NULLREGION);
    ReleaseDC(child, dc);
    SendMessageA(child, WM_SETREDRAW, TRUE, 0);
    // The test invalidates afresh after turning redraw on and expects exactly one paint from it.
    InvalidateRect(child, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_EQ(childPainter.painted.size(), 1u);
}

TEST_F(PaintingTest, NoRedrawMovesPaintNothingWhileOrdinaryMovesRepaintBothPlaces) {
    // SWP_NOSIZE makes the two zeros for the size count for nothing, so the child stays 100 x 50.
    // It now covers (150, 100) to (250, 150), the rectangle the parent must repaint once the child
    // moves back.
    SetWindowPos(child, nullptr, 150, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
    RunUntilIdle();
    EXPECT_TRUE(topPainter.painted.empty());
    EXPECT_TRUE(childPainter.painted.empty());
    SetWindowPos(child, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RunUntilIdle();
    ASSERT_EQ(topPainter.painted.size(), 1u);
    EXPECT_EQ(topPainter.painted[0], (RECT{150, 100, 250, 150}));  // The place it left.
    EXPECT_EQ(childPainter.painted.size(), 1u);
    EXPECT_EQ(ScreenPixel(top, {160, 110}), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(child, {5, 5}), 0x0000FFu);
}

TEST_F(PaintingTest, UpdateWindowPaintsAtOnce) {
    InvalidateRect(child, nullptr, FALSE);
    // The update is asked of the parent, but only the child is invalid, so UpdateWindow has to go
    // down the tree. The loop does not run before the check, so the paint can only have come from
    // this call.
    UpdateWindow(top);
    EXPECT_EQ(childPainter.painted.size(), 1u);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(child, &update, FALSE));
}

// What a synchronous repaint drew is on the screen when it returns, before
// the queue runs again.
TEST_F(PaintingTest, UpdateWindowPresentsWhatItPainted) {
    // A new colour tells a new paint from the old one, which was blue as well until now.
    childPainter.colour = RGB(0, 255, 0);
    InvalidateRect(child, nullptr, FALSE);
    EXPECT_EQ(ScreenPixel(child, {5, 5}), 0x0000FFu);  // Invalidating alone shows nothing new.
    UpdateWindow(child);
    EXPECT_EQ(ScreenPixel(child, {5, 5}), 0x00FF00u);
}

// If the child painted first, the parent's later paint would cover it. The parent is therefore
// painted ahead of it within the same call, although only the child was named.
TEST_F(PaintingTest, UpdateWindowOnAChildPaintsTheParentThatWouldCoverItFirst) {
    MessageLog log;
    log.Watch(top, "top");
    log.Watch(child, "child");
    InvalidateRect(top, nullptr, TRUE);
    UpdateWindow(child);
    const std::vector<std::string> expected = {"top:WM_PAINT", "child:WM_PAINT"};
    EXPECT_EQ(log.Sequence({WM_PAINT}), expected) << log.Dump();
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(child, {5, 5}), 0x0000FFu) << "the parent's paint does not cover the child afterwards";

    SetWindowLongA(top, GWL_STYLE, GetWindowLongA(top, GWL_STYLE) | WS_CLIPCHILDREN);
    InvalidateRect(top, nullptr, TRUE);
    InvalidateRect(child, nullptr, TRUE);
    UpdateWindow(child);
    // The single paint counted here is the one from the first half. The parent is invalid again,
    // but it can no longer draw over the child, so updating the child leaves it pending.
    EXPECT_EQ(topPainter.painted.size(), 1u) << "a parent that clips its children waits for its turn";
}

TEST_F(PaintingTest, HidingAChildRepaintsWhatItUncovered) {
    ShowWindow(child, SW_HIDE);
    RunUntilIdle();
    ASSERT_EQ(topPainter.painted.size(), 1u);
    EXPECT_EQ(topPainter.painted[0], (RECT{10, 10, 110, 60}));
    EXPECT_EQ(ScreenPixel(top, {20, 20}), 0xFF0000u);
}

// The child's point (80, 30) is (90, 40) in the parent and lies under the upper sibling, while (5,
// 5) lies outside it. Without WS_CLIPSIBLINGS the child's blue fill would run over the window
// above.
TEST_F(PaintingTest, ClipSiblingsKeepsALowerSiblingOffTheOneAbove) {
    HWND above = CreateChild(top, {50, 20, 150, 80}, 3);  // Created later, so on top.
    SetWindowLongA(child, GWL_STYLE, GetWindowLongA(child, GWL_STYLE) | WS_CLIPSIBLINGS);
    RunUntilIdle();
    InvalidateRect(child, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(child, {80, 30}), Rgb(GetSysColor(COLOR_WINDOW)));  // Under `above`.
    EXPECT_EQ(ScreenPixel(child, {5, 5}), 0x0000FFu);
    EXPECT_TRUE(IsWindow(above));
}

struct FrameCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    DWORD style;
    DWORD exStyle;
    RECT client;  // In window coordinates, for a 100 x 80 window.
};

class FrameTest : public PlatformTest, public ::testing::WithParamInterface<FrameCase> {};

// Setting the style bits alone does not reshape the frame, so SetWindowPos follows and makes the
// window work out its client area again. Position and size are left as they are by the flags.
TEST_P(FrameTest, StylesShapeTheFrameAndAStyleChangeTakesEffectAtTheNextMove) {
    const FrameCase& c = GetParam();
    HWND top = CreateTopLevel({100, 100, 400, 300});
    HWND hwnd = CreateChild(top, {10, 10, 110, 90}, 1);
    SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(WS_CHILD | WS_VISIBLE | c.style));
    SetWindowLongA(hwnd, GWL_EXSTYLE, static_cast<LONG>(c.exStyle));
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    RECT client;
    GetClientRect(hwnd, &client);
    POINT origin = {0, 0};
    ClientToScreen(hwnd, &origin);
    RECT window;
    GetWindowRect(hwnd, &window);
    RECT inWindow = client;
    // GetClientRect starts at (0, 0), so the rectangle is shifted by the client origin's distance
    // from the window's corner. With a border the client is 98 x 78 at (1, 1), which gives {1, 1,
    // 99, 79}.
    OffsetRect(&inWindow, origin.x - window.left, origin.y - window.top);
    EXPECT_EQ(inWindow, c.client);
}

// The expected rectangles add up from the parts: a border or static edge takes 1 pixel per side, a
// client edge 2, and a scroll bar 16. Border and vertical bar leave a right edge of 100 - 1 - 16 =
// 83; client edge and both bars give 82 and 62. A caption takes 3 at the sides and bottom and 22
// at the top.
INSTANTIATE_TEST_SUITE_P(
    Styles, FrameTest,
    ::testing::Values(FrameCase{"none", 0, 0, {0, 0, 100, 80}}, FrameCase{"border", WS_BORDER, 0, {1, 1, 99, 79}},
                      FrameCase{"clientEdge", 0, WS_EX_CLIENTEDGE, {2, 2, 98, 78}},
                      FrameCase{"staticEdge", 0, WS_EX_STATICEDGE, {1, 1, 99, 79}},
                      FrameCase{"borderAndVerticalBar", WS_BORDER | WS_VSCROLL, 0, {1, 1, 83, 79}},
                      FrameCase{"edgeAndBothBars", WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE, {2, 2, 82, 62}},
                      FrameCase{"caption", WS_CAPTION, 0, {3, 22, 97, 77}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintingTest, FramesAreDrawnInTheirColours) {
    HWND bordered = CreateChild(top, {150, 10, 250, 60}, 4, {}, WS_CHILD | WS_VISIBLE | WS_BORDER);
    RunUntilIdle();
    RECT rect;
    GetWindowRect(bordered, &rect);
    // The left column of the window rectangle is the one-pixel border itself. Ten pixels down
    // keeps the probe clear of the corner.
    EXPECT_EQ(Host().ScreenPixel({rect.left, rect.top + 10}), Rgb(GetSysColor(COLOR_WINDOWFRAME)));
    RECT frame;
    GetWindowRect(top, &frame);
    EXPECT_EQ(Host().ScreenPixel({frame.left + 30, frame.top + 8}), Rgb(GetSysColor(COLOR_ACTIVECAPTION)));
    // The new window starts at x = 500, right of the first one's edge at 400, so it changes the
    // caption's colour without covering the pixel tested.
    CreateTopLevel({500, 100, 700, 300});  // Takes the activation away.
    RunUntilIdle();
    EXPECT_EQ(Host().ScreenPixel({frame.left + 30, frame.top + 8}), Rgb(GetSysColor(COLOR_INACTIVECAPTION)));
}

TEST_F(PaintingTest, ScrollWindowMovesThePixelsAndRepaintsTheStripLeftBehind) {
    childPainter.painted.clear();
    ScrollWindow(child, 0, -20, nullptr, nullptr);
    RunUntilIdle();
    ASSERT_EQ(childPainter.painted.size(), 1u);
    // The content moves up by 20 in a client area 50 high, so only the bottom strip from 30 to 50
    // has nothing to show. Repainting more would mean that the pixels were not moved.
    EXPECT_EQ(childPainter.painted[0], (RECT{0, 30, 100, 50}));
}

}  // namespace
