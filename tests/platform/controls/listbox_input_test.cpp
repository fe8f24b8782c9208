// The list box driven as a user drives it: keys and clicks through the
// headless host, then the selection, the focus and what the parent was told.
#include <string>
#include <vector>

#include "tests/platform/controls/listbox_fixture.h"

namespace listbox_test {
namespace {

using host::kControl;
using host::kShift;

// Drives the list with simulated keys, clicks and drags, then checks the selected rows, the caret
// and the LBN_ codes the parent received. Two of the keyboard tests hand PlayKeys a table of
// KeyStep, each pairing an input with the state expected right after it. Nothing resets the list
// between steps, so adding or moving one changes what the later ones must expect. Mouse tests take
// their screen points from RowPoint or ClientPoint.
struct KeyStep {
    unsigned key;
    unsigned modifiers;
    std::vector<int> selected;
    int caret;
};

// Checks after each key and not just at the end, so that a failure names the key that caused it.
// The expectations do not stop the run, so one wrong step can make later ones fail as well.
void PlayKeys(ListBoxTest& test, const std::vector<KeyStep>& steps) {
    for (const KeyStep& step : steps) {
        test.Key(step.key, step.modifiers);
        EXPECT_EQ(test.SelectedRows(), step.selected) << "key " << step.key << " mods " << step.modifiers;
        EXPECT_EQ(test.Send(LB_GETCARETINDEX), step.caret) << "key " << step.key << " mods " << step.modifiers;
    }
}

TEST_F(ListBoxTest, KeysMoveTheSingleSelection) {
    MakeList(LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, 20, 100);
    // Counts the whole rows in view. With 16 pixel rows the page is 6: Page Down from row 0 lands
    // on row 5, and Page Up from row 19 lands on row 14.
    const int page = 100 / static_cast<int>(Send(LB_GETITEMHEIGHT));
    SetFocus(m_list);
    // Nothing is selected at first, so the first Down selects row 0 and does not skip to row 1.
    const std::vector<KeyStep> steps = {
        {VK_DOWN, 0, {0}, 0},
        {VK_DOWN, 0, {1}, 1},
        {VK_UP, kShift, {0}, 0},  // Shift means nothing in single selection.
        {VK_UP, 0, {0}, 0},       // Already at the top.
        {VK_NEXT, 0, {page - 1}, page - 1},
        {VK_END, 0, {19}, 19},
        {VK_PRIOR, 0, {20 - page}, 20 - page},
        {VK_HOME, 0, {0}, 0},
    };
    PlayKeys(*this, steps);
    // Eight keys give seven selection changes, because Up at the top row changes nothing. The
    // focus notification in front brings the total back to eight.
    std::vector<WORD> expected(8, LBN_SELCHANGE);
    expected[0] = LBN_SETFOCUS;
    EXPECT_EQ(Notifications(), expected);
}

TEST_F(ListBoxTest, KeysInExtendedSelectionExtendMoveTheCaretAndToggle) {
    MakeList(LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL, 10, 100);
    // Puts the anchor on row 2 as well, which is why the first Shift+Down selects 2 and 3.
    Send(LB_SETCURSEL, 2);
    SetFocus(m_list);
    // Shift selects from the anchor to the caret, so Shift+Up shrinks 2..4 to 2..3. The plain Down
    // moves the caret from 5 to 6, selects only that row and sets the anchor there, so Shift+Home
    // then covers 0..6.
    const std::vector<KeyStep> steps = {
        {VK_DOWN, kShift, {2, 3}, 3},
        {VK_DOWN, kShift, {2, 3, 4}, 4},
        {VK_UP, kShift, {2, 3}, 3},
        {VK_DOWN, kControl, {2, 3}, 4},  // The caret alone moves.
        {VK_DOWN, kControl, {2, 3}, 5},
        {VK_SPACE, kControl, {2, 3, 5}, 5},
        {VK_SPACE, kControl, {2, 3}, 5},
        {VK_DOWN, 0, {6}, 6},
        {VK_HOME, kShift, {0, 1, 2, 3, 4, 5, 6}, 0},
        {VK_SPACE, 0, {0}, 0},
    };
    PlayKeys(*this, steps);
    // The closing plain Space brought the anchor from row 6 to the caret's row.
    EXPECT_EQ(Send(LB_GETANCHORINDEX), 0);
}

TEST_F(ListBoxTest, ClicksSelectWithShiftAndControlAndTakeTheFocus) {
    MakeList(LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL | LBS_NOTIFY, 10, 200);
    // If the list already had the focus, the first click could not show that clicking takes it.
    ASSERT_NE(GetFocus(), m_list);
    Click(RowPoint(2));
    EXPECT_EQ(GetFocus(), m_list);
    EXPECT_EQ(SelectedRows(), std::vector<int>{2});
    // The plain click set the anchor on row 2, so the range runs from there.
    Click(RowPoint(5), kShift);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 3, 4, 5}));
    Click(RowPoint(3), kControl);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(Send(LB_GETCARETINDEX), 3);
    Click(RowPoint(7), kShift);  // The Ctrl+click moved the anchor to row 3.
    EXPECT_EQ(SelectedRows(), (std::vector<int>{3, 4, 5, 6, 7}));
    Click(RowPoint(1));
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});
    // The first click brings the focus notification, then each of the five clicks reports one
    // selection change.
    const std::vector<WORD> expected = {LBN_SETFOCUS,  LBN_SELCHANGE, LBN_SELCHANGE,
                                        LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE};
    EXPECT_EQ(Notifications(), expected);
}

