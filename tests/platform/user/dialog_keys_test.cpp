// The dialog manager's keyboard through real key input: the tab order, the
// arrows in a group, Enter and Escape, mnemonics, and controls that keep the
// keys for themselves.
#include <vector>

#include "tests/platform/user/dialog_fixture.h"
#include "tests/support/message_log.h"

namespace dialog_test {
namespace {

using host::kShift;

// Feeds real key input to modeless dialogs and checks two outcomes: which control has the focus,
// and which command ids reached m_record. CreateTabDialog supplies the layout shared by most
// tests; the others build their own where groups or a missing default button matter. Since IDOK is
// 1, a click on the first button would end the dialog, so tests that press several keys first set
// an onCommand that does nothing.
class DialogKeysTest : public DialogTest {
protected:
    // Tab stops 1, 3 and 6; a label, a disabled and a hidden stop between.
    HWND CreateTabDialog() {
        TemplateBuilder builder;
        builder.Add(kPushButton, 1, kTabButton | kDefault, 5, 5, 40, 14, "&Alpha")
            .Add(kLabel, 2, WS_CHILD | WS_VISIBLE, 5, 22, 40, 8, "&Label")
            .Add(kPushButton, 3, kTabButton, 5, 35, 40, 14, "Beta")
            .Add(kPushButton, 4, kTabButton | WS_DISABLED, 5, 50, 40, 14)
            .Add(kPushButton, 5, WS_CHILD | WS_TABSTOP, 5, 65, 40, 14)
            .Add(kEditBox, 6, kTabButton, 5, 80, 40, 14);
        return CreateModeless(builder);
    }

    // Notes the focus after each press, not just at the end, so a wrong stop midway shows.
    std::vector<int> FocusAfterKeys(HWND dialog, unsigned key, unsigned modifiers, int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            Key(dialog, key, modifiers);
            ids.push_back(IdOfFocus());
        }
        return ids;
    }
};

TEST_F(DialogKeysTest, TabVisitsUsableStopsInTemplateOrderAndWraps) {
    HWND dialog = CreateTabDialog();
    ASSERT_EQ(IdOfFocus(), 1);
    // From 1 the label 2 is passed over, then the disabled 4 and the hidden 5; after 6 it wraps to
    // 1.
    EXPECT_EQ(FocusAfterKeys(dialog, VK_TAB, 0, 4), (std::vector<int>{3, 6, 1, 3}));
}

TEST_F(DialogKeysTest, ShiftTabVisitsThemBackwards) {
    HWND dialog = CreateTabDialog();
    // The first step back from 1 wraps at once to 6.
    EXPECT_EQ(FocusAfterKeys(dialog, VK_TAB, kShift, 4), (std::vector<int>{6, 3, 1, 6}));
}

TEST_F(DialogKeysTest, TabFromAWindowInsideAControlGoesOnFromThatControl) {
    HWND dialog = CreateTabDialog();
    // The focus goes to a grandchild of the dialog, whose id 77 isn't in the template. Tab must
    // climb to control 3 and move on from there, to 6.
    HWND inner = CreateChild(GetDlgItem(dialog, 3), {0, 0, 10, 10}, 77);
    SetFocus(inner);
    Key(dialog, VK_TAB);
    EXPECT_EQ(IdOfFocus(), 6);
}

TEST_F(DialogKeysTest, TabMovesTheDefaultFrameWithTheFocus) {
    HWND dialog = CreateTabDialog();
    auto isDefault = [&](int id) { return (GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & 0xF) == kDefault; };
    Key(dialog, VK_TAB);  // Beta, a push button, wears the frame.
    EXPECT_TRUE(isDefault(3));
    EXPECT_FALSE(isDefault(1));
    Key(dialog, VK_TAB);  // The edit: the frame returns to the default button.
    EXPECT_TRUE(isDefault(1));
    EXPECT_FALSE(isDefault(3));
}

TEST_F(DialogKeysTest, EnterClicksTheFocusedPushButtonElseTheDefault) {
    HWND dialog = CreateTabDialog();
    m_record.onCommand = [](HWND, int) {};
    Key(dialog, VK_TAB);  // Beta.
    Key(dialog, VK_RETURN);
    Key(dialog, VK_TAB);  // The edit.
    Key(dialog, VK_RETURN);
    // The first Enter meets Beta, a push button, and clicks it. The second meets the edit, so it
    // falls to the default button, 1.
    EXPECT_EQ(m_record.commands, (std::vector<int>{3, 1}));
}

TEST_F(DialogKeysTest, EnterWithoutADefaultButtonIsOkAndEscapeIsCancel) {
    TemplateBuilder builder;
    // An edit alone: with no button to click, both ids come from the dialog manager itself.
    builder.Add(kEditBox, 6, kTabButton, 5, 80, 40, 14);
    HWND dialog = CreateModeless(builder);
    m_record.onCommand = [](HWND, int) {};
    Key(dialog, VK_RETURN);
    Key(dialog, VK_ESCAPE);
    EXPECT_EQ(m_record.commands, (std::vector<int>{IDOK, IDCANCEL}));
}

TEST_F(DialogKeysTest, SetDefIdChangesWhatEnterClicks) {
    HWND dialog = CreateTabDialog();
    m_record.onCommand = [](HWND, int) {};
    SendMessageA(dialog, DM_SETDEFID, 3, 0);
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(3, DC_HASDEFID));
    // The focus must be off the push buttons, since a focused one would be clicked in place of the
    // default.
    SetFocus(GetDlgItem(dialog, 6));
    Key(dialog, VK_RETURN);
    EXPECT_EQ(m_record.commands, (std::vector<int>{3}));
}

