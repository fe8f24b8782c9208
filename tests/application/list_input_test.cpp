// The list driven directly by keys, clicks and drags.
#include <gtest/gtest.h>

#include <functional>

#include "tests/application/list_fixture.h"
#include "tests/support/message_log.h"

namespace {

// Drives a list of five rows with keys, clicks and drags, and checks the rows, the selection, the
// current row and the calls of the hooks. The rows carry the data 100 to 104, so the item data
// shows which row has moved. The current row and the selection are separate states: a click on a
// row sets the current one, while plain arrow keys move only the selection. The insertion mark
// tests compare screen pixels taken before and after drawing.
class ListInputTest : public ListTest {
protected:
    ListInputTest() {
        for (int i = 0; i < 5; ++i) AddRow(("row " + std::to_string(i)).c_str(), 100 + i);
        RunUntilIdle();
    }
    // The point is 30 pixels under the last of the five rows but still inside the list, so a press
    // there reaches the list box without hitting a row.
    POINT BelowTheRows() { return ListScreenPoint({40, RowRect(4).bottom + 30}); }
    void Drag(POINT from, POINT to) {
        m_host.MouseMove(from);
        m_host.MouseDown(host::MouseButton::Left, from);
        // The pointer travels in eight steps, so the list sees a series of moves rather than one
        // jump. From y 10 to y 58 the steps are 16, 22 and so on; step 8 gives exactly the target,
        // whatever the integer division drops on the way.
        for (int step = 1; step <= 8; ++step) {
            m_host.MouseMove({from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8});
        }
        m_host.MouseUp(host::MouseButton::Left, to);
        RunUntilIdle();
    }
};

TEST_F(ListInputTest, F2EditsTheRowLastClickedEvenAfterTheSelectionMoved) {
    Key(VK_F2);
    EXPECT_EQ(m_api.EditItem(), -1) << "no current row yet";
    Click(RowScreenPoint(3));
    // The two arrows take the selection from 3 to 1 but leave the current row at 3, and F2 goes by
    // the current row.
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_EQ(Selected(), 1);
    Key(VK_F2);
    EXPECT_EQ(m_api.EditItem(), 3);
    EXPECT_EQ(m_list.beginCalls, (std::vector<int>{3}));
}

// Space is the keyboard's click: the focused row becomes the current one,
// so F2 and Delete reach any row without a mouse. With Ctrl the arrows move
// the focus alone, and Space takes the focused row, not the selected one.
TEST_F(ListInputTest, SpaceMakesTheFocusedRowCurrentAsAClickDoes) {
    Click(RowScreenPoint(3));
    Key(VK_UP);
    Key(VK_UP);
    Key(VK_SPACE);
    EXPECT_EQ(m_api.Current(), 1);
    Key(VK_F2);
    EXPECT_EQ(m_api.EditItem(), 1);
    Key(VK_ESCAPE);
    ASSERT_EQ(m_api.EditItem(), -1);

    Key(VK_DOWN, host::kControl);
    Key(VK_SPACE);
    EXPECT_EQ(m_api.Current(), 2);
    Key(VK_DELETE);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"row 0", "row 1", "row 3", "row 4"}));
}

TEST_F(ListInputTest, F2AndDoubleClickAskTheBeginHookAndRespectTheEditingSwitch) {
    m_list.beginAnswer = FALSE;
    Click(RowScreenPoint(2));
    Key(VK_F2);
    m_host.DoubleClick(RowScreenPoint(1));
    RunUntilIdle();
    EXPECT_EQ(m_api.EditItem(), -1);
    // Both roads ask the hook with their own row: F2 with the clicked row 2, the double click with
    // row 1. A refusal leaves no edit open.
    EXPECT_EQ(m_list.beginCalls, (std::vector<int>{2, 1}));

    m_list.beginAnswer = TRUE;
    m_list.m_bAllowEditing = FALSE;
    Key(VK_F2);
    m_host.DoubleClick(RowScreenPoint(1));
    RunUntilIdle();
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_EQ(m_list.beginCalls.size(), 2u) << "the hook is not even asked";

    m_list.m_bAllowEditing = TRUE;
    m_host.DoubleClick(RowScreenPoint(1));
    RunUntilIdle();
    EXPECT_EQ(m_api.EditItem(), 1);
    EXPECT_EQ(m_api.Current(), 1);
}

