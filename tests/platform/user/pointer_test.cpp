// The pointer: TrackMouseEvent's leave messages (client and non-client, and
// leaving the program's windows), and the cursor each window chooses with
// WM_SETCURSOR, shown through the host.
#include <gtest/gtest.h>

#include "tests/support/message_log.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

class PointerTest : public PlatformTest {
protected:
    void SetUp() override {
        top = CreateTopLevel({100, 100, 400, 300});
        a = CreateChild(top, {20, 20, 120, 80}, 1);
        b = CreateChild(top, {140, 20, 240, 80}, 2);
        log.Watch(top, "top");
        log.Watch(a, "a");
        log.Watch(b, "b");
    }
    // Takes client coordinates, as the host wants screen ones, and empties the queue so that any
    // leave message has arrived before the next step.
    void MoveTo(HWND hwnd, POINT client) {
        Host().MouseMove(ScreenPoint(hwnd, client));
        RunUntilIdle();
    }
    // A request is good for one leave message and must be made again after it. The assertion
    // returns from this helper only, so a failed request is reported but the calling test goes on.
    void Track(HWND hwnd, DWORD flags = TME_LEAVE) {
        TRACKMOUSEEVENT track;
        track.dwFlags = flags;
        track.hwndTrack = hwnd;
        ASSERT_TRUE(TrackMouseEvent(&track));
    }
    std::vector<std::string> Moves() const {
        return log.Sequence({WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_MOUSELEAVE, WM_NCMOUSELEAVE});
    }
    HWND top, a, b;
    MessageLog log;
};

// Moving inside the tracked window sends no leave. Crossing to the other one does, ahead of that
// window's first move. The second crossing sends none, because the request was used up and not
// renewed.
TEST_F(PointerTest, TheTrackedWindowHearsOnceThatThePointerLeftItBeforeTheNextWindowHearsOfIt) {
    MoveTo(a, {5, 5});
    Track(a);
    MoveTo(a, {50, 30});
    MoveTo(b, {5, 5});
    MoveTo(a, {6, 6});
    MoveTo(b, {6, 6});
    const std::vector<std::string> expected = {"a:WM_MOUSEMOVE", "a:WM_MOUSEMOVE", "a:WM_MOUSELEAVE",
                                               "b:WM_MOUSEMOVE", "a:WM_MOUSEMOVE", "b:WM_MOUSEMOVE"};
    EXPECT_EQ(Moves(), expected) << log.Dump();
}

// The request is for the non-client area alone, so moving along the caption keeps it alive and
// entering the client area of the same window ends it. That must come as WM_NCMOUSELEAVE, not as
// WM_MOUSELEAVE.
TEST_F(PointerTest, NonClientTrackingEndsWhenThePointerEntersTheClientArea) {
    Host().MouseMove({150, 105});  // The caption.
    RunUntilIdle();
    Track(top, TME_LEAVE | TME_NONCLIENT);
    Host().MouseMove({160, 106});
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_NCMOUSELEAVE), 0) << log.Dump();
    // This point lies right of both children, which end at x = 120 and x = 240, so the pointer is
    // over the parent's own client area.
    MoveTo(top, {280, 150});
    EXPECT_EQ(log.Count(WM_NCMOUSELEAVE), 1) << log.Dump();
    EXPECT_EQ(log.Only(WM_NCMOUSELEAVE).at(0).hwnd, top);
    EXPECT_EQ(log.Count(WM_MOUSELEAVE), 0);
}

// The host reports the pointer leaving our windows: for the desktop, or for
// another program's window that covers ours.
TEST_F(PointerTest, LeavingTheProgramsWindowsEndsTracking) {
    MoveTo(a, {5, 5});
    Track(a);
    Host().MouseMove({900, 700});  // The bare desktop.
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_MOUSELEAVE), 1) << log.Dump();

    // The pointer has to come back first, since a request made while it is away is answered at
    // once. The log is not cleared, so the counts run on from 1 to 3.
    MoveTo(a, {5, 5});
    Track(a);
    // The leave is posted as an event of its own, without a new position, so the coordinates alone
    // would still place the pointer over the child.
    Host().Post(host::PointerLeaveEvent{user::HostSurfaceOf(top)});
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_MOUSELEAVE), 2) << log.Dump();
    Track(a);  // The pointer is still away: told at once.
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_MOUSELEAVE), 3) << log.Dump();
}

TEST_F(PointerTest, RequestsAreAnsweredAtOnceQueriedAndCancelled) {
    MoveTo(b, {5, 5});
    // The pointer is over the other child, so the leave message comes without any further move.
    Track(a);  // The pointer is not over it.
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_MOUSELEAVE), 1) << log.Dump();

    MoveTo(a, {5, 5});
    Track(a);
    TRACKMOUSEEVENT query;
    // TME_QUERY turns the call round: it starts nothing and fills in the request now in force,
    // which is why the flags read back as TME_LEAVE.
    query.dwFlags = TME_QUERY;
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.dwFlags, TME_LEAVE);
    EXPECT_EQ(query.hwndTrack, a);
    Track(a, TME_LEAVE | TME_CANCEL);
    MoveTo(b, {5, 5});
    // The count stays at the 1 from the start of the test, so the cancelled request sent nothing
    // when the pointer left.
    EXPECT_EQ(log.Count(WM_MOUSELEAVE), 1) << log.Dump();

    TRACKMOUSEEVENT wrongSize;
    wrongSize.cbSize = 4;
    wrongSize.dwFlags = TME_LEAVE;
    // The window is the one under the pointer and the flags are ordinary, so the size is the only
    // reason left for refusing.
    wrongSize.hwndTrack = b;
    EXPECT_FALSE(TrackMouseEvent(&wrongSize));
}

