// The in-place edit cycle driven as a person drives it: F2, typing, Enter,
// Escape, the browse button, moving the focus away.
#include <gtest/gtest.h>

#include "inplace/ipc_notify.h"
#include "tests/application/list_fixture.h"
#include "tests/support/message_log.h"

namespace {

using testing_support::MessageLog;

// The rows carry the item data 11, 12 and 13, all different and none zero, so a test can tell
// which data went with which text. Row 1 has a neighbour on each side, which would show a write to
// the wrong row.
class ListEditingTest : public ListTest {
protected:
    ListEditingTest() {
        AddRow("alpha", 11);
        AddRow("beta", 12);
        AddRow("gamma", 13);
        RunUntilIdle();
    }

    // Reads the edit's own window, not the row: typed text reaches the row only when the edit ends
    // and keeps it, so until then the two may differ.
    std::string EditText() {
        char text[256] = {};
        GetWindowTextA(EditWindow(), text, sizeof text);
        return text;
    }
    // The click makes the row current and gives the list the focus; F2 then edits the current row.
    // Nothing here checks that the edit began, so a test that depends on it asserts EditItem()
    // itself.
    void StartEditing(int row) {
        Click(RowScreenPoint(row));
        Key(VK_F2);
    }
};

TEST_F(ListEditingTest, TheEditAndButtonCoverTheRowAsTheRectanglesSay) {
    StartEditing(1);
    ASSERT_EQ(m_api.EditItem(), 1);
    const CRect row = RowRect(1);
    // Edit and button meet at row.right - 30. For a row from 0 to 200 the edit spans 5 to 170 and
    // the button 170 to 195, both two pixels taller than the row at top and bottom.
    EXPECT_EQ(m_api.EditRect(), CRect(row.left + 5, row.top - 2, row.right - 30, row.bottom + 2));
    EXPECT_EQ(m_api.ButtonRect(), CRect(row.right - 30, row.top - 2, row.right - 5, row.bottom + 2));
    RECT onScreen;
    GetWindowRect(EditWindow(), &onScreen);
    // A RECT is laid out as two POINTs, so a count of 2 converts both corners from screen to list
    // coordinates, the ones EditRect() uses.
    MapWindowPoints(HWND(), m_list.GetSafeHwnd(), reinterpret_cast<POINT*>(&onScreen), 2);
    EXPECT_EQ(CRect(onScreen), m_api.EditRect());
    EXPECT_TRUE(IsWindowVisible(EditWindow()));
    EXPECT_TRUE(IsWindowVisible(ButtonWindow()));
    EXPECT_EQ(GetFocus(), EditWindow());
    EXPECT_EQ(EditText(), "beta");
    // EM_GETSEL packs the start of the selection into the low word and its end into the high word;
    // for "beta" that is 0 and 4.
    const LRESULT selection = SendMessageA(EditWindow(), EM_GETSEL, 0, 0);
    EXPECT_EQ(LOWORD(selection), 0);
    EXPECT_EQ(HIWORD(selection), 4) << "the whole text is selected";
}

// The controls are shown without the platform redrawing anything, so each
// paints itself, and the list repaints what they covered when the edit ends.
TEST_F(ListEditingTest, TheEditAndButtonAppearOnTheScreenAndLeaveNoTraceAfterEscape) {
    // Selecting the row before the snapshot puts its highlight into the picture, so later
    // differences come from the edit alone and the picture can match again after Escape.
    Click(RowScreenPoint(1));
    const std::vector<std::uint32_t> before = ListPixels();
    Key(VK_F2);
    RunUntilIdle();
    const CRect edit = m_api.EditRect(), button = m_api.ButtonRect();
    const int middle = (edit.top + edit.bottom) / 2;
    // Both points avoid drawn text: one lies at the right end of the edit, far from the short
    // "beta", the other just inside the button's left edge.
    const POINT inEdit{edit.right - 4, middle}, inButton{button.left + 3, middle};
    const auto at = [&](POINT p) { return ListPixel(p.x, p.y); };
    // The snapshot is stored row by row, so a point's index is y * width + x; with a width of 300,
    // the point (10, 2) is element 610.
    const auto beforeAt = [&](POINT p) { return before[static_cast<std::size_t>(p.y * ClientWidth() + p.x)]; };
    EXPECT_EQ(at(inEdit), ScreenColour(GetSysColor(COLOR_WINDOW))) << "the edit, over the selected band";
    // Without this the colour check above could pass on a pixel that already had that colour
    // before the edit was shown.
    EXPECT_NE(beforeAt(inEdit), at(inEdit));
    EXPECT_EQ(at(inButton), ScreenColour(GetSysColor(COLOR_BTNFACE))) << "the button";
    EXPECT_NE(beforeAt(inButton), at(inButton));
    Type("changed");
    Key(VK_ESCAPE);
    EXPECT_EQ(ListPixels(), before);
}

TEST_F(ListEditingTest, WithoutTheBrowseFlagTheEditTakesTheButtonsPlaceAndTheButtonStaysHidden) {
    // Without SLS_BROWSEBUTTON in the style the edit's right edge moves from row.right - 30 to
    // row.right - 5, the 25 pixels the button would have taken.
    m_list.SetEditStyle(0);
    StartEditing(1);
    const CRect row = RowRect(1);
    EXPECT_EQ(m_api.EditRect(), CRect(row.left + 5, row.top - 2, row.right - 5, row.bottom + 2));
    EXPECT_FALSE(IsWindowVisible(ButtonWindow()));
}

TEST_F(ListEditingTest, EnterKeepsTheTypedTextWithTheRowsItemData) {
    StartEditing(1);
    Type("delta");
    Key(VK_RETURN);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"alpha", "delta", "gamma"}));
    // A list box has no message to change a row's text, so a rewrite deletes and inserts the row;
    // its data and selection have to be put back afterwards.
    EXPECT_EQ(ItemData(1), 12u);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_FALSE(IsWindowVisible(EditWindow()));
    EXPECT_FALSE(IsWindowVisible(ButtonWindow()));
    EXPECT_EQ(GetFocus(), m_list.GetSafeHwnd());
    // Ending also moves the focus from the edit to the list. A loss of focus taken for another end
    // would show here as a second call.
    ASSERT_EQ(m_list.endCalls.size(), 1u);
    EXPECT_EQ(m_list.endCalls[0].item, 1);
    EXPECT_FALSE(m_list.endCalls[0].escape);
}