TEST_F(ListInputTest, DeleteRemovesTheCurrentRowUntilItLiesPastTheEnd) {
    Click(RowScreenPoint(3));
    // The current index stays at 3 throughout. The first delete leaves four rows with "row 4" at
    // index 3, the second leaves three, and from then on index 3 equals the row count, so there is
    // nothing to delete.
    Key(VK_DELETE);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"row 0", "row 1", "row 2", "row 4"}));
    Key(VK_DELETE);  // The row that moved into index 3.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"row 0", "row 1", "row 2"}));
    Key(VK_DELETE);
    EXPECT_EQ(m_list.GetCount(), 3) << "past the end: nothing";
    EXPECT_EQ(m_api.Current(), 3);
    Key(VK_F2);
    EXPECT_EQ(m_list.GetCount(), 4) << "F2 past the end appends an empty row";
    EXPECT_EQ(m_api.EditItem(), 3);
}

// The caption bar's New from the keyboard: a row appended and edited, with
// the begin hook unasked, as New does; nothing while editing is off.
TEST_F(ListInputTest, InsertAppendsARowAndEditsItUnlessEditingIsOff) {
    m_list.SetFocus();
    m_list.m_bAllowEditing = FALSE;
    Key(VK_INSERT);
    EXPECT_EQ(m_list.GetCount(), 5);
    EXPECT_EQ(m_api.EditItem(), -1);

    m_list.m_bAllowEditing = TRUE;
    m_list.beginAnswer = FALSE;
    Key(VK_INSERT);
    EXPECT_EQ(m_list.GetCount(), 6);
    EXPECT_EQ(m_api.EditItem(), 5);
    EXPECT_TRUE(m_list.beginCalls.empty());
    EXPECT_EQ(GetFocus(), m_api.Edit()->GetSafeHwnd()) << "typing goes to the new row";
}

// The current row is a row, not an index: whatever moves it, Delete and F2
// then act on the row the user last clicked.
TEST_F(ListInputTest, TheCurrentRowFollowsItsRowThroughEveryMove) {
    using RowTexts = std::vector<std::string>;
    const struct {
        const char* what;
        std::function<void()> move;
        RowTexts afterDelete;
    } cases[] = {
        {"Alt+Up", [&] { Key(VK_UP, host::kAlt); }, {"row 0", "row 1", "row 2", "row 4"}},
        {"Alt+Down", [&] { Key(VK_DOWN, host::kAlt); }, {"row 0", "row 1", "row 2", "row 4"}},
        {"Alt+Up twice",
         [&] {
             Key(VK_UP, host::kAlt);
             Key(VK_UP, host::kAlt);
         },
         {"row 0", "row 1", "row 2", "row 4"}},
        {"a drag up", [&] { Drag(RowScreenPoint(3), RowScreenPoint(1)); }, {"row 0", "row 1", "row 2", "row 4"}},
        {"MoveItemUp", [&] { m_list.MoveItemUp(3); }, {"row 0", "row 1", "row 2", "row 4"}},
        {"MoveItemDown", [&] { m_list.MoveItemDown(3); }, {"row 0", "row 1", "row 2", "row 4"}},
        {"SwapItems", [&] { m_list.SwapItems(0, 3); }, {"row 1", "row 2", "row 0", "row 4"}},
        {"the row above moved down past it", [&] { m_list.MoveItemDown(2); }, {"row 0", "row 1", "row 2", "row 4"}},
        {"a swap of other rows", [&] { m_list.SwapItems(0, 4); }, {"row 4", "row 1", "row 2", "row 0"}},
    };
    for (const auto& c : cases) {
        m_list.ResetContent();
        for (int i = 0; i < 5; ++i) AddRow(("row " + std::to_string(i)).c_str(), 100 + i);
        // Clicks and presses of their own, none the second of a double-click.
        m_host.AdvanceTime(GetDoubleClickTime() + 1);
        Click(RowScreenPoint(3));
        m_host.AdvanceTime(GetDoubleClickTime() + 1);
        c.move();
        Key(VK_DELETE);
        EXPECT_EQ(Rows(), c.afterDelete) << c.what;
    }
}

