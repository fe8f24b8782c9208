// Placing windows: SetWindowPos messages and Z order, showing and hiding,
// minimising to the icon and restoring, and the host's close, minimise and move.
#include <gtest/gtest.h>

#include <climits>

#include "tests/support/message_log.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

// Checks where windows end up and what they are told, from the caller's side through SetWindowPos
// and ShowWindow and from the desktop's side through events posted to the host. SetUp gives each
// test a captioned top-level window at {100, 100, 400, 300}, and many expected numbers follow from
// that rectangle. Host events take effect only once RunUntilIdle has handled them. The later tests
// push coordinates and sizes to the int limits and ask for a window too large for its surface.
class WindowPosTest : public PlatformTest {
protected:
    void SetUp() override { top = CreateTopLevel({100, 100, 400, 300}); }
    HWND top;
};

TEST_F(WindowPosTest, SizingSendsChangingChangedSizeAndMove) {
    HWND child = CreateChild(top, {0, 0, 50, 50});
    MessageLog log(child, "c");
    SetWindowPos(child, nullptr, 5, 6, 70, 80, SWP_NOZORDER);
    const std::vector<std::string> expected = {"c:WM_WINDOWPOSCHANGING", "c:WM_WINDOWPOSCHANGED", "c:WM_SIZE",
                                               "c:WM_MOVE"};
    EXPECT_EQ(log.Sequence({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}), expected) << log.Dump();
    // WM_SIZE packs the client width and height, here the full 70 by 80 because the child has no
    // border. WM_MOVE packs the client origin in the parent's client coordinates.
    EXPECT_EQ(log.Only(WM_SIZE)[0].lParam, MAKELPARAM(70, 80));
    EXPECT_EQ(log.Only(WM_MOVE)[0].lParam, MAKELPARAM(5, 6));
    log.Clear();
    SetWindowPos(child, nullptr, 5, 6, 70, 80, SWP_NOZORDER);  // Nothing changes: no size or move report.
    EXPECT_EQ(log.Count(WM_SIZE) + log.Count(WM_MOVE), 0) << log.Dump();
}

TEST_F(WindowPosTest, HwndTopRaisesAmongSiblingsAndTheTopOneIsHit) {
    HWND lower = CreateChild(top, {10, 10, 110, 110}, 1);
    HWND upper = CreateChild(top, {50, 50, 150, 150}, 2);
    // The squares share the area from (50, 50) to (110, 110), so (70, 70) lies in both and the hit
    // depends on Z order alone. The child created later starts on top.
    const POINT overlap = ScreenPoint(top, {70, 70});
    EXPECT_EQ(WindowFromPoint(overlap), upper);
    SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(top, GW_CHILD), lower);
    EXPECT_EQ(WindowFromPoint(overlap), lower);
    EXPECT_EQ(ChildWindowFromPoint(top, {70, 70}), lower);
}

TEST_F(WindowPosTest, VisibilityNeedsEveryAncestor) {
    HWND child = CreateChild(top, {0, 0, 50, 50});
    EXPECT_TRUE(IsWindowVisible(child));
    ShowWindow(top, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(child));
    // Hiding the parent leaves the child's own WS_VISIBLE bit set; IsWindowVisible is false
    // because an ancestor is hidden. The child therefore shows again with its parent.
    EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(Host().Find(Host().ZOrder().front())->visible);
}

