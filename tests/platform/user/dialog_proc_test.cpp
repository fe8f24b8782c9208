// The dialog class's own answers: the background, the focus kept across
// activation, the dialog procedure's DWLP_MSGRESULT, and the item helpers.
#include "tests/platform/user/dialog_fixture.h"
#include "tests/support/message_log.h"

namespace dialog_test {
namespace {

class DialogProcTest : public DialogTest {
protected:
    // Button 1 is the first tab stop and takes the focus on creation, so one Tab leads to button
    // 2.
    HWND CreateTwoButtons() {
        TemplateBuilder builder(200, 120, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT);
        builder.Add(kPushButton, 1, kTabButton, 5, 5, 40, 14).Add(kPushButton, 2, kTabButton, 5, 25, 40, 14);
        return CreateModeless(builder);
    }
};

TEST_F(DialogProcTest, TheBackgroundIsTheButtonFace) {
    HWND dialog = CreateTwoButtons();
    RunUntilIdle();
    // This point lies clear of both buttons, so only the dialog's background can show there.
    const std::uint32_t pixel = ScreenPixel(dialog, {150, 100});
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A COLORREF keeps red in the low byte, the screen pixel keeps it in bits 16 to 23, so the
    // channels are reassembled: 0x332211 as a COLORREF is 0x112233 as a pixel.
    EXPECT_EQ(pixel, (static_cast<std::uint32_t>(GetRValue(face)) << 16) | (GetGValue(face) << 8) | GetBValue(face));
}

TEST_F(DialogProcTest, ActivationGivesTheFocusBackToTheControlThatHadIt) {
    HWND dialog = CreateTwoButtons();
    HWND other = CreateTopLevel({700, 500, 900, 700});
    SetActiveWindow(dialog);
    // Moves the focus off the first tab stop; otherwise a dialog that merely focused its first
    // control again would pass too.
    Key(dialog, VK_TAB);
    ASSERT_EQ(IdOfFocus(), 2);
    SetActiveWindow(other);
    Pump(dialog);
    EXPECT_NE(GetFocus(), GetDlgItem(dialog, 2));
    SetActiveWindow(dialog);
    Pump(dialog);
    EXPECT_EQ(IdOfFocus(), 2);
}

// TRUE means handled, and the sender then gets the value in the DWLP_MSGRESULT slot.
// WM_CTLCOLORDLG is an exception whose return value is itself the answer. FALSE hands the message
// to the default handling.
INT_PTR AnswersThroughTheSlot(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_USER + 5) {
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 1234);
        return TRUE;
    }
    if (message == WM_CTLCOLORDLG) return 77;  // Answered directly, not through the slot.
    return message == WM_INITDIALOG;
}

TEST_F(DialogProcTest, AHandledMessageAnswersWhatTheProcedureLeftInMsgResult) {
    TemplateBuilder builder;
    HWND dialog = CreateDialogIndirectParamA(HINSTANCE(), builder.Get(), HWND(), &AnswersThroughTheSlot, 0);
    ASSERT_TRUE(dialog);
    // The sender sees the slot's 1234, not the TRUE that the procedure returned.
    EXPECT_EQ(SendMessageA(dialog, WM_USER + 5, 0, 0), 1234);
    EXPECT_EQ(SendMessageA(dialog, WM_CTLCOLORDLG, 0, 0), 77);
    EXPECT_EQ(SendMessageA(dialog, WM_USER + 6, 0, 0), 0);  // Not handled: the default answer.
}

TEST_F(DialogProcTest, ItemHelpersReachTheControlById) {
    HWND dialog = CreateTwoButtons();
    // The log listens to button 2 only, and starts after creation so that no set-up messages are
    // counted.
    testing_support::MessageLog log(GetDlgItem(dialog, 2), "button");
    EXPECT_TRUE(CheckDlgButton(dialog, 2, 1));
    EXPECT_FALSE(CheckDlgButton(dialog, 99, 1));
    SendDlgItemMessageA(dialog, 2, WM_USER + 9, 4, 5);
    EXPECT_EQ(SendDlgItemMessageA(dialog, 99, WM_USER + 9, 4, 5), 0);
    // Exactly two entries: the calls for the unknown id 99 failed without reaching this button.
    // The check is an ASSERT because the lines below index both entries.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, 0x00F1u);  // BM_SETCHECK.
    EXPECT_EQ(log.Entries()[0].wParam, 1u);
    EXPECT_EQ(log.Entries()[1].message, WM_USER + 9);
}

TEST_F(DialogProcTest, DestroyingTheDialogFreesItsState) {
    HWND dialog = CreateTwoButtons();
    EXPECT_TRUE(user::IsDialog(dialog));
    DestroyWindow(dialog);
    // The old handle is no longer known as a dialog, so the calls that need dialog state must
    // report failure.
    EXPECT_FALSE(user::IsDialog(dialog));
    EXPECT_FALSE(MapDialogRect(dialog, nullptr));
    EXPECT_FALSE(EndDialog(dialog, 1));
}

}  // namespace
}  // namespace dialog_test