// A drop takes the dragged row out and puts it in elsewhere; a current row
// between the two places moves one place with the rows around it.
TEST_F(ListInputTest, ADropShiftsACurrentRowLyingBetweenTheTwoPlaces) {
    const UINT dragListMessage = RegisterWindowMessageA(DRAGLISTMSGSTRING);
    const auto drop = [&](int dragged, int before) {
        m_list.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(dragged), 0);
        DRAGLISTINFO info;
        info.hWnd = m_list.GetSafeHwnd();
        info.ptCursor = RowScreenPoint(before);
        for (UINT notification : {DL_BEGINDRAG, DL_DROPPED}) {
            info.uNotification = notification;
            m_parent.SendMessage(dragListMessage, 1000, reinterpret_cast<LPARAM>(&info));
        }
    };
    m_api.SetCurrent(2);
    drop(0, 4);  // Row 0 lands before row 4, at index 3.
    ASSERT_EQ(Rows(), (std::vector<std::string>{"row 1", "row 2", "row 3", "row 0", "row 4"}));
    EXPECT_EQ(m_api.Current(), 1) << "row 2";
    drop(3, 0);  // Back to the top.
    EXPECT_EQ(m_api.Current(), 2) << "row 2";
    drop(4, 2);  // In just before the current row, which moves down.
    EXPECT_EQ(m_api.Current(), 3) << "row 2";
}

TEST_F(ListInputTest, TheListBoxHandlesTheKeyBeforeTheListDeletesTheRow) {
    Click(RowScreenPoint(3));
    testing_support::MessageLog log;
    log.Watch(m_parent.GetSafeHwnd(), "parent");
    log.Watch(m_list.GetSafeHwnd(), "list");
    // A list box sends WM_VKEYTOITEM to its parent while it handles a key press itself. Seeing
    // that message before LB_DELETESTRING therefore shows that the default handling runs first and
    // still finds the row in place.
    Key(VK_DELETE);
    EXPECT_EQ(
        log.Sequence({WM_VKEYTOITEM, LB_DELETESTRING}),
        (std::vector<std::string>{"parent:WM_VKEYTOITEM", "list:" + testing_support::MessageName(LB_DELETESTRING)}))
        << log.Dump();
}

TEST_F(ListInputTest, AltArrowsMoveTheSelectedRow) {
    struct Case {
        unsigned key;
        int selectedBefore;
        int selectedAfter;
        std::vector<std::string> rows;
    };
    // Left acts as Up and Right as Down. The last three cases have nowhere to go: the first row
    // up, the last row down, and no selection at all.
    const Case cases[] = {
        {VK_UP, 2, 1, {"row 0", "row 2", "row 1", "row 3", "row 4"}},
        {VK_LEFT, 2, 1, {"row 0", "row 2", "row 1", "row 3", "row 4"}},
        {VK_DOWN, 2, 3, {"row 0", "row 1", "row 3", "row 2", "row 4"}},
        {VK_RIGHT, 2, 3, {"row 0", "row 1", "row 3", "row 2", "row 4"}},
        {VK_UP, 0, 0, {"row 0", "row 1", "row 2", "row 3", "row 4"}},
        {VK_DOWN, 4, 4, {"row 0", "row 1", "row 2", "row 3", "row 4"}},
        {VK_DOWN, -1, -1, {"row 0", "row 1", "row 2", "row 3", "row 4"}},
    };
    for (const Case& c : cases) {
        // A selectedBefore of -1 becomes the all-ones WPARAM, which clears the selection.
        m_list.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(c.selectedBefore), 0);
        ::SetFocus(m_list.GetSafeHwnd());
        Key(c.key, host::kAlt);
        EXPECT_EQ(Rows(), c.rows) << c.key << " from " << c.selectedBefore;
        EXPECT_EQ(Selected(), c.selectedAfter) << c.key << " from " << c.selectedBefore;
        if (c.selectedAfter != c.selectedBefore) {
            // The data must travel with the text: when row 2 moves up to index 1, index 1 holds
            // 102.
            EXPECT_EQ(ItemData(c.selectedAfter), 100u + c.selectedBefore);
        }
        // Back to the starting order for the next case.
        if (c.selectedAfter != c.selectedBefore) m_list.SwapItems(c.selectedBefore, c.selectedAfter);
    }
}