TEST_F(DialogKeysTest, ADisabledDefaultButtonIsNotClicked) {
    HWND dialog = CreateTabDialog();
    m_record.onCommand = [](HWND, int) {};
    // Done before disabling, so that button 1 doesn't hold the focus when it is turned off.
    SetFocus(GetDlgItem(dialog, 6));
    EnableWindow(GetDlgItem(dialog, 1), FALSE);
    Key(dialog, VK_RETURN);
    EXPECT_TRUE(m_record.commands.empty());
}

// A control's WM_GETDLGCODE answer, forced, and the key-downs it received.
struct Probe {
    LRESULT code = 0;
    int keyDowns = 0;
};

LRESULT ProbeLink(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* probe = reinterpret_cast<Probe*>(data);
    // Replaces the edit's own answer entirely, so each case tests its one code and nothing more.
    if (message == WM_GETDLGCODE) return probe->code;
    // Counts and then passes on; a key that the dialog manager used up never gets here.
    if (message == WM_KEYDOWN) ++probe->keyDowns;
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST_F(DialogKeysTest, ControlsThatAskForAKeyGetIt) {
    struct Case {
        LRESULT code;
        unsigned key;
        bool reachesControl;
    };
    // The first four cases ask for the key they get. The last three ask for something else, so Tab
    // moves the focus, and Enter and Escape become commands.
    for (const Case& c : {Case{DLGC_WANTTAB, VK_TAB, true}, Case{DLGC_WANTARROWS, VK_DOWN, true},
                          Case{DLGC_WANTALLKEYS, VK_RETURN, true}, Case{DLGC_WANTALLKEYS, VK_ESCAPE, true},
                          Case{DLGC_WANTCHARS, VK_TAB, false}, Case{DLGC_WANTARROWS, VK_RETURN, false},
                          Case{DLGC_WANTTAB, VK_ESCAPE, false}}) {
        TemplateBuilder builder;
        builder.Add(kEditBox, 6, kTabButton | WS_GROUP, 5, 5, 40, 14)
            .Add(kPushButton, 7, kTabButton | WS_GROUP, 5, 25, 40, 14);
        HWND dialog = CreateModeless(builder);
        m_record.onCommand = [](HWND, int) {};
        // The record belongs to the fixture, so a command from the round before would look like
        // this round's.
        m_record.commands.clear();
        Probe probe{c.code};
        SetWindowSubclass(GetDlgItem(dialog, 6), &ProbeLink, 1, reinterpret_cast<DWORD_PTR>(&probe));
        Key(dialog, c.key);
        // The dialog's action shows either as the focus leaving 6 or as a command; the last check
        // wants exactly one of dialog and control to react.
        const bool dialogActed = IdOfFocus() != 6 || !m_record.commands.empty();
        EXPECT_EQ(probe.keyDowns, c.reachesControl ? 1 : 0) << c.key;
        EXPECT_EQ(dialogActed, !c.reachesControl) << c.key;
        // The link holds the address of this round's probe, so it is taken off before the probe
        // goes out of scope.
        RemoveWindowSubclass(GetDlgItem(dialog, 6), &ProbeLink, 1);
        DestroyWindow(dialog);
    }
}

TEST_F(DialogKeysTest, ArrowsMoveWithinAGroupAndWrap) {
    TemplateBuilder builder;
    builder.Add(kPushButton, 1, kTabButton | WS_GROUP, 5, 5, 40, 14)
        .Add(kPushButton, 2, WS_CHILD | WS_VISIBLE, 5, 20, 40, 14)
        .Add(kPushButton, 3, WS_CHILD | WS_VISIBLE, 5, 35, 40, 14)
        .Add(kPushButton, 4, kTabButton | WS_GROUP, 5, 50, 40, 14);
    HWND dialog = CreateModeless(builder);
    // Control 4 starts a new group, so down from 3 wraps to 1 and never reaches it.
    EXPECT_EQ(FocusAfterKeys(dialog, VK_DOWN, 0, 3), (std::vector<int>{2, 3, 1}));
    // The focus is back on 1 here, so the first step up wraps to 3.
    EXPECT_EQ(FocusAfterKeys(dialog, VK_UP, 0, 2), (std::vector<int>{3, 2}));
    // A group of one has no other item, so the answer is the control itself.
    EXPECT_EQ(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, 4), FALSE), GetDlgItem(dialog, 4));
}

