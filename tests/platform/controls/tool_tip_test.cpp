// The tool tip: its delays on the virtual clock, the text asked of the tool's
// window, its place below the pointer kept on the screen, what hides it, and
// its tools going with their windows.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/api/tool_tip.h"
#include "platform/controls/tool_tip_window.h"
#include "tests/support/platform_test.h"

namespace {

using testing_support::PlatformTest;

// Leaves (200, 100) inside the parent but clear of the tools SetUp adds, so tests can rest there
// over no tool without leaving the window.
inline constexpr RECT kParentRect{100, 100, 500, 300};

// The parent window plays the application: it notes each text request in `asked` and lets
// `onNeedText` fill the answer. Tests move the pointer, advance the virtual clock and then check
// visibility, place and what was asked.
class ToolTipTest : public PlatformTest {
protected:
    // The class must be registered before CreateWindowExA can find it by name, and the tip must
    // exist before AddTool sends to it.
    void SetUp() override {
        controls::RegisterToolTipClass();
        parent =
            CreateTopLevel(kParentRect, [this](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
                // lParam is a pointer to a notification only under WM_NOTIFY, so the message is
                // checked before the cast result is read.
                if (message != WM_NOTIFY) return std::nullopt;
                auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
                if (info->hdr.code != TTN_NEEDTEXTA) return std::nullopt;
                // idFrom carries the uId of the tool, so `asked` lists the tools in the order
                // their text was wanted.
                asked.push_back(info->hdr.idFrom);
                if (onNeedText) onNeedText(*info);
                return 0;
            });
        tip = CreateWindowExA(0, TOOLTIPS_CLASS, nullptr, WS_POPUP, 0, 0, 0, 0, parent, HMENU(), HINSTANCE(), nullptr);
        ASSERT_TRUE(tip);
        // The two tools touch at x = 40, so a move from (20, 20) to (50, 20) goes straight from
        // one to the other.
        AddTool(1, {10, 10, 40, 30});
        AddTool(2, {40, 10, 70, 30});
        SetFocus(parent);
        RunUntilIdle();
    }
    // The default text, LPSTR_TEXTCALLBACKA, makes the tip ask the parent when it is about to
    // show. TTF_SUBCLASS lets the tip watch the window's mouse messages itself, so no test has to
    // relay them. A failed ASSERT_TRUE returns from this helper only; the calling test runs on.
    void AddTool(UINT_PTR id, RECT rect, LPSTR text = LPSTR_TEXTCALLBACKA) {
        TOOLINFOA tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = parent;
        tool.uId = id;
        tool.rect = rect;
        tool.lpszText = text;
        ASSERT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)));
    }
    // Takes parent client coordinates and handles the move before returning, so a check right
    // after it sees the result.
    void MoveTo(POINT client) {
        Host().MouseMove(ScreenPoint(parent, client));
        RunUntilIdle();
    }
    // Waits add up on the virtual clock: Wait(499) and then Wait(1) reach exactly 500. Running
    // until idle lets the timers that fell due be handled.
    void Wait(std::uint64_t ms) {
        Host().AdvanceTime(ms);
        RunUntilIdle();
    }
    RECT TipRect() const {
        RECT r{};
        GetWindowRect(tip, &r);
        return r;
    }
    HWND parent, tip;
    std::vector<UINT_PTR> asked;
    // Answers "Tool 1" for tool 1, cut to the size of szText. Tests replace it to give no text or
    // to destroy the tip during the request.
    std::function<void(NMTTDISPINFOA&)> onNeedText = [](NMTTDISPINFOA& info) {
        std::snprintf(info.szText, sizeof info.szText, "Tool %u", static_cast<unsigned>(info.hdr.idFrom));
    };
};