TEST_F(ListInputTest, WithMovingOffAltArrowsAndDragsMoveNothing) {
    m_list.m_bAllowMoving = FALSE;
    Click(RowScreenPoint(1));
    Key(VK_DOWN, host::kAlt);
    // The same drag with moving allowed would reorder the rows, so the unchanged order shows that
    // the switch covers the mouse as well as the keys.
    Drag(RowScreenPoint(0), RowScreenPoint(3));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"row 0", "row 1", "row 2", "row 3", "row 4"}));
}

TEST_F(ListInputTest, PressesBelowTheLastRowLeaveTheCurrentRowAndStartNothing) {
    Click(RowScreenPoint(2));
    // A press that hits no row must not reset the current row to -1 or move it to the nearest row.
    Click(BelowTheRows());
    EXPECT_EQ(m_api.Current(), 2);
    m_host.DoubleClick(BelowTheRows());
    RunUntilIdle();
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_TRUE(m_list.beginCalls.empty());
}

TEST_F(ListInputTest, DraggingRowZeroBeforeRowThreeReordersTheRowsWithTheirData) {
    Drag(RowScreenPoint(0), RowScreenPoint(3));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"row 1", "row 2", "row 0", "row 3", "row 4"}));
    EXPECT_EQ(ItemData(2), 100u);
    EXPECT_EQ(ItemData(0), 101u);
    EXPECT_EQ(m_api.Last(), -1) << "the mark is gone after the drop";
    EXPECT_EQ(m_api.Current(), 2) << "the pressed row became current before the drag and went with it";
}

// Programs keep pointers in their rows: every way a row is moved or
// rewritten, by the program or by the user, keeps a value above 32 bits whole.
TEST_F(ListInputTest, APointerInItemDataStaysWholeThroughEveryRowOperation) {
    constexpr DWORD_PTR kPointer = 0x123456789ABC;
    struct Case {
        const char* what;
        std::function<void()> act;
        int rowAfter;  // Where row 2 and its data end up.
    };
    const Case cases[] = {
        {"SetItemText", [&] { m_list.SetItemText(2, "renamed"); }, 2},
        {"SwapItems", [&] { m_list.SwapItems(2, 4); }, 4},
        {"MoveItemUp", [&] { m_list.MoveItemUp(2); }, 1},
        {"MoveItemDown", [&] { m_list.MoveItemDown(2); }, 3},
        {"Alt+Down",
         [&] {
             Click(RowScreenPoint(2));
             Key(VK_DOWN, host::kAlt);
         },
         3},
        {"a drag", [&] { Drag(RowScreenPoint(2), RowScreenPoint(4)); }, 3},
        {"an edit kept with Enter",
         [&] {
             Click(RowScreenPoint(2));
             Key(VK_F2);
             Type("renamed");
             Key(VK_RETURN);
         },
         2},
    };
    for (const Case& c : cases) {
        m_list.SendMessage(LB_RESETCONTENT);
        for (int i = 0; i < 5; ++i) AddRow(("row " + std::to_string(i)).c_str(), i == 2 ? kPointer : 100 + i);
        m_host.AdvanceTime(1000);  // The case's first click is no double-click.
        RunUntilIdle();
        c.act();
        EXPECT_EQ(ItemData(c.rowAfter), kPointer) << c.what;
    }
}

TEST_F(ListInputTest, NoDragStartsWhileARowIsBeingEdited) {
    // A press on the list ends an edit (its focus moves), so the refusal is
    // seen by asking as the drag list asks, with the edit still open.
    const UINT dragListMessage = RegisterWindowMessageA(DRAGLISTMSGSTRING);
    DRAGLISTINFO info;
    info.uNotification = DL_BEGINDRAG;
    info.hWnd = m_list.GetSafeHwnd();
    info.ptCursor = RowScreenPoint(0);
    // The drag list protocol sends its notifications to the parent with the list's control id,
    // here the 1000 that the fixture gave the box.
    const auto ask = [&] { return m_parent.SendMessage(dragListMessage, 1000, reinterpret_cast<LPARAM>(&info)); };
    // Asked first without an edit, to show that the refusal below comes from the open edit and not
    // from the way of asking.
    EXPECT_EQ(ask(), TRUE);
    m_list.BeginEditing(4);
    EXPECT_EQ(ask(), 0);
    info.uNotification = DL_DRAGGING;
    EXPECT_EQ(ask(), 0) << "every drag notification is answered 0";
}

