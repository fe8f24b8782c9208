// Modal loops driven by the headless host's script: results and the end of
// the dialog, the owner disabled, neighbours still usable, a loop inside a
// loop with an end deferred until control is back, the pre-translate hook,
// and loops ended when no input will ever come.
#include <string>
#include <vector>

#include "tests/platform/user/dialog_fixture.h"

namespace dialog_test {
namespace {

// Scripted modal runs. A test queues its steps with Host().AddStep first and then calls RunModal,
// which blocks; the steps run from inside the loop, so they can look at the dialog and end it
// while the test body waits.
class DialogModalTest : public DialogTest {
protected:
    // Returns the builder so that a test can chain further controls after the two buttons.
    TemplateBuilder& OkCancel(TemplateBuilder& builder) {
        return builder.Add(kPushButton, IDOK, kTabButton | kDefault, 5, 5, 40, 14, "OK")
            .Add(kPushButton, IDCANCEL, kTabButton, 50, 5, 40, 14, "Cancel");
    }
    // The record's address travels as the dialog's init parameter, so the record has to outlive
    // the loop. The result is whatever ended the loop: the value given to EndDialog, or -1 when it
    // stopped without one.
    INT_PTR RunModal(TemplateBuilder& builder, DialogRecord& record, HWND owner = HWND()) {
        return DialogBoxIndirectParamA(HINSTANCE(), builder.Get(), owner, &RecordingDialogProc,
                                       reinterpret_cast<LPARAM>(&record));
    }
    // Finds the first top-level dialog in Z order, whatever its title. With two dialogs open this
    // may be either one, so steps that need a particular dialog use a saved handle.
    HWND TheDialog() const { return FindWindowExA(HWND(), HWND(), WC_DIALOG, nullptr); }
    POINT CentreOf(HWND control) const {
        RECT r;
        GetWindowRect(control, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

TEST_F(DialogModalTest, EnterEndsWithOkAndTheDialogIsDestroyedAfterwards) {
    TemplateBuilder builder(200, 120, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT);
    OkCancel(builder);
    // Kept outside the step because the handle is needed after the loop returns, to show that the
    // window is gone.
    HWND seen;
    Host().AddStep([&] {
        seen = TheDialog();
        EXPECT_TRUE(IsWindowVisible(seen));
        Host().Key(VK_RETURN);
    });
    EXPECT_EQ(RunModal(builder, m_record), IDOK);
    EXPECT_FALSE(IsWindow(seen));
}

TEST_F(DialogModalTest, EscapeAndTheCloseBoxEndWithCancel) {
    for (bool closeBox : {false, true}) {
        TemplateBuilder builder;
        OkCancel(builder);
        // A fresh record for each round, so the command list compared below holds this round's
        // commands only.
        DialogRecord record;
        Host().AddStep([&] {
            if (closeBox) {
                SendMessageA(TheDialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
            } else {
                Host().Key(VK_ESCAPE);
            }
        });
        EXPECT_EQ(RunModal(builder, record), IDCANCEL) << closeBox;
        // Both ways out arrive as a single IDCANCEL command; neither destroys the dialog behind
        // the procedure's back.
        EXPECT_EQ(record.commands, (std::vector<int>{IDCANCEL})) << closeBox;
    }
}

TEST_F(DialogModalTest, AHiddenTemplateIsShownByItsLoop) {
    TemplateBuilder builder;
    OkCancel(builder);
    Host().AddStep([&] {
        EXPECT_TRUE(IsWindowVisible(TheDialog()));
        EndDialog(TheDialog(), 42);
    });
    EXPECT_EQ(RunModal(builder, m_record), 42);
}

TEST_F(DialogModalTest, TheOwnerIsDisabledOnlyWhileTheDialogRuns) {
    HWND owner = CreateTopLevel();
    TemplateBuilder builder;
    OkCancel(builder);
    Host().AddStep([&] {
        EXPECT_FALSE(IsWindowEnabled(owner));
        EndDialog(TheDialog(), IDOK);
        EXPECT_TRUE(IsWindowEnabled(owner));  // Given back with the end, before the loop returns.
    });
    EXPECT_EQ(RunModal(builder, m_record, owner), IDOK);
    // Checked again after the return: the loop's own clean-up must not leave the owner disabled.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogModalTest, ADialogDestroyedUnderItsLoopEndsItAndFreesTheOwner) {
    HWND owner = CreateTopLevel();
    TemplateBuilder builder;
    OkCancel(builder);
    Host().AddStep([&] { DestroyWindow(TheDialog()); });
    // No EndDialog supplied a result, so the loop reports -1, and it must still enable the owner.
    EXPECT_EQ(RunModal(builder, m_record, owner), -1);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogModalTest, AnUnownedDialogLeavesOtherWindowsUsable) {
    int clicks = 0;
    HWND other = CreateTopLevel({600, 500, 800, 700}, [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_LBUTTONDOWN) ++clicks;
        // An empty answer lets the message go on to its normal handling; the handler only counts.
        return std::nullopt;
    });
    TemplateBuilder builder;
    OkCancel(builder);
    Host().AddStep([&] { Host().Click(ScreenPoint(other, {50, 50})); });
    // A separate step, because the click is only queued by the first one. The modal loop has to
    // deliver it to the other window before the count can be checked.
    Host().AddStep([&] {
        EXPECT_EQ(clicks, 1);
        EndDialog(TheDialog(), IDOK);
    });
    EXPECT_EQ(RunModal(builder, m_record), IDOK);
}

TEST_F(DialogModalTest, EndingTheOuterDialogFromAnInnerLoopWaitsForTheInnerToReturn) {
    TemplateBuilder outerBuilder(200, 120, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT);
    // The two dialogs are placed apart so that clicks meant for the outer one do not land on the
    // inner one.
    outerBuilder.At(10, 10);
    OkCancel(outerBuilder).Add(kPushButton, 300, kTabButton, 100, 5, 40, 14, "Open");
    TemplateBuilder innerBuilder(100, 60, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT);
    innerBuilder.At(150, 150);
    OkCancel(innerBuilder);

    HWND outer;
    DialogRecord inner;
    std::vector<std::string> events;
    m_record.onCommand = [&](HWND dialog, int id) {
        if (id == 300) {
            outer = dialog;
            // This call runs the inner loop inside the outer dialog's command handler, so the
            // outer loop cannot return until the handler does.
            const INT_PTR result = RunModal(innerBuilder, inner);
            events.push_back("inner returned " + std::to_string(result));
            EXPECT_TRUE(IsWindow(GetDlgItem(dialog, 300)));  // Still there for the code that opened the inner one.
        } else {
            events.push_back("outer command " + std::to_string(id));
        }
    };
    Host().AddStep([&] { Host().Click(CentreOf(GetDlgItem(TheDialog(), 300))); });
    Host().AddStep([&] {
        // The outer dialog stays usable while the inner loop runs.
        Host().Click(CentreOf(GetDlgItem(outer, IDCANCEL)));
    });
    Host().AddStep([&] {
        // The outer dialog is hidden at once, but its window and the result 7 are kept until its
        // loop has control again. Destroying it here would pull it from under the handler that is
        // still waiting in RunModal.
        EndDialog(outer, 7);
        EXPECT_FALSE(IsWindowVisible(outer));
        EXPECT_TRUE(IsWindow(outer));
        Host().Click(CentreOf(GetDlgItem(inner.dialog, IDCANCEL)));
    });
    EXPECT_EQ(RunModal(outerBuilder, m_record), 7);
    // IDCANCEL is 2. The outer command is recorded while the inner loop runs, and as this handler
    // does not end the dialog, the outer result stays the 7 from EndDialog.
    EXPECT_EQ(events, (std::vector<std::string>{"outer command 2", "inner returned 2"}));
    EXPECT_FALSE(IsWindow(outer));
}

TEST_F(DialogModalTest, NoMoreInputEndsEveryLoop) {
    TemplateBuilder outerBuilder;
    OkCancel(outerBuilder);
    TemplateBuilder innerBuilder;
    OkCancel(innerBuilder);
    DialogRecord inner;
    INT_PTR innerResult = 0;
    // Posted, not sent, so the step is over before the outer loop dispatches the command and opens
    // the inner dialog. After that the script is empty and both loops have to give up.
    Host().AddStep([&] { PostMessageA(TheDialog(), WM_COMMAND, 300, 0); });
    m_record.onCommand = [&](HWND, int id) {
        if (id == 300) innerResult = RunModal(innerBuilder, inner);
    };
    EXPECT_EQ(RunModal(outerBuilder, m_record), -1);
    EXPECT_EQ(innerResult, -1);
    EXPECT_FALSE(TheDialog());
}

// The last step clicks OK and runs the loop itself, so the input runs out
// before the dialog's own loop is back: the OK stays, and only a loop still
// running ends with -1, the inner one returning first.
TEST_F(DialogModalTest, ADialogEndedBeforeTheInputRunsOutKeepsItsResult) {
    for (bool nested : {false, true}) {
        TemplateBuilder outerBuilder;
        OkCancel(outerBuilder);
        TemplateBuilder innerBuilder;
        OkCancel(innerBuilder);
        DialogRecord outer;
        DialogRecord inner;
        std::vector<std::string> events;
        outer.onCommand = [&](HWND dialog, int id) {
            if (id == 300) events.push_back("inner returned " + std::to_string(RunModal(innerBuilder, inner)));
            // This handler ends the outer dialog itself; the inner record has no handler of its
            // own.
            if (id == IDOK) EndDialog(dialog, IDOK);
        };
        if (nested) Host().AddStep([&] { PostMessageA(TheDialog(), WM_COMMAND, 300, 0); });
        Host().AddStep([&] {
            // Chosen when the step runs, because the handles are not there yet when the step is
            // queued.
            HWND clicked = nested ? inner.dialog : outer.dialog;
            Click(CentreOf(GetDlgItem(clicked, IDOK)));
            // Already hidden here, so the click was handled inside this step and not by the
            // dialog's own loop later.
            EXPECT_FALSE(IsWindowVisible(clicked)) << nested;
        });
        events.push_back("outer returned " + std::to_string(RunModal(outerBuilder, outer)));
        // Nested, the inner dialog keeps its IDOK, which is 1, while the outer one was never ended
        // and gets -1. Alone, the outer dialog is the one clicked and keeps the 1.
        const std::vector<std::string> expected =
            nested ? std::vector<std::string>{"inner returned 1", "outer returned -1"}
                   : std::vector<std::string>{"outer returned 1"};
        EXPECT_EQ(events, expected) << nested;
        EXPECT_FALSE(TheDialog()) << nested;
    }
}

TEST_F(DialogModalTest, AQuitMessageEndsTheLoopAndStaysForTheNextLoop) {
    TemplateBuilder builder;
    OkCancel(builder);
    Host().AddStep([] { PostQuitMessage(3); });
    EXPECT_EQ(RunModal(builder, m_record), -1);
    MSG msg;
    // The modal loop took WM_QUIT out of the queue to see it, so it must put it back with its exit
    // code for the loop outside.
    ASSERT_TRUE(PeekMessageA(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(DialogModalTest, TheHookSeesEachMessageFirstAndInnerLoopsInheritIt) {
    TemplateBuilder builder;
    OkCancel(builder);
    TemplateBuilder innerBuilder;
    OkCancel(innerBuilder);
    DialogRecord inner;
    int keysSeen = 0;
    // Returning true swallows the message before the dialog sees it. Every key press is counted,
    // but only Enter is held back.
    const user::PreTranslateHook eatEnter = [&](MSG& msg) {
        if (msg.message != WM_KEYDOWN) return false;
        ++keysSeen;
        return msg.wParam == VK_RETURN;
    };
    m_record.onCommand = [&](HWND dialog, int id) {
        if (id == 300) RunModal(innerBuilder, inner);
        if (id == IDCANCEL) EndDialog(dialog, IDCANCEL);
    };
    Host().AddStep([&] { PostMessageA(TheDialog(), WM_COMMAND, 300, 0); });
    Host().AddStep([&] { Host().Key(VK_RETURN); });  // Eaten in the inner loop too.
    Host().AddStep([&] { Host().Key(VK_ESCAPE); });  // Ends the inner dialog.
    Host().AddStep([&] { Host().Key(VK_ESCAPE); });  // Ends the outer one.
    // Created modeless and then given to RunModalLoop, since that call is the one that accepts a
    // hook.
    HWND dialog = CreateDialogIndirectParamA(HINSTANCE(), builder.Get(), HWND(), &RecordingDialogProc,
                                             reinterpret_cast<LPARAM>(&m_record));
    EXPECT_EQ(user::RunModalLoop(dialog, eatEnter), IDCANCEL);
    // One Enter and two Escapes. The first two presses reach the hook from the inner loop,
    // although the inner dialog was opened without naming any hook.
    EXPECT_EQ(keysSeen, 3);
    // Had Enter slipped through, the default button would have added IDOK to this list.
    EXPECT_EQ(inner.commands, (std::vector<int>{IDCANCEL}));
    EXPECT_EQ(m_record.commands, (std::vector<int>{300, IDCANCEL}));
}

TEST_F(DialogModalTest, ALoopOnSomethingThatIsNoDialogFails) {
    HWND plain = CreateTopLevel();
    // The call returns at once without needing any scripted step, and leaves the window as it was.
    EXPECT_EQ(user::RunModalLoop(plain, {}), -1);
    EXPECT_TRUE(IsWindow(plain));
    EXPECT_FALSE(EndDialog(plain, 1));
}

}  // namespace
}  // namespace dialog_test
