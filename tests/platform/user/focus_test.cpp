// Focus and activation: who is told what when the focus moves, a move made
// while the old window is being told, hiding and destroying the focus
// window, activation saving and restoring the focused control, popups that
// never activate.
#include <gtest/gtest.h>

#include "tests/support/message_log.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

// Stores into the bool at refData whether the window was visible when it lost the focus.
LRESULT RecordVisibilityOnKillFocus(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR refData) {
    if (message == WM_KILLFOCUS) *reinterpret_cast<bool*>(refData) = IsWindowVisible(hwnd);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

class FocusTest : public PlatformTest {
protected:
    void SetUp() override {
        dialog = CreateTopLevel();
        a = CreateChild(dialog, {10, 10, 60, 30}, 1);
        b = CreateChild(dialog, {10, 40, 60, 60}, 2);
        c = CreateChild(dialog, {10, 70, 60, 90}, 3);
        SetFocus(a);
        log.Watch(a, "a");
        log.Watch(b, "b");
        log.Watch(c, "c");
    }
    HWND dialog, a, b, c;
    MessageLog log;
};

TEST_F(FocusTest, KillFocusNamesTheNewWindowAndSetFocusTheOld) {
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    const std::vector<std::string> expected = {"a:WM_KILLFOCUS", "b:WM_SETFOCUS"};
    ASSERT_EQ(log.Sequence({WM_KILLFOCUS, WM_SETFOCUS}), expected) << log.Dump();
    EXPECT_EQ(log.Only(WM_KILLFOCUS)[0].wParam, b.Value());
    EXPECT_EQ(log.Only(WM_SETFOCUS)[0].wParam, a.Value());
}

TEST_F(FocusTest, AMoveMadeInsideKillFocusWinsAndTheOuterMoveSendsNothingMore) {
    bool moved = false;
    SUBCLASSPROC moveToC = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
        auto* done = reinterpret_cast<bool*>(refData);
        if (message == WM_KILLFOCUS && !*done) {
            *done = true;
            SetFocus(GetDlgItem(GetParent(hwnd), 3));
        }
        return DefSubclassProc(hwnd, message, wParam, lParam);
    };
    SetWindowSubclass(a, moveToC, 1, reinterpret_cast<DWORD_PTR>(&moved));
    SetFocus(b);
    EXPECT_EQ(GetFocus(), c);
    // a is told once (of the outer move), c gets the focus from a, b hears nothing.
    ASSERT_EQ(log.Count(WM_KILLFOCUS), 1) << log.Dump();
    EXPECT_EQ(log.Only(WM_KILLFOCUS)[0].hwnd, a);
    EXPECT_EQ(log.Only(WM_KILLFOCUS)[0].wParam, b.Value());
    ASSERT_EQ(log.Count(WM_SETFOCUS), 1) << log.Dump();
    EXPECT_EQ(log.Only(WM_SETFOCUS)[0].hwnd, c);
    EXPECT_EQ(log.Only(WM_SETFOCUS)[0].wParam, a.Value());
    RemoveWindowSubclass(a, moveToC, 1);
}

TEST_F(FocusTest, HidingTheFocusWindowMovesTheFocusOnlyOnceItIsInvisible) {
    bool visibleWhenTold = true;
    SetWindowSubclass(a, RecordVisibilityOnKillFocus, 1, reinterpret_cast<DWORD_PTR>(&visibleWhenTold));
    SetWindowPos(a, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOREDRAW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(visibleWhenTold);
    EXPECT_EQ(GetFocus(), dialog);  // The nearest shown ancestor takes it.
    RemoveWindowSubclass(a, RecordVisibilityOnKillFocus, 1);
}

TEST_F(FocusTest, DestroyingTheFocusWindowHidesItBeforeTheFocusLeaves) {
    bool visibleWhenTold = true;
    SetWindowSubclass(a, RecordVisibilityOnKillFocus, 1, reinterpret_cast<DWORD_PTR>(&visibleWhenTold));
    DestroyWindow(a);
    EXPECT_FALSE(visibleWhenTold);
    EXPECT_EQ(GetFocus(), dialog);
    const std::vector<std::string> expected = {"a:WM_KILLFOCUS", "a:WM_DESTROY"};
    EXPECT_EQ(log.Sequence({WM_KILLFOCUS, WM_DESTROY}), expected) << log.Dump();
}

TEST_F(FocusTest, ActivationGivesBackTheControlThatHadTheFocus) {
    SetFocus(b);
    HWND other = CreateTopLevel({500, 100, 700, 300});
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(GetFocus(), other);
    MessageLog dialogLog(dialog, "dialog");
    SetActiveWindow(dialog);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(dialogLog.Only(WM_ACTIVATE).at(0).wParam, WA_ACTIVE);
    EXPECT_EQ(dialogLog.Only(WM_NCACTIVATE).at(0).wParam, static_cast<WPARAM>(TRUE));
}

TEST_F(FocusTest, AClickInAnInactiveWindowActivatesItAndRestoresItsFocus) {
    SetFocus(c);
    HWND other = CreateTopLevel({500, 100, 700, 300});
    ASSERT_EQ(GetActiveWindow(), other);
    RECT rect;
    GetWindowRect(dialog, &rect);
    Host().Click({rect.left + 5, rect.top + 5});  // On the frame: no control gets the press.
    RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), c);
}