TEST_F(ToolTipTest, RestingOnAToolShowsItsTextBelowThePointerAfterTheInitialDelay) {
    MoveTo({20, 20});
    // One millisecond short of the 500 ms initial delay; the next wait completes it, so the pair
    // pins the exact limit.
    Wait(499);
    EXPECT_FALSE(IsWindowVisible(tip));
    Wait(1);
    ASSERT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(asked, (std::vector<UINT_PTR>{1}));
    const POINT pointer = ScreenPoint(parent, {20, 20});
    EXPECT_EQ(TipRect().left, pointer.x);
    EXPECT_EQ(TipRect().top, pointer.y + 20);
    // A popup: the parent keeps the activation and the focus.
    EXPECT_EQ(SurfaceOf(tip)->params.kind, host::SurfaceKind::Popup);
    EXPECT_EQ(GetActiveWindow(), parent);
    EXPECT_EQ(GetFocus(), parent);
    // Its face and border, and ink of the text inside.
    const COLORREF face = GetSysColor(COLOR_INFOBK);
    // A COLORREF keeps red in its low byte while the screen's pixels keep it in the high one, so
    // the two are swapped: 0x00E1FFFF becomes 0xFFFFE1.
    const std::uint32_t faceOnScreen = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    EXPECT_EQ(Host().ScreenPixel({TipRect().left + 1, TipRect().top + 1}), faceOnScreen);
    // The corner pixel belongs to the black border; the face begins one pixel further in.
    EXPECT_EQ(Host().ScreenPixel({TipRect().left, TipRect().top}), 0u);
    bool ink = false;
    // Scans the middle row, three pixels in from each side so that the border can't count as ink.
    for (int x = TipRect().left + 3; x < TipRect().right - 3; ++x)
        ink |= Host().ScreenPixel({x, (TipRect().top + TipRect().bottom) / 2}) != faceOnScreen;
    EXPECT_TRUE(ink);
}

TEST_F(ToolTipTest, MovingOnRestartsTheDelayAndAnotherToolReshowsSooner) {
    MoveTo({20, 20});
    Wait(300);
    MoveTo({22, 20});  // Still resting? Not yet: the delay starts again.
    // 600 ms have passed since the first move but 300 since the second, so a delay that had not
    // restarted would show the tip here.
    Wait(300);
    EXPECT_FALSE(IsWindowVisible(tip));
    Wait(200);
    ASSERT_TRUE(IsWindowVisible(tip));
    MoveTo({50, 20});  // The next tool, while a tip shows.
    EXPECT_FALSE(IsWindowVisible(tip));
    // 100 ms is enough because a tip was showing when the pointer changed tools; a first showing
    // would need 500.
    Wait(100);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(asked, (std::vector<UINT_PTR>{1, 2}));
    EXPECT_EQ(TipRect().left, ScreenPoint(parent, {50, 20}).x);  // It follows to the new tool.
    MoveTo({200, 100});                                          // No tool there.
    EXPECT_FALSE(IsWindowVisible(tip));
    Wait(2000);
    EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(ToolTipTest, APressHidesTheTipAndTheToolStaysQuietUntilThePointerLeavesIt) {
    MoveTo({20, 20});
    Wait(500);
    ASSERT_TRUE(IsWindowVisible(tip));
    Host().MouseDown(host::MouseButton::Left, ScreenPoint(parent, {20, 20}));
    Host().MouseUp(host::MouseButton::Left, ScreenPoint(parent, {20, 20}));
    RunUntilIdle();
    EXPECT_FALSE(IsWindowVisible(tip));
    // Still inside tool 1, and the wait is twice the initial delay, so only the press can be
    // keeping the tip away.
    MoveTo({21, 20});
    Wait(1000);
    EXPECT_FALSE(IsWindowVisible(tip));
    MoveTo({200, 100});
    MoveTo({20, 20});
    Wait(500);
    EXPECT_TRUE(IsWindowVisible(tip));
}

TEST_F(ToolTipTest, ThePointerLeavingTheWindowOrTheAutopopHidesTheTip) {
    MoveTo({20, 20});
    Wait(500);
    ASSERT_TRUE(IsWindowVisible(tip));
    Host().MouseMove({900, 700});  // Off every window, with no move on the way.
    RunUntilIdle();
    EXPECT_FALSE(IsWindowVisible(tip));

    MoveTo({20, 20});
    Wait(500);
    ASSERT_TRUE(IsWindowVisible(tip));
    // The autopop time runs from the showing, with the pointer at rest throughout.
    Wait(5000);
    EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(ToolTipTest, NearTheScreensEdgesTheTipStaysOnTheScreen) {
    // Puts the parent at (944, 728), touching the right and bottom edges of a 1024 by 768 screen.
    SetWindowPos(parent, nullptr, 1024 - 80, 768 - 40, 80, 40, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(parent, &client);
    TOOLINFOA tool;
    tool.hwnd = parent;
    tool.uId = 1;
    // hwnd and uId pick out tool 1, which grows to the whole client area so that the pointer can
    // rest on it near the corner.
    tool.rect = client;
    SendMessageA(tip, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
    MoveTo({client.right - 2, client.bottom - 2});
    Wait(500);
    ASSERT_TRUE(IsWindowVisible(tip));
    const RECT r = TipRect();
    EXPECT_LE(r.right, 1024);
    // The usual place, 20 pixels below the pointer, would run past 768.
    EXPECT_LE(r.bottom, ScreenPoint(parent, {0, client.bottom - 2}).y);  // Above the pointer.
    EXPECT_GE(r.left, 0);
}

TEST_F(ToolTipTest, RequestsChangeWhatShows) {
    EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
    // A second tool with the same id is refused.
    TOOLINFOA same;
    // Window and id together identify a tool; the record is used again below to delete tool 3.
    same.hwnd = parent;
    same.uId = 1;
    EXPECT_FALSE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&same)));

    SendMessageA(tip, TTM_ACTIVATE, FALSE, 0);
    MoveTo({20, 20});
    Wait(1000);
    EXPECT_FALSE(IsWindowVisible(tip));
    SendMessageA(tip, TTM_ACTIVATE, TRUE, 0);

    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 50);
    // The pointer already lay on tool 1 while the tip was inactive. Leaving and coming back starts
    // a fresh rest under the new 50 ms delay.
    MoveTo({200, 100});
    MoveTo({20, 20});
    Wait(50);
    EXPECT_TRUE(IsWindowVisible(tip));
    SendMessageA(tip, TTM_POP, 0, 0);
    EXPECT_FALSE(IsWindowVisible(tip));

    // A tool's own text is shown without asking; an empty answer shows nothing.
    AddTool(3, {100, 10, 150, 30}, const_cast<LPSTR>("Fixed"));
    // Both later checks of `asked` count from here.
    asked.clear();
    MoveTo({120, 20});
    Wait(50);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_TRUE(asked.empty());
    onNeedText = [](NMTTDISPINFOA&) {};
    MoveTo({20, 20});
    Wait(100);  // The reshow delay, from the tip that showed.
    EXPECT_FALSE(IsWindowVisible(tip));
    // The parent was asked, so it was the empty answer and not a running delay that kept the tip
    // hidden.
    EXPECT_EQ(asked, (std::vector<UINT_PTR>{1}));

    same.uId = 3;
    SendMessageA(tip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&same));
    EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
}