TEST_F(DialogKeysTest, MnemonicsClickButtonsAndFocusPastLabels) {
    HWND dialog = CreateTabDialog();
    m_record.onCommand = [](HWND, int) {};
    // A label can't take the focus, so its mnemonic passes it to the next usable stop.
    Host().Key('L', host::kAlt);
    Pump(dialog);
    EXPECT_EQ(IdOfFocus(), 3);  // The stop after the label.
    // A push button is clicked by its mnemonic, from wherever the focus is.
    Host().Key('A', host::kAlt);
    Pump(dialog);
    EXPECT_EQ(m_record.commands, (std::vector<int>{1}));
}

TEST_F(DialogKeysTest, CloseIsCancel) {
    HWND dialog = CreateTabDialog();
    // No onCommand is set here, so the resulting IDCANCEL takes the procedure's default branch and
    // ends the dialog.
    SendMessageA(dialog, WM_CLOSE, 0, 0);
    Pump(dialog);
    EXPECT_EQ(m_record.commands, (std::vector<int>{IDCANCEL}));
    EXPECT_FALSE(IsWindowVisible(dialog));  // Ended by the recording procedure.
}

TEST_F(DialogKeysTest, NextDlgCtlMovesTheFocusAndSelectsAnEditsText) {
    HWND dialog = CreateTabDialog();
    testing_support::MessageLog log(GetDlgItem(dialog, 6), "edit");
    // With FALSE in lParam, a wParam of 0 means the next stop; with TRUE, as below, wParam is the
    // handle of the control itself.
    SendMessageA(dialog, WM_NEXTDLGCTL, 0, FALSE);
    EXPECT_EQ(IdOfFocus(), 3);
    SendMessageA(dialog, WM_NEXTDLGCTL, HandleToDword(GetDlgItem(dialog, 6)), TRUE);
    EXPECT_EQ(IdOfFocus(), 6);
    EXPECT_EQ(log.Count(0x00B1), 1);  // EM_SETSEL, all of the text.
}

TEST_F(DialogKeysTest, MessagesOfOtherWindowsAreNotTheDialogs) {
    HWND dialog = CreateTabDialog();
    HWND other = CreateTopLevel();
    MSG msg;
    // Built by hand and never queued, so the answer depends only on the window the message names.
    msg.hwnd = other;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_TAB;
    EXPECT_FALSE(IsDialogMessageA(dialog, &msg));
    // Being the message's own window isn't enough: the window asked about has to be a dialog.
    EXPECT_FALSE(IsDialogMessageA(other, &msg));
}

}  // namespace
}  // namespace dialog_test