TEST_F(FocusTest, HostActivationEventsActivateAndDeactivate) {
    HWND other = CreateTopLevel({500, 100, 700, 300});
    ASSERT_EQ(GetActiveWindow(), other);
    MessageLog otherLog(other, "other");
    const host::SurfaceId dialogSurface = Host().ZOrder().back();  // Created first.
    Host().Post(host::ActivateEvent{dialogSurface, true});
    RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(otherLog.Only(WM_ACTIVATE).at(0).wParam, WA_INACTIVE);
    // The keyboard went to another program: nothing of ours is active, the focus is kept for later.
    Host().Post(host::ActivateEvent{dialogSurface, false});
    RunUntilIdle();
    EXPECT_FALSE(GetActiveWindow());
    EXPECT_FALSE(GetFocus());
    Host().Post(host::ActivateEvent{dialogSurface, true});
    RunUntilIdle();
    EXPECT_EQ(GetFocus(), a);
}

// A display reports the keyboard arriving at the window the program just
// activated: that report is the activation's answer and raises nothing again.
TEST_F(FocusTest, TheHostsAnswerToAnActivationRaisesNothingAgain) {
    HWND other = CreateTopLevel({500, 100, 700, 300});
    const host::SurfaceId otherSurface = Host().ZOrder().front();
    const host::SurfaceId dialogSurface = Host().ZOrder().back();
    MessageLog dialogLog(dialog, "dialog");
    SetActiveWindow(dialog);
    ASSERT_EQ(Host().Raises().back(), dialogSurface);
    const std::size_t raises = Host().Raises().size();
    Host().Post(host::ActivateEvent{dialogSurface, true});
    RunUntilIdle();
    EXPECT_EQ(Host().Raises().size(), raises) << "raised once";
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(dialogLog.Count(WM_ACTIVATE), 1) << dialogLog.Dump();
    // The user picks the other window with the desktop's own means: that one is raised.
    Host().Post(host::ActivateEvent{otherSurface, true});
    RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(Host().Raises().size(), raises + 1);
}

// The foreground is the user's: while another program is in front, the
// program's own focus and activation calls change only its own state.
TEST_F(FocusTest, WhileAnotherProgramIsInFrontFocusCallsNeitherRaiseNorTakeTheKeyboard) {
    HWND other = CreateTopLevel({500, 100, 700, 300});
    const host::SurfaceId otherSurface = Host().ZOrder().front();
    ASSERT_EQ(Host().KeyboardSurface(), otherSurface);
    Host().SwitchToOtherProgram();
    RunUntilIdle();
    ASSERT_FALSE(GetActiveWindow());
    const std::vector<host::SurfaceId> order = Host().ZOrder();
    MessageLog dialogLog(dialog, "dialog");
    const auto looksActive = [&] {
        const std::vector<LoggedMessage> told = dialogLog.Only(WM_NCACTIVATE);
        return !told.empty() && told.back().wParam != FALSE;
    };

    SetFocus(b);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), b);
    SetActiveWindow(other);
    EXPECT_EQ(GetActiveWindow(), other);
    SetForegroundWindow(dialog);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(Host().KeyboardSurface(), 0u) << "the other program keeps the keyboard";
    EXPECT_EQ(Host().ZOrder(), order) << "no window was raised";
    EXPECT_FALSE(looksActive()) << "the dialog is active within the program, but not drawn so";

    // The user comes back to the dialog: it is raised and has its focus.
    const host::SurfaceId dialogSurface = Host().ZOrder().back();
    Host().Post(host::ActivateEvent{dialogSurface, true});
    RunUntilIdle();
    EXPECT_EQ(Host().ZOrder().front(), dialogSurface);
    EXPECT_EQ(Host().KeyboardSurface(), dialogSurface);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_TRUE(looksActive());
    // Within the program in front, activation raises as before.
    SetActiveWindow(other);
    EXPECT_EQ(Host().KeyboardSurface(), otherSurface);
}

