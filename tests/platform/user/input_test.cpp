// Input routing: hit testing to the deepest enabled window, capture,
// client and non-client mouse messages, double-clicks, system keys, typed
// characters, the wheel, and the frame's close box and caption.
#include <gtest/gtest.h>

#include "tests/support/message_log.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

// Each test injects input through Host(), pumps it with RunUntilIdle and then reads what the
// windows received from the log. Injected input waits until something pumps, so a log or window
// state read before the pump would still show the old picture. The log also keeps growing within a
// test, so later counts include earlier messages.
class InputTest : public PlatformTest {
protected:
    void SetUp() override {
        top = CreateTopLevel({100, 100, 400, 300});
        child = CreateChild(top, {20, 20, 120, 80}, 1);
        // Watching starts once both windows exist, so the messages sent while they were being
        // created are not in the log.
        log.Watch(top, "top");
        log.Watch(child, "child");
    }
    HWND top, child;
    MessageLog log;
};

TEST_F(InputTest, APressGoesToTheDeepestWindowWithClientCoordinatesAndKeyFlags) {
    Host().MouseDown(host::MouseButton::Left, ScreenPoint(child, {5, 6}), host::kShift);
    RunUntilIdle();
    // Only one press may be logged for both windows together, so this also proves that the parent
    // did not get a copy.
    auto downs = log.Only(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u) << log.Dump();
    EXPECT_EQ(downs[0].hwnd, child);
    EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 5);
    EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 6);
    // The key flags describe the state after the press, so the pressed button counts itself in
    // beside Shift.
    EXPECT_EQ(downs[0].wParam, MK_LBUTTON | MK_SHIFT);
}

TEST_F(InputTest, DisabledWindowsGetNoMouseInputAndADisabledChildLeavesItToItsParent) {
    EnableWindow(child, FALSE);
    Click(child, {5, 5});
    const std::vector<std::string> expected = {"top:WM_LBUTTONDOWN"};
    EXPECT_EQ(log.Sequence({WM_LBUTTONDOWN}), expected) << log.Dump();
    EnableWindow(top, FALSE);
    Click(child, {5, 5});
    // Still 1, the press counted above: with the parent disabled too, the second click adds
    // nothing for either window.
    EXPECT_EQ(log.Count(WM_LBUTTONDOWN), 1) << log.Dump();
}

TEST_F(InputTest, AWindowAnsweringTransparentLeavesThePointToTheWindowBeneath) {
    WindowSpec windowSpec;
    windowSpec.style = WS_POPUP | WS_VISIBLE;
    windowSpec.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    windowSpec.parent = top;
    const POINT under = ScreenPoint(child, {30, 30});
    // The popup spans 60 by 20 pixels around the point, so it lies between the pointer and the
    // child.
    windowSpec.rect = {under.x - 10, under.y - 10, under.x + 50, under.y + 10};
    // Only the hit test gets an answer of its own; nullopt declines every other message.
    // HTTRANSPARENT passes the point on only to windows of the same thread, which holds here
    // because the test creates them all.
    windowSpec.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_NCHITTEST) return HTTRANSPARENT;
        return std::nullopt;
    };
    HWND tip = CreateTestWindow(windowSpec);
    // Guards the setup: if the popup missed the point, the child would get the press anyway and
    // the test would prove nothing.
    ASSERT_EQ(WindowFromPoint(under), tip);
    Host().Click(under);
    RunUntilIdle();
    // at(0) throws on an empty result, so a missing press fails the test instead of reading past
    // the end.
    EXPECT_EQ(log.Only(WM_LBUTTONDOWN).at(0).hwnd, child) << log.Dump();
}