// Each window can go first; neither leaves the other pointing at it.
TEST_F(ToolTipTest, ToolsGoWithTheirWindowAndTheTipUnhooksWhenItGoes) {
    HWND other = CreateChild(parent, {200, 100, 300, 150});
    TOOLINFOA tool;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = other;
    tool.uId = 9;
    // In the child's own client coordinates, which is also why the move below converts from
    // `other` instead of using MoveTo.
    tool.rect = {0, 0, 100, 50};
    tool.lpszText = const_cast<LPSTR>("Other");
    ASSERT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)));
    Host().MouseMove(ScreenPoint(other, {10, 10}));
    RunUntilIdle();
    Wait(500);
    ASSERT_TRUE(IsWindowVisible(tip));
    DestroyWindow(other);
    RunUntilIdle();
    EXPECT_FALSE(IsWindowVisible(tip));
    // Three tools before, two after: the destroyed window took its own tool along and left the
    // parent's.
    EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 2);

    DestroyWindow(tip);
    MoveTo({20, 20});
    Wait(1000);  // The parent's messages run on without the tip's link.
    EXPECT_TRUE(asked.empty());
}

TEST_F(ToolTipTest, AnAnswerThatDestroysTheTipEndsTheShowing) {
    // The tip is destroyed while it is still waiting for the answer to its own request, so the
    // code after that request must not go on using it.
    onNeedText = [this](NMTTDISPINFOA&) { DestroyWindow(tip); };
    MoveTo({20, 20});
    Wait(500);
    EXPECT_FALSE(IsWindow(tip));
    MoveTo({50, 20});
    Wait(500);
    // Tool 2 is never asked about, as the tip that watched the parent is gone.
    EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