TEST_F(ListEditingTest, TheEndHookDecidesWhetherEnterKeepsTheText) {
    // The hook's answer decides only about the text: the edit closes either way.
    m_list.endAnswer = FALSE;
    StartEditing(1);
    Type("delta");
    Key(VK_RETURN);
    EXPECT_EQ(Rows()[1], "beta");
    EXPECT_EQ(m_api.EditItem(), -1);
}

TEST_F(ListEditingTest, EscapeDiscardsTheTextWhateverTheHookAnswers) {
    // TRUE is the answer that lets Enter keep the text, so the old text below shows that Escape
    // does not depend on it.
    m_list.endAnswer = TRUE;
    StartEditing(0);
    Type("changed");
    Key(VK_ESCAPE);
    EXPECT_EQ(Rows()[0], "alpha");
    ASSERT_EQ(m_list.endCalls.size(), 1u);
    EXPECT_TRUE(m_list.endCalls[0].escape);
    EXPECT_EQ(m_api.EditItem(), -1);
}

TEST_F(ListEditingTest, AnEmptiedEditDeletesTheRowOnEnterAndOnEscape) {
    // Each pass deletes whatever is row 0 at the time: Enter removes "alpha" and leaves 2 rows,
    // then Escape removes "beta" and leaves 1.
    for (const unsigned key : {VK_RETURN, VK_ESCAPE}) {
        StartEditing(0);
        Key(VK_DELETE);  // The whole text is selected: it goes.
        Key(key);
        EXPECT_EQ(m_list.GetCount(), key == VK_RETURN ? 2 : 1) << key;
    }
    EXPECT_EQ(Rows(), (std::vector<std::string>{"gamma"}));
}

TEST_F(ListEditingTest, TheBrowseButtonCallsTheHookAndEndsNothing) {
    StartEditing(2);
    m_list.onBrowse = [&](int) { EXPECT_TRUE(IsWindowVisible(EditWindow())) << "the edit stays during the click"; };
    Click(CentreOf(ButtonWindow()));
    EXPECT_EQ(m_list.browseCalls, (std::vector<int>{2}));
    EXPECT_EQ(m_api.EditItem(), 2);
    EXPECT_TRUE(IsWindowVisible(EditWindow()));
    EXPECT_TRUE(IsWindowVisible(ButtonWindow()));
}

TEST_F(ListEditingTest, AfterABrowseClickAClickElsewhereEndsTheEditKeepingTheText) {
    StartEditing(1);
    Type("typed");
    Click(CentreOf(ButtonWindow()));
    EXPECT_EQ(GetFocus(), EditWindow()) << "the click gives the keyboard back to the edit";
    SetFocus(ButtonWindow());  // As Tab does.
    ASSERT_EQ(m_api.EditItem(), 1);
    // The focus now leaves the button, not the edit, so only the button's own report can end this
    // edit.
    Click(RowScreenPoint(0));
    EXPECT_EQ(m_api.EditItem(), -1) << "the button reports its loss of focus again once its click is over";
    EXPECT_EQ(Rows()[1], "typed");
}

