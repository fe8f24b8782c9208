// Timers and the caret on the virtual clock: nothing fires until the clock
// moves, due timers fire once per due time, timer procedures are called,
// the caret blinks by inverting its rectangle.
#include <gtest/gtest.h>

#include "tests/support/message_log.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

class TimersTest : public PlatformTest {
protected:
    void SetUp() override {
        hwnd = CreateTopLevel();
        log.Watch(hwnd, "w");
    }
    HWND hwnd;
    MessageLog log;
};

TEST_F(TimersTest, ATimerFiresWhenTheVirtualClockReachesItAndIsReArmed) {
    ASSERT_EQ(SetTimer(hwnd, 7, 100, nullptr), 7u);
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_TIMER), 0);
    Host().AdvanceTime(99);
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_TIMER), 0);
    Host().AdvanceTime(1);
    RunUntilIdle();
    ASSERT_EQ(log.Count(WM_TIMER), 1);
    EXPECT_EQ(log.Only(WM_TIMER)[0].wParam, 7u);
    Host().AdvanceTime(350);  // Late: one message, not a burst.
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_TIMER), 2);
    KillTimer(hwnd, 7);
    Host().AdvanceTime(1000);
    RunUntilIdle();
    EXPECT_EQ(log.Count(WM_TIMER), 2);
}

TEST_F(TimersTest, TimerProceduresAreCalledByDispatch) {
    std::vector<UINT_PTR> calls;
    SetPropA(hwnd, "calls", &calls);
    TIMERPROC record = [](HWND window, UINT, UINT_PTR id, DWORD) {
        static_cast<std::vector<UINT_PTR>*>(GetPropA(window, "calls"))->push_back(id);
    };
    SetTimer(hwnd, 3, 50, record);
    Host().AdvanceTime(50);
    RunUntilIdle();
    EXPECT_EQ(calls, std::vector<UINT_PTR>{3});
    EXPECT_EQ(log.Count(WM_TIMER), 0);  // The procedure took it instead of the window.
    // A posted WM_TIMER naming a procedure calls it only for its live timer.
    PostMessageA(hwnd, WM_TIMER, 9, reinterpret_cast<LPARAM>(record));
    PostMessageA(hwnd, WM_TIMER, 3, 0x10);
    RunUntilIdle();
    EXPECT_EQ(calls, std::vector<UINT_PTR>{3});
}

TEST_F(TimersTest, TimersOfADestroyedWindowGoWithIt) {
    HWND child = CreateChild(hwnd, {0, 0, 10, 10});
    MessageLog childLog(child, "child");
    SetTimer(child, 1, 10, nullptr);
    DestroyWindow(child);
    Host().AdvanceTime(100);
    RunUntilIdle();
    EXPECT_EQ(childLog.Count(WM_TIMER), 0);
}

TEST_F(TimersTest, ModalLoopsEndWhenNothingButTimersCouldEverComeOnTheVirtualClock) {
    SetTimer(hwnd, 1, 100, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(log.Count(WM_TIMER), 0);
}

TEST_F(TimersTest, TheCaretBlinksByInvertingItsRectangle) {
    HWND child = CreateChild(hwnd, {10, 10, 110, 60});
    RunUntilIdle();
    const std::uint32_t background = ScreenPixel(child, {20, 20});
    ASSERT_TRUE(CreateCaret(child, nullptr, 2, 14));
    SetCaretPos(20, 15);
    ShowCaret(child);
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(child, {20, 20}), background ^ 0xFFFFFFu);
    Host().AdvanceTime(GetCaretBlinkTime());
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(child, {20, 20}), background);
    Host().AdvanceTime(GetCaretBlinkTime());
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(child, {20, 20}), background ^ 0xFFFFFFu);
    // A paint takes the caret off first and puts it back after.
    InvalidateRect(child, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(child, {20, 20}), background ^ 0xFFFFFFu);
    EXPECT_EQ(ScreenPixel(child, {24, 20}), background);
    DestroyCaret();
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(child, {20, 20}), background);
}

}  // namespace