// The capture decides who gets the moves, but tracking goes by where the pointer really is. The
// same window is therefore told that the pointer left and still receives the move over its
// neighbour.
TEST_F(PointerTest, ACaptureDoesNotHideThatThePointerLeft) {
    MoveTo(a, {5, 5});
    Track(a);
    SetCapture(a);
    MoveTo(b, {5, 5});
    EXPECT_EQ(log.Count(WM_MOUSELEAVE), 1) << log.Dump();
    EXPECT_EQ(log.Only(WM_MOUSEMOVE).back().hwnd, a);  // The capture still has the moves.
    ReleaseCapture();
}

// Cursors -----------------------------------------------------------------------------

TEST_F(PointerTest, EachPlaceShowsTheCursorItsWindowChooses) {
    WNDCLASSA windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hCursor = LoadCursorA(HINSTANCE(), IDC_ARROW);
    windowClass.lpszClassName = "SlatArrowWindow";
    ASSERT_TRUE(RegisterClassA(&windowClass));
    // The structure is used again, so the second class differs from the first only in its cursor
    // and name.
    windowClass.hCursor = LoadCursorA(HINSTANCE(), IDC_CROSS);
    windowClass.lpszClassName = "SlatCrossWindow";
    ASSERT_TRUE(RegisterClassA(&windowClass));
    // The parent's own class cursor does not stand in for its child's.
    HWND arrowParent = CreateWindowExA(0, "SlatArrowWindow", "", WS_CHILD | WS_VISIBLE, 20, 100, 100, 50, top, HMENU(),
                                       HINSTANCE(), nullptr);
    HWND cross = CreateWindowExA(0, "SlatCrossWindow", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 30, arrowParent, HMENU(),
                                 HINSTANCE(), nullptr);
    ASSERT_TRUE(cross);
    WindowSpec handSpec;
    handSpec.style = WS_CHILD | WS_VISIBLE;
    handSpec.parent = top;
    handSpec.rect = {140, 100, 240, 150};
    handSpec.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_SETCURSOR) return std::nullopt;
        SetCursor(LoadCursorA(HINSTANCE(), IDC_HAND));
        // TRUE says that the question is answered. Without it the default handling would go on and
        // could replace the hand with another cursor.
        return TRUE;
    };
    HWND hand = CreateTestWindow(handSpec);

    // Neighbouring entries differ in shape, so every step has to change the cursor and a stale one
    // cannot pass. The point (2, 2) is bare parent, as the child starts at (10, 10). The last
    // entry returns to the cross for the GetCursor check.
    const struct {
        POINT screen;
        host::Cursor shape;
    } cases[] = {
        {ScreenPoint(cross, {5, 5}), host::Cursor::Cross},        // The class cursor.
        {ScreenPoint(arrowParent, {2, 2}), host::Cursor::Arrow},  // Its parent's.
        {ScreenPoint(hand, {5, 5}), host::Cursor::Hand},          // The window's own answer.
        {{150, 105}, host::Cursor::Arrow},                        // The caption.
        {ScreenPoint(cross, {6, 6}), host::Cursor::Cross},
    };
    for (const auto& c : cases) {
        Host().MouseMove(c.screen);
        RunUntilIdle();
        EXPECT_EQ(Host().CurrentCursor(), c.shape) << c.screen.x << "," << c.screen.y;
    }
    // Loading the same system cursor again gives an equal handle, so handles can be compared
    // directly.
    EXPECT_EQ(GetCursor(), LoadCursorA(HINSTANCE(), IDC_CROSS));
}

TEST_F(PointerTest, SetCursorReachesThePointerFromTheWindowUnderItAndItsParent) {
    log.Clear();
    Host().MouseDown(host::MouseButton::Left, ScreenPoint(a, {5, 5}));
    RunUntilIdle();
    // The window under the pointer is asked first, and passes the question to its parent.
    const std::vector<std::string> expected = {"a:WM_SETCURSOR", "top:WM_SETCURSOR", "a:WM_LBUTTONDOWN"};
    EXPECT_EQ(log.Sequence({WM_SETCURSOR, WM_LBUTTONDOWN}), expected) << log.Dump();
    // Index 1 is the message the parent got. Its wParam still names the child under the pointer,
    // and its lParam holds the hit code in the low word and the mouse message that caused it in
    // the high word.
    const LoggedMessage asked = log.Only(WM_SETCURSOR).at(1);
    EXPECT_EQ(asked.wParam, static_cast<WPARAM>(a.Value()));
    EXPECT_EQ(asked.lParam, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));

    // While a window holds the capture, the cursor stays as it is.
    SetCapture(a);
    log.Clear();
    MoveTo(b, {5, 5});
    EXPECT_EQ(log.Count(WM_SETCURSOR), 0) << log.Dump();
    ReleaseCapture();

    // An id with no cursor gives a null handle. Setting null, as the next line does, hides the
    // pointer and does not restore a default.
    EXPECT_FALSE(LoadCursorA(HINSTANCE(), MAKEINTRESOURCE(1)));
    SetCursor(nullptr);
    EXPECT_EQ(Host().CurrentCursor(), host::Cursor::Hidden);
}

}  // namespace