// The insertion mark, drawn into the list's window and read back from the screen.
class InsertMarkTest : public ListInputTest {
protected:
    // The pixels of the list's client area, plus the two frame rows above it.
    std::vector<std::uint32_t> Snapshot() {
        RunUntilIdle();
        std::vector<std::uint32_t> pixels;
        // Starting at y -2 takes in two frame rows, so drawing that strays above the client area
        // is noticed. ChangedIn depends on this offset.
        for (int y = -2; y < ClientHeight(); ++y)
            for (int x = 0; x < ClientWidth(); ++x) pixels.push_back(ListPixel(x, y));
        return pixels;
    }
    // Counts the pixels in the rectangle that differ from a Snapshot. The index adds 2 to y
    // because the snapshot starts at y -2: with a client width of 300, the point (3, 0) is entry 2
    // * 300 + 3 = 603. The rectangle must stay within the client width and at or below y -2, or
    // the index names the wrong pixel.
    int ChangedIn(const std::vector<std::uint32_t>& before, int x0, int y0, int width, int height) {
        RunUntilIdle();
        int changed = 0;
        for (int y = y0; y < y0 + height; ++y)
            for (int x = x0; x < x0 + width; ++x)
                changed += ListPixel(x, y) != before[static_cast<std::size_t>((y + 2) * ClientWidth() + x)];
        return changed;
    }
    int ClientHeight() {
        CRect c;
        m_list.GetClientRect(&c);
        return c.Height();
    }
};

TEST_F(InsertMarkTest, TheMarkIsABarWithTicksInvertedAcrossTheRowsTopEdge) {
    const std::vector<std::uint32_t> before = Snapshot();
    m_api.DrawInsert(2);
    const CRect row = RowRect(2);
    // The bar leaves 5 pixels free at each end. For a row from 0 to 290 it is 280 wide, and half
    // of its 280 * 4 pixels change, which is 560.
    const int barWidth = (row.right - 5) - (row.left + 5);
    // The halftone brush inverts every other pixel.
    EXPECT_EQ(ChangedIn(before, row.left + 5, row.top - 2, barWidth, 4), barWidth * 2) << "the bar";
    // A tick is 3 pixels wide and reaches 6 above and 6 below the row's top edge; half of its 36
    // pixels make 18.
    EXPECT_EQ(ChangedIn(before, row.left + 2, row.top - 6, 3, 12), 18) << "the left tick";
    EXPECT_EQ(ChangedIn(before, row.right - 5, row.top - 6, 3, 12), 18) << "the right tick";
    EXPECT_EQ(ChangedIn(before, row.left, row.top + 6, row.Width(), 6), 0) << "nothing below the ticks";
    EXPECT_EQ(ChangedIn(before, row.left, row.top - 2, 2, 4), 0) << "nothing left of the ticks";

    const std::vector<std::uint32_t> marked = Snapshot();
    // Drawing inverts, so a second pass over the same row would wipe the mark out. The remembered
    // last row prevents that.
    m_api.DrawInsert(2);
    EXPECT_EQ(m_api.Last(), 2);
    EXPECT_EQ(Snapshot(), marked) << "the same row again draws nothing";
    // A row of -1 draws no new mark and only inverts the old one again, which restores the pixels
    // exactly.
    m_api.DrawInsert(-1);
    EXPECT_EQ(m_api.Last(), -1);
    EXPECT_EQ(Snapshot(), before) << "drawn twice, the mark leaves nothing";
}

TEST_F(InsertMarkTest, TheMarkOfRowZeroIsClippedAboveTheClientArea) {
    const std::vector<std::uint32_t> before = Snapshot();
    // The top edge of row 0 is the top of the client area, so the upper half of the bar would fall
    // on the frame.
    m_api.DrawInsert(0);
    EXPECT_EQ(ChangedIn(before, 0, -2, ClientWidth(), 2), 0) << "the frame above the rows is untouched";
    EXPECT_GT(ChangedIn(before, 0, 0, ClientWidth(), 4), 0) << "the part inside is drawn";
    m_api.DrawInsert(-1);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