TEST_F(ListEditingTest, SetEditTextFromTheBrowseHookFillsTheEditAndGivesItTheFocus) {
    // The hook fills only the edit; row 2 gets the path when Enter ends the edit.
    m_list.onBrowse = [&](int) { m_list.SetEditText("/chosen/folder"); };
    StartEditing(2);
    Click(CentreOf(ButtonWindow()));
    EXPECT_EQ(EditText(), "/chosen/folder");
    EXPECT_EQ(GetFocus(), EditWindow());
    Key(VK_RETURN);
    EXPECT_EQ(Rows()[2], "/chosen/folder");
}

TEST_F(ListEditingTest, SetEditTextWithNoEditShownDoesNothing) {
    m_list.SetEditText("ignored");
    EXPECT_FALSE(IsWindowVisible(EditWindow()));
    EXPECT_EQ(EditText(), "");
}

TEST_F(ListEditingTest, FocusMovingAnywhereButTheButtonEndsTheEditAsEnterDoes) {
    StartEditing(1);
    Type("moved");
    ::SetFocus(ButtonWindow());
    // Running the loop before each check gives any notification still in the queue its chance to
    // end the edit.
    RunUntilIdle();
    EXPECT_EQ(m_api.EditItem(), 1) << "to the browse button: the edit goes on";
    ::SetFocus(EditWindow());
    ::SetFocus(m_parent.GetSafeHwnd());
    RunUntilIdle();
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_EQ(Rows()[1], "moved");
}

TEST_F(ListEditingTest, TheEditsContextMenuKeepsTheEditOpenAndPastesIntoIt) {
    StartEditing(1);
    Host().SetClipboardText(" pasted");
    // End drops the initial selection of the whole text and puts the caret behind it, so the paste
    // adds to "beta" instead of replacing it.
    Key(VK_END);
    bool editOpenWhileShown = false;
    // The step has to be queued before the right click, because an open menu runs its own message
    // loop and the click does not return until the menu closes. The step looks at the edit while
    // the menu is up, then types the letter that picks the paste command.
    Host().AddStep([&] {
        editOpenWhileShown = m_api.EditItem() == 1 && IsWindowVisible(EditWindow()) && GetFocus() == EditWindow();
        Host().Type("p");
    });
    Host().Click(CentreOf(EditWindow()), host::MouseButton::Right);
    RunUntilIdle();
    EXPECT_TRUE(editOpenWhileShown);
    EXPECT_EQ(m_api.EditItem(), 1);
    EXPECT_EQ(EditText(), "beta pasted");
    Key(VK_RETURN);
    EXPECT_EQ(Rows()[1], "beta pasted");
}

TEST_F(ListEditingTest, AnUnknownOrMissingNotificationChangesNothing) {
    StartEditing(1);
    IPC_NOTIFY notify;
    notify.hwndFrom = EditWindow();
    notify.nCode = 99;
    // SendMessage returns only after the list has handled the message, so passing the address of a
    // local record is sound. The sender is the real edit; only the code is unknown.
    EXPECT_EQ(m_list.SendMessage(WM_IPC_CTRLMSG, 0, reinterpret_cast<LPARAM>(&notify)), 1);
    EXPECT_EQ(m_api.EditItem(), 1);
    EXPECT_TRUE(IsWindowVisible(EditWindow()));
    EXPECT_TRUE(m_list.endCalls.empty());
    EXPECT_TRUE(m_list.browseCalls.empty());

    EXPECT_EQ(m_list.SendMessage(WM_IPC_CTRLMSG, 0, 0), 0) << "no record: nothing to act on";
    EXPECT_EQ(m_api.EditItem(), 1);
}

TEST_F(ListEditingTest, BeginEditingCasesThatChangeNothingOrAppend) {
    m_list.BeginEditing(0);
    m_list.BeginEditing(1);  // During an edit: nothing.
    EXPECT_EQ(m_api.EditItem(), 0);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(m_list.GetCount(), 3);
    Key(VK_ESCAPE);

    m_list.BeginEditing(3 + 7);  // Past the end: exactly one new empty row.
    EXPECT_EQ(m_list.GetCount(), 4);
    // The new row gets index 3, the old count, not the 10 that was asked for.
    EXPECT_EQ(m_api.EditItem(), 3);
    EXPECT_EQ(Rows()[3], "");
    Type("typed");
    // The edit holds "typed" here, so the rule that an emptied edit deletes its row does not
    // apply.
    Key(VK_ESCAPE);
    EXPECT_EQ(m_list.GetCount(), 4) << "an appended row cancelled after typing stays, empty";
    EXPECT_EQ(Rows()[3], "");

    // Sets the current row directly, since -1 refers to that and not to the list box's selection.
    m_api.SetCurrent(2);
    m_list.BeginEditing(-1);
    EXPECT_EQ(m_api.EditItem(), 2) << "-1 edits the current row";
}