TEST_F(InputTest, CaptureRoutesMovesAndReleasesOutsideTheWindowToIt) {
    SetCapture(child);
    // The top-level window ends at (400, 300), so without capture this point would belong to
    // neither window.
    Host().MouseMove({700, 600});
    Host().MouseUp(host::MouseButton::Left, {700, 600});
    RunUntilIdle();
    auto moves = log.Only(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u) << log.Dump();
    EXPECT_EQ(moves[0].hwnd, child);
    POINT expected = {700, 600};
    // Captured coordinates stay relative to the child even far outside it. Converting the same
    // screen point gives the expected value without assuming the frame's thickness.
    ScreenToClient(child, &expected);
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), expected.x);
    EXPECT_EQ(log.Only(WM_LBUTTONUP).at(0).hwnd, child);
    // No press came before the release, and the capture was set by hand, so the test gives it up
    // itself. WM_CAPTURECHANGED is sent rather than posted, which is why the log can be read
    // without another pump.
    ReleaseCapture();
    EXPECT_EQ(log.Only(WM_CAPTURECHANGED).at(0).hwnd, child);
    EXPECT_FALSE(GetCapture());
}

TEST_F(InputTest, TheFrameGetsNonClientMessagesWithTheHitCodeAndScreenPoint) {
    RECT rect;
    GetWindowRect(top, &rect);
    // For a window at (100, 100) this is (140, 110): clear of the left border and within the
    // caption's height.
    const POINT onCaption = {rect.left + 40, rect.top + 10};
    Host().MouseMove(onCaption);
    RunUntilIdle();
    auto moves = log.Only(WM_NCMOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u) << log.Dump();
    EXPECT_EQ(moves[0].wParam, static_cast<WPARAM>(HTCAPTION));
    // Non-client messages carry screen coordinates, so the injected point must come back
    // unconverted.
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), onCaption.x);
    EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), onCaption.y);
}

// One pair of clicks: the second comes gapMs later and dx pixels to the right. The name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct DoubleClickCase {
    const char* name;
    LPCSTR className;
    std::uint64_t gapMs;
    int dx;
    bool doubleClick;
};

// PlatformTest already is a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DoubleClickTest : public PlatformTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, SecondPressIsADoubleClickOnlyForTheClassWithinTimeAndDistance) {
    const DoubleClickCase& c = GetParam();
    HWND top = CreateTopLevel();
    WindowSpec windowSpec;
    windowSpec.style = WS_CHILD | WS_VISIBLE;
    windowSpec.rect = {10, 10, 110, 110};
    windowSpec.parent = top;
    windowSpec.className = c.className;
    HWND hwnd = CreateTestWindow(windowSpec);
    MessageLog log(hwnd, "w");
    // Injected in one go: the clock moves between the clicks as the host delivers them.
    Host().Click(ScreenPoint(hwnd, {50, 50}));
    // The time step is queued between the clicks. Advancing the clock before or after both would
    // leave no gap between them.
    Host().AdvanceTime(c.gapMs);
    Host().Click(ScreenPoint(hwnd, {50 + c.dx, 50}));
    RunUntilIdle();
    // A double-click message replaces the second press instead of following it: the pair gives one
    // press and one double-click, or else two presses.
    EXPECT_EQ(log.Count(WM_LBUTTONDBLCLK), c.doubleClick ? 1 : 0) << log.Dump();
    EXPECT_EQ(log.Count(WM_LBUTTONDOWN), c.doubleClick ? 1 : 2) << log.Dump();
}