// A bare X server moves no keyboard on a click: the click itself brings the
// program back to the front.
// The dialog made active again meanwhile (as an edit ending on its loss of
// the keyboard does) looks active again too.
TEST_F(FocusTest, AClickOnTheProgramsWindowBringsItBackToTheFront) {
    Host().SwitchToOtherProgram();
    RunUntilIdle();
    ASSERT_EQ(Host().KeyboardSurface(), 0u);
    SetFocus(a);
    MessageLog dialogLog(dialog, "dialog");
    RECT rect;
    GetWindowRect(dialog, &rect);
    Host().Click({rect.left + 5, rect.top + 5});
    RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(Host().KeyboardSurface(), Host().ZOrder().front());
    EXPECT_EQ(GetFocus(), a);
    const std::vector<LoggedMessage> told = dialogLog.Only(WM_NCACTIVATE);
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told.back().wParam, WPARAM(FALSE));
}

TEST_F(FocusTest, ToolPopupsNeverActivateNorTakeTheFocus) {
    WindowSpec windowSpec;
    windowSpec.style = WS_POPUP | WS_VISIBLE;
    windowSpec.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    windowSpec.parent = dialog;
    windowSpec.rect = {50, 50, 150, 70};
    HWND tip = CreateTestWindow(windowSpec);
    ASSERT_TRUE(tip);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), a);
    EXPECT_FALSE(SetFocus(tip));
    EXPECT_EQ(GetFocus(), a);
    Host().Click({60, 60});
    RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(Host().Find(Host().KeyboardSurface())->params.kind, host::SurfaceKind::Window);
}

// A tool tip or a menu sets its own styles while it is created; whether it is
// a popup is decided when it is first shown, and kept from then on.
TEST_F(FocusTest, ThePopupKindIsDecidedWhenTheWindowIsFirstShown) {
    const auto makePopupStyles = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CREATE) SetWindowLongA(hwnd, GWL_EXSTYLE, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
        return std::nullopt;
    };
    WindowSpec tipSpec;
    tipSpec.style = WS_POPUP;
    tipSpec.parent = dialog;
    tipSpec.rect = {50, 50, 150, 70};
    tipSpec.handler = makePopupStyles;
    HWND tip = CreateTestWindow(tipSpec);
    ASSERT_TRUE(tip);
    EXPECT_FALSE(SurfaceOf(tip)) << "the host hears of a window when it is first shown";
    ShowWindow(tip, SW_SHOW);
    ASSERT_TRUE(SurfaceOf(tip));
    EXPECT_EQ(SurfaceOf(tip)->params.kind, host::SurfaceKind::Popup);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), a);
    Host().Click({60, 60});
    RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(Host().Find(Host().KeyboardSurface())->params.kind, host::SurfaceKind::Window);

    // A window first shown as an ordinary window stays one whatever styles it gets later.
    WindowSpec plainSpec = tipSpec;
    plainSpec.style = WS_POPUP | WS_VISIBLE;
    plainSpec.handler = {};
    HWND plain = CreateTestWindow(plainSpec);
    ASSERT_TRUE(plain);
    EXPECT_EQ(SurfaceOf(plain)->params.kind, host::SurfaceKind::Window);
    EXPECT_EQ(GetActiveWindow(), plain);
    SetWindowLongA(plain, GWL_EXSTYLE, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    SetActiveWindow(dialog);
    EXPECT_EQ(SetActiveWindow(plain), dialog);
    EXPECT_EQ(GetActiveWindow(), plain);
}

}  // namespace