TEST_F(WindowPosTest, MinimisingShrinksToTheIconAndRestoringGivesTheWindowBack) {
    MessageLog log(top, "top");
    RECT before;
    GetWindowRect(top, &before);
    ShowWindow(top, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(top));
    RECT client;
    GetClientRect(top, &client);
    EXPECT_EQ(client, (RECT{0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}));
    EXPECT_EQ(log.Only(WM_SIZE).at(0).wParam, SIZE_MINIMIZED);
    // The false flag asks for a restore, so the window comes back by way of the host's event and
    // not by a ShowWindow call.
    Host().Post(host::MinimizeEvent{Host().ZOrder().front(), false});
    RunUntilIdle();
    EXPECT_FALSE(IsIconic(top));
    RECT after;
    GetWindowRect(top, &after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(log.Only(WM_SIZE).back().wParam, SIZE_RESTORED);
}

TEST_F(WindowPosTest, TheHostsCloseBoxClosesThroughTheSystemCommand) {
    MessageLog log(top, "top");
    Host().Post(host::CloseEvent{Host().ZOrder().front()});
    RunUntilIdle();
    EXPECT_EQ(log.Only(WM_SYSCOMMAND).at(0).wParam, SC_CLOSE);
    EXPECT_EQ(log.Count(WM_CLOSE), 1);
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(WindowPosTest, AMoveByTheDesktopIsFollowedAndToldWithWmMove) {
    HWND child = CreateChild(top, {10, 20, 60, 70});
    MessageLog log(top, "top");
    const POINT clientBefore = ScreenPoint(top, {0, 0});
    Host().MoveByDesktop(user::HostSurfaceOf(top), {250, 180});
    RunUntilIdle();
    RECT rect;
    GetWindowRect(top, &rect);
    // The size of 300 by 200 is kept: 250 + 300 = 550 and 180 + 200 = 380. The shift from (100,
    // 100) is (150, 80), which the client origin must follow too.
    EXPECT_EQ(rect, (RECT{250, 180, 550, 380}));
    const POINT clientAfter = ScreenPoint(top, {0, 0});
    EXPECT_EQ(clientAfter, (POINT{clientBefore.x + 150, clientBefore.y + 80}));
    ASSERT_EQ(log.Count(WM_MOVE), 1) << log.Dump();
    // For a top-level window WM_MOVE carries the client origin in screen coordinates, not the
    // frame's corner.
    EXPECT_EQ(log.Only(WM_MOVE)[0].lParam, MAKELPARAM(clientAfter.x, clientAfter.y));
    EXPECT_EQ(log.Count(WM_SIZE), 0);
    EXPECT_EQ(WindowFromPoint(ScreenPoint(child, {5, 5})), child);  // Hit testing is at the new place.
    EXPECT_EQ(SurfaceOf(top)->params.screenBounds, rect);
}

TEST_F(WindowPosTest, MapWindowPointsConvertsBetweenClientAreas) {
    HWND a = CreateChild(top, {10, 20, 60, 70});
    HWND b = CreateChild(top, {100, 50, 150, 90});
    POINT point = {1, 2};
    MapWindowPoints(a, b, &point, 1);
    // The point goes through the common parent: (1, 2) in `a` is (11, 22) in `top`, which is (-89,
    // -28) in `b`.
    EXPECT_EQ(point, (POINT{1 + 10 - 100, 2 + 20 - 50}));
    RECT rect = {0, 0, 4, 4};
    AdjustWindowRectEx(&rect, WS_CAPTION, FALSE, WS_EX_CLIENTEDGE);
    // The frame adds 5 on each side and 19 more at the top for the caption.
    EXPECT_EQ(rect, (RECT{-5, -24, 9, 9}));
}

}  // namespace

namespace {

// A drag notification may carry any point; the conversions saturate at the
// int limits instead of wrapping (or overflowing, which is undefined).
TEST_F(WindowPosTest, CoordinateConversionsSaturateAtTheIntLimits) {
    // The child's client origin has positive screen coordinates, so converting to client subtracts
    // and runs below INT_MIN, while converting to screen adds and runs above INT_MAX.
    const HWND child = CreateChild(top, {10, 10, 60, 60});
    POINT low{INT_MIN, INT_MIN + 1};
    ScreenToClient(child, &low);
    EXPECT_EQ(low.x, INT_MIN);
    EXPECT_EQ(low.y, INT_MIN);
    POINT high{INT_MAX, INT_MAX - 1};
    ClientToScreen(child, &high);
    EXPECT_EQ(high.x, INT_MAX);
    EXPECT_EQ(high.y, INT_MAX);
    POINT points[] = {{INT_MAX, INT_MIN}, {0, 0}};
    MapWindowPoints(child, HWND(), points, 2);
    EXPECT_EQ(points[0].x, INT_MAX);
    // Each axis saturates on its own: x is clamped, while y moves up from INT_MIN, stays in range
    // and must be exact.
    EXPECT_EQ(points[0].y, INT_MIN + ScreenPoint(child, {0, 0}).y);
    EXPECT_EQ(points[1].x, ScreenPoint(child, {0, 0}).x) << "ordinary points move as before";
    RECT frame{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    AdjustWindowRectEx(&frame, WS_CAPTION, FALSE, WS_EX_CLIENTEDGE);
    EXPECT_EQ(frame, (RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
}

}  // namespace

namespace {

// Windows placed anywhere in the int range: creation, showing, painting,
// moving and the geometry calls saturate at the limits (the sanitizer run
// sees no overflow), and a window's rectangle never ends before it starts.
TEST_F(WindowPosTest, WindowsNearTheIntLimitsAreCreatedMovedAndPaintedWithoutOverflow) {
    struct Placement {
        const char* what;
        int x, y, cx, cy;
    };
    const Placement placements[] = {
        {"at the high limit", INT_MAX - 10, INT_MAX - 10, 100, 100},
        {"at the low limit", INT_MIN, INT_MIN, 100, 100},
        {"the widest", INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {"wide from the middle", 0, 0, INT_MAX, INT_MAX},
        {"reaching past the high limit", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    // A failed ASSERT returns from this lambda only, not from the test. The last conversion has no
    // expectation; it is made so that an overflow in it would show in a sanitizer run.
    const auto checkSane = [](HWND hwnd, const char* what) {
        RECT window{}, client{};
        ASSERT_TRUE(GetWindowRect(hwnd, &window)) << what;
        ASSERT_TRUE(GetClientRect(hwnd, &client)) << what;
        EXPECT_LE(window.left, window.right) << what;
        EXPECT_LE(window.top, window.bottom) << what;
        EXPECT_GE(client.right, 0) << what;
        EXPECT_GE(client.bottom, 0) << what;
        POINT corner{client.right, client.bottom};
        ClientToScreen(hwnd, &corner);
    };
    for (const Placement& p : placements) {
        // The border and scroll bar take space from the client area, so the client size is a
        // subtraction that must not go below zero.
        const HWND child = CreateWindowExA(0, kTestClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, p.x, p.y,
                                           p.cx, p.cy, top, HMENU(), HINSTANCE(), nullptr);
        ASSERT_TRUE(child) << p.what;
        checkSane(child, p.what);
        const HWND grandchild = CreateWindowExA(0, kTestClass, "", WS_CHILD | WS_VISIBLE, p.x, p.y, p.cx, p.cy, child,
                                                HMENU(), HINSTANCE(), nullptr);
        ASSERT_TRUE(grandchild) << p.what;
        checkSane(grandchild, p.what);
        InvalidateRect(top, nullptr, TRUE);
        RunUntilIdle();
        // Position and size trade places on purpose. "At the low limit" becomes a window at (100,
        // 100) with a width and height of INT_MIN, which must still give a rectangle with right
        // not less than left.
        SetWindowPos(child, HWND(), p.cx, p.cy, p.x, p.y, SWP_NOZORDER);
        checkSane(child, p.what);
        RunUntilIdle();
        // Sends hit testing through the child at its extreme place.
        Click(top, {5, 5});
        DestroyWindow(child);

        // A top-level window at such a place; its size is one its surface can have.
        const HWND popup = CreateWindowExA(0, kTestClass, "", WS_POPUP | WS_CAPTION | WS_VISIBLE, p.x, p.y, 200, 100,
                                           HWND(), HMENU(), HINSTANCE(), nullptr);
        ASSERT_TRUE(popup) << p.what;
        checkSane(popup, p.what);
        RunUntilIdle();
        DestroyWindow(popup);
    }
}

// A top-level window's pixels are kept in memory: one too large for that is
// refused (no window, no exception), and an existing one is not sized to it.
TEST_F(WindowPosTest, ATopLevelWindowTooLargeForItsSurfaceIsRefused) {
    HWND huge = HWND();
    // 60000 by 60000 is 3.6 billion pixels, more than an int can count.
    EXPECT_NO_THROW(huge = CreateWindowExA(0, kTestClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 60000, 60000, HWND(),
                                           HMENU(), HINSTANCE(), nullptr));
    EXPECT_FALSE(huge);
    EXPECT_EQ(GetTopWindow(HWND()), top) << "no window was left behind";

    // A refused resize must change nothing, so the old rectangle is checked after the failure.
    EXPECT_FALSE(SetWindowPos(top, HWND(), 0, 0, 60000, 60000, SWP_NOZORDER | SWP_NOMOVE));
    RECT rect{};
    GetWindowRect(top, &rect);
    EXPECT_EQ(rect, (RECT{100, 100, 400, 300}));

    // A child is drawn into its top-level window's pixels: it may be as large as it likes.
    EXPECT_TRUE(CreateChild(top, {0, 0, 60000, 60000}));
    RunUntilIdle();
}

}  // namespace