// The limits are tested from both sides: 500 ms and 2 pixels still make a double-click, 501 ms and
// 3 pixels do not. The case without the class style repeats the quick one, so only the class can
// explain the difference.
INSTANTIATE_TEST_SUITE_P(Cases, DoubleClickTest,
                         ::testing::Values(DoubleClickCase{"quick", kDoubleClickClass, 100, 0, true},
                                           DoubleClickCase{"noClassStyle", kTestClass, 100, 0, false},
                                           DoubleClickCase{"atTheTimeLimit", kDoubleClickClass, 500, 0, true},
                                           DoubleClickCase{"tooSlow", kDoubleClickClass, 501, 0, false},
                                           DoubleClickCase{"nearby", kDoubleClickClass, 100, 2, true},
                                           DoubleClickCase{"tooFar", kDoubleClickClass, 100, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, AThirdQuickPressStartsAfresh) {
    WindowSpec windowSpec;
    windowSpec.style = WS_CHILD | WS_VISIBLE;
    // Starts at x 150, to the right of the fixture's child, which ends at 120, so the two don't
    // compete for the clicks.
    windowSpec.rect = {150, 20, 250, 80};
    windowSpec.parent = top;
    windowSpec.className = kDoubleClickClass;
    HWND hwnd = CreateTestWindow(windowSpec);
    MessageLog dbl(hwnd, "d");
    // Three presses at one point with no time step between them. The third is near enough to the
    // second to pair with it, so only forgetting the finished double-click makes it a plain press.
    Host().DoubleClick(ScreenPoint(hwnd, {5, 5}));
    Host().Click(ScreenPoint(hwnd, {5, 5}));
    RunUntilIdle();
    const std::vector<std::string> expected = {"d:WM_LBUTTONDOWN", "d:WM_LBUTTONDBLCLK", "d:WM_LBUTTONDOWN"};
    EXPECT_EQ(dbl.Sequence({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), expected) << dbl.Dump();
}

TEST_F(InputTest, KeysGoToTheFocusWindowAndBecomeSystemKeysWithAlt) {
    SetFocus(child);
    Host().Key(VK_DOWN);
    // Each Key gives a down and an up. Alt turns the second pair into system keys, and F10 is a
    // system key by itself, which makes six messages from three calls.
    Host().Key(VK_DOWN, host::kAlt);
    Host().Key(VK_F10);
    RunUntilIdle();
    const std::vector<std::string> expected = {"child:WM_KEYDOWN",  "child:WM_KEYUP",      "child:WM_SYSKEYDOWN",
                                               "child:WM_SYSKEYUP", "child:WM_SYSKEYDOWN", "child:WM_SYSKEYUP"};
    EXPECT_EQ(log.Sequence({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP}), expected) << log.Dump();
    const LoggedMessage altDown = log.Only(WM_SYSKEYDOWN).at(0);
    EXPECT_EQ(altDown.wParam, VK_DOWN);
    EXPECT_EQ(altDown.lParam & 0xFFFF, 1);                                   // Repeat count.
    EXPECT_NE(altDown.lParam & (LPARAM{1} << 29), 0);                        // Alt held.
    EXPECT_EQ(log.Only(WM_SYSKEYDOWN).at(1).lParam & (LPARAM{1} << 29), 0);  // F10 alone.
}

TEST_F(InputTest, KeyStateFollowsTheModifiersAndButtons) {
    SetFocus(child);
    // Starts at zero, so a negative value later proves both that the probe ran and that Shift was
    // down at that moment.
    SHORT shiftDuringKey = 0;
    // The lambda captures nothing, as it must to convert to a plain function pointer; the address
    // of the result travels in refData instead.
    SUBCLASSPROC probe = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
        // GetKeyState reflects the input taken from the queue so far, so it is read while the key
        // message is being handled.
        if (message == WM_KEYDOWN) *reinterpret_cast<SHORT*>(refData) = GetKeyState(VK_SHIFT);
        return DefSubclassProc(hwnd, message, wParam, lParam);
    };
    SetWindowSubclass(child, probe, 1, reinterpret_cast<DWORD_PTR>(&shiftDuringKey));
    Host().KeyDown('A', host::kShift);
    Host().MouseDown(host::MouseButton::Left, ScreenPoint(child, {1, 1}));
    RunUntilIdle();
    // The high bit means that the key is down, which makes the signed SHORT negative.
    EXPECT_LT(shiftDuringKey, 0);
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    Host().MouseUp(host::MouseButton::Left, ScreenPoint(child, {1, 1}));
    RunUntilIdle();
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
    // The subclass holds a pointer to a local variable, so it has to go before the test returns.
    // Removal needs the same procedure and id as the installation.
    RemoveWindowSubclass(child, probe, 1);
}

TEST_F(InputTest, TranslationTurnsKeysAndTheirTextIntoCharacters) {
    SetFocus(child);
    Host().KeyDown('A', host::kShift);
    // The text follows its key down and precedes the key up, so it becomes that key's character.
    // Return and Backspace get no text and yield their control codes, 13 and 8, by themselves.
    Host().Type("A");
    Host().KeyUp('A', host::kShift);
    Host().Key(VK_RETURN);
    Host().Key(VK_BACK);
    Host().Type("\xC3\xBC");  // Text with no key before it, as an input method gives it.
    RunUntilIdle();
    const std::vector<std::string> expected = {
        "child:WM_KEYDOWN", "child:WM_CHAR",    "child:WM_KEYUP", "child:WM_KEYDOWN", "child:WM_CHAR",
        "child:WM_KEYUP",   "child:WM_KEYDOWN", "child:WM_CHAR",  "child:WM_KEYUP",   "child:WM_CHAR"};
    EXPECT_EQ(log.Sequence({WM_KEYDOWN, WM_KEYUP, WM_CHAR}), expected) << log.Dump();
    auto chars = log.Only(WM_CHAR);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].wParam, WPARAM{'A'});
    EXPECT_EQ(chars[1].wParam, WPARAM{13});
    EXPECT_EQ(chars[2].wParam, WPARAM{8});
    // The two UTF-8 bytes C3 BC encode U+00FC and arrive as the single character 0xFC, not as two
    // messages.
    EXPECT_EQ(chars[3].wParam, WPARAM{0xFC});
}