TEST_F(ListEditingTest, BeginEditingMinusOneWithNoCurrentRowDoesNothing) {
    m_list.BeginEditing(-1);
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_EQ(m_list.GetCount(), 3);
}

TEST_F(ListEditingTest, AddNewItemAppendsAndEditsUnlessEditingIsOff) {
    m_list.AddNewItem();
    EXPECT_EQ(m_list.GetCount(), 4);
    EXPECT_EQ(m_api.EditItem(), 3);
    Type("new");
    Key(VK_RETURN);
    EXPECT_EQ(Rows()[3], "new");

    m_list.m_bAllowEditing = FALSE;
    // With editing off the row must not be appended either, so the count stays at the 4 left by
    // the first half.
    m_list.AddNewItem();
    EXPECT_EQ(m_list.GetCount(), 4);
}

TEST_F(ListEditingTest, ANewEditStyleDuringAnEditEndsItAsALossOfFocusDoes) {
    StartEditing(1);
    Type("kept");
    // The typed text has to be saved before the new style takes effect; the row below shows that
    // it was.
    m_list.SetEditStyle(0);
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_EQ(Rows()[1], "kept");
}

// Rows changed by others while an edit is open -------------------------------

TEST_F(ListEditingTest, AnEditFollowsItsRowWhenOthersInsertDeleteOrMoveRowsAroundIt) {
    // The edited row starts at 1, falls to 0 with the deletion, rises to 1 and 2 with the two
    // insertions, and reaches 3 when it is moved down.
    StartEditing(1);
    Type("edited beta");
    m_list.SendMessage(LB_DELETESTRING, 0, 0);  // A row above goes.
    m_list.SendMessage(LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("first"));
    m_list.SendMessage(LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zeroth"));
    // The row still reads "beta" because "edited beta" exists only in the edit until Enter.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"zeroth", "first", "beta", "gamma"}));
    m_list.MoveItemDown(2);  // The edited row itself moves.
    EXPECT_EQ(m_api.EditItem(), 3);
    const CRect row = RowRect(3);
    RECT onScreen;
    GetWindowRect(EditWindow(), &onScreen);
    MapWindowPoints(HWND(), m_list.GetSafeHwnd(), reinterpret_cast<POINT*>(&onScreen), 2);
    EXPECT_EQ(CRect(onScreen), CRect(row.left + 5, row.top - 2, row.right - 30, row.bottom + 2))
        << "the edit moved with its row";
    GetWindowRect(ButtonWindow(), &onScreen);
    MapWindowPoints(HWND(), m_list.GetSafeHwnd(), reinterpret_cast<POINT*>(&onScreen), 2);
    EXPECT_EQ(CRect(onScreen).top, row.top - 2);
    Key(VK_RETURN);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"zeroth", "first", "gamma", "edited beta"}));
    EXPECT_EQ(ItemData(3), 12u) << "the edited row keeps its own item data";
    EXPECT_EQ(ItemData(2), 13u);
}

// Ending hands the focus from the hidden edit to the list while the browse
// button is still shown; that loss of focus must not end the edit a second
// time and keep the text that Escape discards.
TEST_F(ListEditingTest, EscapeOnTheFocusedBrowseButtonDiscardsTheText) {
    StartEditing(2);
    Type("changed");
    Click(CentreOf(ButtonWindow()));
    SetFocus(ButtonWindow());  // As Tab does.
    ASSERT_EQ(GetFocus(), ButtonWindow());
    Key(VK_ESCAPE);
    EXPECT_EQ(Rows()[2], "gamma");
    // One call, marked as an escape: a second end through the loss of focus would add another.
    ASSERT_EQ(m_list.endCalls.size(), 1u);
    EXPECT_TRUE(m_list.endCalls[0].escape);
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_FALSE(IsWindowVisible(EditWindow()));
    EXPECT_FALSE(IsWindowVisible(ButtonWindow()));
    EXPECT_EQ(GetFocus(), m_list.GetSafeHwnd());
}

TEST_F(ListEditingTest, AnEditWhoseRowIsDeletedByOthersEndsWithoutWritingAnywhere) {
    m_list.onBrowse = [&](int) {
        // While the browse runs, the host program deletes the edited row.
        m_list.SendMessage(LB_DELETESTRING, 2, 0);
        // The text arrives when its row is already gone, so it must not land in a neighbouring
        // row, neither now nor at the Enter below.
        m_list.SetEditText("/from/the/browse");
    };
    StartEditing(2);
    Click(CentreOf(ButtonWindow()));
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_FALSE(IsWindowVisible(EditWindow()));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"alpha", "beta"}));
    Key(VK_RETURN);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"alpha", "beta"}));
}

}  // namespace