TEST_F(ListBoxTest, MultipleSelectionTogglesRowsByClickAndSpace) {
    MakeList(LBS_NOINTEGRALHEIGHT | LBS_MULTIPLESEL, 6, 200);
    Click(RowPoint(1));
    Click(RowPoint(4));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 4}));
    Click(RowPoint(1));
    EXPECT_EQ(SelectedRows(), std::vector<int>{4});
    // The last click left the caret on row 1, though it deselected that row.
    Key(VK_DOWN);  // The caret moves alone.
    EXPECT_EQ(Send(LB_GETCARETINDEX), 2);
    EXPECT_EQ(SelectedRows(), std::vector<int>{4});
    Key(VK_SPACE);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{2, 4}));
    // A multiple selection list refuses LB_SETCURSEL, whereas an extended selection list accepts
    // it.
    EXPECT_EQ(Send(LB_SETCURSEL, 3), LB_ERR);
}

TEST_F(ListBoxTest, DraggingWithTheButtonHeldExtendsTheSelection) {
    MakeList(LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL, 10, 200);
    m_host.MouseDown(host::MouseButton::Left, RowPoint(1));
    m_host.MouseMove(RowPoint(2));
    m_host.MouseMove(RowPoint(4));
    // Coming back from row 4 to row 3 shows that the range follows the pointer both ways: 1..4
    // shrinks to 1..3.
    m_host.MouseMove(RowPoint(3));
    Idle();
    // The capture lasts from press to release, which keeps the drag going to the list even outside
    // its window.
    EXPECT_EQ(GetCapture(), m_list);
    m_host.MouseUp(host::MouseButton::Left, RowPoint(3));
    Idle();
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(GetCapture(), HWND());
}

TEST_F(ListBoxTest, APressBelowTheLastRowSelectsNothing) {
    MakeList(LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, 2, 200);
    Send(LB_SETCURSEL, 1);
    // Two rows fill only the top of the 200 pixel client, so y = 150 hits no row. The press still
    // takes the focus.
    Click(ClientPoint(20, 150));
    EXPECT_EQ(GetFocus(), m_list);
    EXPECT_EQ(Send(LB_GETCURSEL), 1);
    EXPECT_EQ(Notifications(), std::vector<WORD>{LBN_SETFOCUS});
}

TEST_F(ListBoxTest, DoubleClickTellsTheParentAfterTheSelection) {
    MakeList(LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, 5, 200);
    SetFocus(m_list);
    // Drops the focus notification so that only the double click's own codes remain.
    ClearLog();
    m_host.DoubleClick(RowPoint(3));
    Idle();
    // The first press selects row 3 and reports it; the second finds it selected already and
    // reports only the double click.
    EXPECT_EQ(Notifications(), (std::vector<WORD>{LBN_SELCHANGE, LBN_DBLCLK}));
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
}

TEST_F(ListBoxTest, NotificationsNeedLbsNotify) {
    MakeList(LBS_NOINTEGRALHEIGHT, 5, 200);
    m_host.DoubleClick(RowPoint(3));
    Idle();
    EXPECT_EQ(GetFocus(), m_list);
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
    Key(VK_DOWN);
    SetFocus(m_parent);
    EXPECT_EQ(Send(LB_GETCURSEL), 4);
    // With LBS_NOTIFY these actions would have reported focus gained and lost, selection changes
    // and a double click.
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(ListBoxTest, OwnerGetsEachKeyFirstAndItsAnswerDecides) {
    MakeList(LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT, 10, 200);
    Send(LB_SETCURSEL, 2);
    SetFocus(m_list);
    ClearLog();
    // One answer is used up per key, in this order.
    m_vkeyAnswers = {-1, -2, 7};
    Key(VK_DOWN);  // -1: the default action.
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
    Key(VK_DOWN);  // -2: the owner handled it.
    EXPECT_EQ(Send(LB_GETCURSEL), 3);
    Key(VK_DOWN);  // A row: the list moves there.
    EXPECT_EQ(Send(LB_GETCURSEL), 7);

    std::vector<std::pair<UINT, WPARAM>> order;
    for (const ParentMessage& logged : m_log) order.push_back({logged.message, logged.wParam});
    const WPARAM selChange = MAKEWPARAM(kListId, LBN_SELCHANGE);
    // The high word of wParam is the caret row before the key acts: 2, then 3, then 3 again
    // because the second key was swallowed. That second key is also the one with no WM_COMMAND
    // after it.
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_VKEYTOITEM, MAKEWPARAM(VK_DOWN, 2)}, {WM_COMMAND, selChange}, {WM_VKEYTOITEM, MAKEWPARAM(VK_DOWN, 3)},
        {WM_VKEYTOITEM, MAKEWPARAM(VK_DOWN, 3)}, {WM_COMMAND, selChange},
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(static_cast<DWORD>(m_log[0].lParam), HandleToDword(m_list));
}

TEST_F(ListBoxTest, TypingALetterMovesToTheNextRowStartingWithIt) {
    MakeList(LBS_NOINTEGRALHEIGHT, 0, 200);
    for (const char* text : {"alpha", "beta", "bravo", "charlie"}) {
        Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    SetFocus(m_list);
    m_host.Type("b");
    Idle();
    EXPECT_EQ(Send(LB_GETCURSEL), 1);
    // The search starts below the current row and ignores case, so "B" goes on from "beta" to
    // "bravo".
    m_host.Type("B");
    Idle();
    EXPECT_EQ(Send(LB_GETCURSEL), 2);
    // A letter that no row starts with leaves the selection where it was.
    m_host.Type("z");
    Idle();
    EXPECT_EQ(Send(LB_GETCURSEL), 2);
}

}  // namespace
}  // namespace listbox_test