TEST_F(InputTest, AKeyDownConsumedBeforeTranslationTypesNothing) {
    SetFocus(child);
    Host().KeyDown(VK_RETURN);
    MSG msg;
    // This loop stands in for RunUntilIdle so that the test can step in between fetching and
    // translating. WM_CHAR comes from TranslateMessage, so skipping it for the key down leaves no
    // character to deliver.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_KEYDOWN) continue;  // Caught, as a pre-translating window does.
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(log.Count(WM_CHAR), 0) << log.Dump();
}

TEST_F(InputTest, TheWheelGoesToTheFocusWindowWithTheScreenPoint) {
    SetFocus(child);
    Host().Wheel({600, 500}, -WHEEL_DELTA);
    RunUntilIdle();
    auto wheels = log.Only(WM_MOUSEWHEEL);
    // At least one, not exactly one: default handling passes an unused wheel message on to the
    // parent, which is logged too. The first must still be the child's, though the pointer is
    // outside both windows.
    ASSERT_GE(wheels.size(), 1u) << log.Dump();
    EXPECT_EQ(wheels[0].hwnd, child);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[0].wParam), -WHEEL_DELTA);
    EXPECT_EQ(GET_X_LPARAM(wheels[0].lParam), 600);
}

TEST_F(InputTest, ReleasingOverTheCloseBoxClosesTheWindow) {
    RECT rect;
    GetWindowRect(top, &rect);
    const POINT closeBox = {rect.right - 10, rect.top + 10};
    // Guards the setup: the point, (390, 110) for this window, must really hit the close box.
    ASSERT_EQ(SendMessageA(top, WM_NCHITTEST, 0, MAKELPARAM(closeBox.x, closeBox.y)), HTCLOSE);
    Host().Click(closeBox);
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(InputTest, ReleasingAwayFromTheCloseBoxKeepsTheWindow) {
    RECT rect;
    GetWindowRect(top, &rect);
    const POINT closeBox = {rect.right - 10, rect.top + 10};
    Host().MouseMove(closeBox);
    Host().MouseDown(host::MouseButton::Left, closeBox);
    // The release waits in a step so that it comes after the press has been handled. The lambda
    // refers to closeBox, which has to outlive the pump below.
    Host().AddStep([&] {
        Host().MouseMove({closeBox.x - 100, closeBox.y + 50});
        Host().MouseUp(host::MouseButton::Left, {closeBox.x - 100, closeBox.y + 50});
    });
    RunUntilIdle();
    EXPECT_TRUE(IsWindow(top));
    EXPECT_EQ(log.Count(WM_CLOSE), 0);
}

// The close box shows that it is held while the pointer is over it, as a
// push button does; Escape or a lost capture lets it go without closing.
TEST_F(InputTest, TheCloseBoxLooksPushedWhileHeldOverItAndEscapeLetsItGo) {
    RECT rect;
    GetWindowRect(top, &rect);
    const POINT closeBox = {rect.right - 10, rect.top + 10};
    // A line of pixels across the box, edges included.
    const auto picture = [&] {
        std::vector<std::uint32_t> line;
        // 19 pixels, from 22 to 4 left of the window's right edge, so a change of the edges shows
        // as well as a shifted glyph.
        for (int x = closeBox.x - 12; x <= closeBox.x + 6; ++x) line.push_back(Host().ScreenPixel({x, closeBox.y}));
        return line;
    };
    // The window has to be painted before the reference picture is taken.
    RunUntilIdle();
    const std::vector<std::uint32_t> raised = picture();
    const POINT away = {closeBox.x - 100, closeBox.y + 50};
    Host().MouseMove(closeBox);
    Host().MouseDown(host::MouseButton::Left, closeBox);
    // Each step first checks the picture left by the input before it, then injects the next. Doing
    // both in one step would read the screen before the window had reacted.
    Host().AddStep([&] {
        EXPECT_NE(picture(), raised) << "held over the box";
        Host().MouseMove(away);
    });
    Host().AddStep([&] {
        EXPECT_EQ(picture(), raised) << "held away from the box";
        Host().MouseMove(closeBox);
    });
    Host().AddStep([&] {
        EXPECT_NE(picture(), raised) << "back over the box";
        Host().Key(VK_ESCAPE);
    });
    // The pointer is back over the box, where a release would normally close the window, so only
    // the Escape can have prevented it.
    Host().AddStep([&] { Host().MouseUp(host::MouseButton::Left, closeBox); });
    RunUntilIdle();
    EXPECT_TRUE(IsWindow(top));
    EXPECT_EQ(log.Count(WM_CLOSE), 0);
    EXPECT_EQ(picture(), raised);
}

// The window follows the mouse; the release leaves it there, Escape puts it
// back where the drag began.
TEST_F(InputTest, DraggingTheCaptionMovesTheWindowAndEscapePutsItBack) {
    for (const bool escape : {false, true}) {
        // Read anew on each pass: the first drag leaves the window 30 right and 20 down, and the
        // second starts from there.
        RECT before;
        GetWindowRect(top, &before);
        const POINT grip = {before.left + 40, before.top + 10};
        const POINT to = {grip.x + 30, grip.y + 20};
        Host().MouseMove(grip);
        Host().MouseDown(host::MouseButton::Left, grip);
        Host().AddStep([&] { Host().MouseMove(to); });
        // A step of its own, so the move has taken effect before the position is checked. The
        // steps refer to this pass's locals, and the pump below runs them before those go away.
        Host().AddStep([&] {
            RECT moving;
            GetWindowRect(top, &moving);
            EXPECT_EQ(moving.left, before.left + 30) << "the window follows the mouse";
            // Escape comes before the release at the far point, so that release must not move the
            // window again.
            if (escape) Host().Key(VK_ESCAPE);
            Host().MouseUp(host::MouseButton::Left, to);
        });
        RunUntilIdle();
        RECT after;
        GetWindowRect(top, &after);
        const RECT expected =
            escape ? before : RECT{before.left + 30, before.top + 20, before.right + 30, before.bottom + 20};
        EXPECT_EQ(after, expected) << (escape ? "Escape" : "release");
        // The host's window must have moved as well, not just the rectangle that GetWindowRect
        // reports.
        EXPECT_EQ(Host().Find(Host().ZOrder().front())->params.screenBounds, after);
    }
}

TEST_F(InputTest, DragDetectAnswersWhetherTheMouseLeftTheDragRectangle) {
    const POINT start = ScreenPoint(child, {10, 10});
    // Queued beforehand because DragDetect blocks and pumps messages itself. Two pixels are still
    // inside the drag rectangle; the third leaves it and ends the wait with TRUE.
    Host().AddStep([&] { Host().MouseMove({start.x + 2, start.y}); });
    Host().AddStep([&] { Host().MouseMove({start.x + 3, start.y}); });
    EXPECT_TRUE(DragDetect(child, start));
    // One pixel each way stays inside, so here it is the release that ends the wait, with FALSE.
    Host().AddStep([&] { Host().MouseMove({start.x + 1, start.y + 1}); });
    Host().AddStep([&] { Host().MouseUp(host::MouseButton::Left, {start.x + 1, start.y + 1}); });
    EXPECT_FALSE(DragDetect(child, start));
    EXPECT_FALSE(GetCapture());
}

}  // namespace
