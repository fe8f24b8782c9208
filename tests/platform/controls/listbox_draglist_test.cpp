// The drag list: a press and a move past the drag threshold start a drag
// that the parent hears of in order, with screen points; Escape and a lost
// capture cancel it; the list scrolls at its edges; the helpers find rows
// under points and draw the insertion arrow.
#include <cstdint>
#include <vector>

#include "tests/platform/controls/listbox_fixture.h"

namespace listbox_test {
namespace {

using host::MouseButton;

// Sets up a list whose parent logs the drag-list notifications, and offers them as full records or
// as bare codes. A test calls MakeDragListBox, then StartDrag, then sends further input and lets
// the queue run idle before it reads the log.
class DragListTest : public ListBoxTest {
public:
    void MakeDragListBox(int rows = 10, int height = 100) {
        // LBS_NOINTEGRALHEIGHT stops the list from shrinking to whole rows, so its height stays as
        // given and fixed points such as y = 130 are sure to be below it.
        MakeList(LBS_NOINTEGRALHEIGHT, rows, height);
        ASSERT_TRUE(MakeDragList(m_list));
        m_rowHeight = static_cast<int>(Send(LB_GETITEMHEIGHT));
    }
    // The drag-list notifications the parent got, in order.
    std::vector<DRAGLISTINFO> Drags() const {
        std::vector<DRAGLISTINFO> out;
        for (const ParentMessage& logged : Messages(m_dragMessage)) {
            // The notification carries the list's control id in wParam, which is checked here for
            // every test that reads the log.
            EXPECT_EQ(logged.wParam, static_cast<WPARAM>(kListId));
            out.push_back(*logged.drag);
        }
        return out;
    }
    // Goes through Drags, so that comparing codes also checks the ids.
    std::vector<UINT> Codes() const {
        std::vector<UINT> codes;
        for (const DRAGLISTINFO& info : Drags()) codes.push_back(info.uNotification);
        return codes;
    }
    // Presses on row 0 and moves past the threshold.
    void StartDrag() {
        m_press = RowPoint(0);
        m_host.MouseDown(MouseButton::Left, m_press);
        // Six pixels are enough to start a drag; the test of small moves uses four, which are not.
        m_host.MouseMove({m_press.x, m_press.y + 6});
        Idle();
    }

    int m_rowHeight = 0;
    POINT m_press;
};

TEST_F(DragListTest, ADragIsBegunReportedAndDroppedInOrder) {
    MakeDragListBox();
    StartDrag();
    m_host.MouseMove(RowPoint(3));
    m_host.MouseUp(MouseButton::Left, RowPoint(3));
    Idle();
    const std::vector<DRAGLISTINFO> drags = Drags();
    // The move that crosses the threshold gives two notifications, DL_BEGINDRAG and the first
    // DL_DRAGGING; the move to row 3 gives the second DL_DRAGGING.
    ASSERT_EQ(Codes(), (std::vector<UINT>{DL_BEGINDRAG, DL_DRAGGING, DL_DRAGGING, DL_DROPPED}));
    // The begin carries the point of the press, not the point where the threshold was crossed, so
    // the parent can find the row that was grabbed.
    EXPECT_EQ(drags[0].ptCursor, m_press);
    EXPECT_EQ(drags[0].hWnd, m_list);
    EXPECT_EQ(drags[1].ptCursor, (POINT{m_press.x, m_press.y + 6}));
    EXPECT_EQ(drags[2].ptCursor, RowPoint(3));
    EXPECT_EQ(drags[3].ptCursor, RowPoint(3));
    EXPECT_EQ(Send(LB_GETCURSEL), 0) << "the selection stays on the pressed row";
    EXPECT_EQ(GetFocus(), m_list);
    EXPECT_EQ(GetCapture(), HWND());
}

TEST_F(DragListTest, SmallMovesAndPressesBelowTheRowsStartNothing) {
    // Three rows leave part of the 100 pixels empty, which gives the second press a place inside
    // the list but on no row.
    MakeDragListBox(3, 100);
    const POINT press = RowPoint(1);
    m_host.MouseDown(MouseButton::Left, press);
    m_host.MouseMove({press.x + 4, press.y - 4});  // Within SM_CXDRAG, SM_CYDRAG.
    m_host.MouseUp(MouseButton::Left, {press.x + 4, press.y - 4});
    const POINT below = ClientPoint(10, 90);
    m_host.MouseDown(MouseButton::Left, below);
    // Thirty pixels are far past the threshold, so only the missing row under the press keeps a
    // drag from starting.
    m_host.MouseMove({below.x, below.y - 30});
    m_host.MouseUp(MouseButton::Left, {below.x, below.y - 30});
    Idle();
    EXPECT_TRUE(Drags().empty());
    EXPECT_EQ(Send(LB_GETCURSEL), 1);
}

TEST_F(DragListTest, EscapeCancelsAndTheMouseIsTheListsAgain) {
    MakeDragListBox();
    StartDrag();
    Key(VK_ESCAPE);
    // After Escape the button is still down, yet neither this move nor the release may reach the
    // parent as a drag or a drop.
    m_host.MouseMove(RowPoint(2));
    m_host.MouseUp(MouseButton::Left, RowPoint(2));
    Idle();
    EXPECT_EQ(Codes(), (std::vector<UINT>{DL_BEGINDRAG, DL_DRAGGING, DL_CANCELDRAG}));
    EXPECT_EQ(GetCapture(), HWND());
    // An exact comparison: DLGC_WANTALLKEYS, which the list asks for during a drag, must be gone
    // again.
    EXPECT_EQ(Send(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

// A key or the wheel that moved the selection or scrolled the list during a
// drag would change the row the drop moves and shift the parent's insertion
// mark under it.
TEST_F(DragListTest, KeysAndTheWheelDuringADragLeaveSelectionAndScrollAlone) {
    MakeDragListBox(20, 100);
    StartDrag();
    // Each of these would move the selection or scroll the list outside a drag, as would the typed
    // digit and the wheel.
    for (const unsigned key : {VK_DOWN, VK_END, VK_NEXT, VK_SPACE}) Key(key);
    m_host.Type("1");
    m_host.Wheel(RowPoint(1), -WHEEL_DELTA);
    Idle();
    EXPECT_EQ(Send(LB_GETCURSEL), 0);
    EXPECT_EQ(Send(LB_GETTOPINDEX), 0);
    EXPECT_EQ(Codes(), (std::vector<UINT>{DL_BEGINDRAG, DL_DRAGGING})) << "the drag goes on";
    // Ending the drag first shows that the keys were held back by the drag and not lost for good:
    // Down then moves the selection from 0 to 1.
    Key(VK_ESCAPE);
    Key(VK_DOWN);
    EXPECT_EQ(Send(LB_GETCURSEL), 1) << "after the drag the keys are the list's again";
}

// A host may report a second press with no release between (the monkey
// found one): the drag goes on and still ends with a drop the parent hears.
TEST_F(DragListTest, ASecondPressDuringADragLeavesTheDragToItsRelease) {
    MakeDragListBox();
    StartDrag();
    m_host.MouseDown(MouseButton::Left, RowPoint(2));
    m_host.MouseUp(MouseButton::Left, RowPoint(3));
    Idle();
    // The second press adds no second DL_BEGINDRAG, and the release that follows drops the first
    // drag.
    EXPECT_EQ(Codes(), (std::vector<UINT>{DL_BEGINDRAG, DL_DRAGGING, DL_DROPPED}));
    EXPECT_EQ(Send(LB_GETCURSEL), 0) << "the press selected nothing";
    EXPECT_EQ(GetCapture(), HWND());
}

TEST_F(DragListTest, WhileDraggingTheListWantsEscapeFromTheDialogManager) {
    MakeDragListBox();
    StartDrag();
    // Without this flag the dialog manager would take Escape for itself and cancel the dialog, and
    // the drag would not hear of it.
    EXPECT_TRUE(Send(WM_GETDLGCODE) & DLGC_WANTALLKEYS);
}

TEST_F(DragListTest, LosingTheCaptureCancels) {
    MakeDragListBox();
    StartDrag();
    // Capture has one owner, so giving it to the parent takes it from the list in the middle of
    // the drag.
    SetCapture(m_parent);
    Idle();
    EXPECT_EQ(Codes(), (std::vector<UINT>{DL_BEGINDRAG, DL_DRAGGING, DL_CANCELDRAG}));
    // The parent took the capture in this test, so it has to be given back here.
    ReleaseCapture();
}

// A parent may destroy the list from any notification of a press or a drag;
// the drag then ends and tells nothing more.
TEST_F(DragListTest, AParentThatDestroysTheListFromANotificationEndsTheDrag) {
    struct Case {
        const char* what;
        UINT message;  // WM_COMMAND, or 0 for a drag-list notification.
        UINT code;
        std::vector<UINT> drags;
    };
    const Case cases[] = {
        {"LBN_SETFOCUS of the press", WM_COMMAND, LBN_SETFOCUS, {}},
        {"LBN_SELCHANGE of the press", WM_COMMAND, LBN_SELCHANGE, {}},
        {"DL_BEGINDRAG", 0, DL_BEGINDRAG, {DL_BEGINDRAG}},
        {"DL_CANCELDRAG of a lost capture", 0, DL_CANCELDRAG, {DL_BEGINDRAG, DL_DRAGGING, DL_CANCELDRAG}},
    };
    for (const Case& c : cases) {
        // Cleared before the next list is made, or the hook of the previous case could destroy the
        // new list while it is being set up.
        m_onMessage = nullptr;
        MakeList(LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, 10, 100);
        ASSERT_TRUE(MakeDragList(m_list));
        // With the focus on the parent, the press has to bring it to the list, which is what sends
        // LBN_SETFOCUS. The log is then cleared so that it starts with the press.
        SetFocus(m_parent);
        ClearLog();
        m_onMessage = [&](const ParentMessage& logged) {
            // LBN codes arrive in the high word of wParam, drag-list codes in the attached record,
            // so each kind needs its own match. The code alone could confuse the two.
            const bool command =
                c.message == WM_COMMAND && logged.message == WM_COMMAND && HIWORD(logged.wParam) == c.code;
            const bool drag = c.message == 0 && logged.drag && logged.drag->uNotification == c.code;
            if (command || drag) DestroyWindow(m_list);
        };
        // Taken while the list still exists, since the hook may have destroyed it by the time the
        // later input is sent.
        const POINT press = RowPoint(0);
        m_host.MouseDown(MouseButton::Left, press);
        m_host.MouseMove({press.x, press.y + 6});
        Idle();
        // This is what brings on DL_CANCELDRAG for the last case. In the others the list is gone
        // by now, and the rest of the input must cause no further notification.
        SetCapture(m_parent);
        Idle();
        ReleaseCapture();
        m_host.MouseUp(MouseButton::Left, {press.x, press.y + 6});
        Idle();
        EXPECT_FALSE(IsWindow(m_list)) << c.what;
        EXPECT_EQ(Codes(), c.drags) << c.what;
    }
}

TEST_F(DragListTest, ARefusedDragLeavesTheMouseToTheList) {
    MakeDragListBox();
    // The parent answers FALSE to DL_BEGINDRAG, which turns the drag down before any DL_DRAGGING
    // is sent.
    m_beginDragAnswer = FALSE;
    StartDrag();
    // With the button still down the list follows the mouse as a plain list box does, so the
    // selection goes from the pressed row to row 3.
    m_host.MouseMove(RowPoint(3));
    m_host.MouseUp(MouseButton::Left, RowPoint(3));
    Idle();
    EXPECT_EQ(Codes(), std::vector<UINT>{DL_BEGINDRAG});
    EXPECT_EQ(Send(LB_GETCURSEL), 3) << "the list's selection followed the mouse";
}

TEST_F(DragListTest, TheListScrollsARowATickWhileTheCursorIsBelowIt) {
    MakeDragListBox(20, 100);
    StartDrag();
    // The list is 100 pixels high, so y = 130 is 30 pixels below its edge.
    const POINT below = ClientPoint(20, 130);
    m_host.MouseMove(below);
    Idle();
    // Drops the notifications of the start and of the move, so that exactly one DL_DRAGGING for
    // each of the three ticks remains to be counted.
    ClearLog();
    for (int tick = 1; tick <= 3; ++tick) {
        m_host.AdvanceTime(100);
        Idle();
        EXPECT_EQ(TopIndex(), tick);
    }
    EXPECT_EQ(Codes(), std::vector<UINT>(3, DL_DRAGGING));
    m_host.MouseMove(RowPoint(5));
    Idle();
    // Three ticks' worth of time, which would take the top row from 3 to 6 if the scrolling had
    // not stopped.
    m_host.AdvanceTime(300);
    Idle();
    EXPECT_EQ(TopIndex(), 3) << "no scrolling once the cursor is back over the rows";
    m_host.MouseUp(MouseButton::Left, RowPoint(5));
    Idle();
    EXPECT_EQ(Codes().back(), DL_DROPPED);
}

TEST_F(DragListTest, ItemFromPointFindsRowsAndScrollsOnlyWhenAsked) {
    MakeDragListBox(20, 100);
    Send(LB_SETTOPINDEX, 5);
    EXPECT_EQ(LBItemFromPt(m_list, RowPoint(6), FALSE), 6);
    const POINT above = ClientPoint(20, -10);
    EXPECT_EQ(LBItemFromPt(m_list, above, FALSE), -1);
    EXPECT_EQ(TopIndex(), 5);
    // The first call scrolls from 5 to 4 and the second, at the same moment, does nothing. Once
    // 100 ms have passed, a call may scroll again, to 3. The answer is -1 either way, since the
    // point is on no row.
    EXPECT_EQ(LBItemFromPt(m_list, above, TRUE), -1);
    EXPECT_EQ(LBItemFromPt(m_list, above, TRUE), -1);
    EXPECT_EQ(TopIndex(), 4) << "one row, then the rate limit";
    m_host.AdvanceTime(100);
    Idle();
    LBItemFromPt(m_list, above, TRUE);
    EXPECT_EQ(TopIndex(), 3);
    // A point to the side is no row either, and being asked to scroll makes no difference there.
    EXPECT_EQ(LBItemFromPt(m_list, ClientPoint(200, 10), TRUE), -1) << "beside the list";
    EXPECT_EQ(TopIndex(), 3);
}

TEST_F(DragListTest, ItemFromPointBelowTheLastRowIsNone) {
    MakeDragListBox(3, 100);
    EXPECT_EQ(LBItemFromPt(m_list, RowPoint(2), FALSE), 2);
    // One pixel into the space under the third row: inside the list, but past its last item.
    EXPECT_EQ(LBItemFromPt(m_list, ClientPoint(10, 3 * m_rowHeight + 1), FALSE), -1);
}

TEST_F(DragListTest, TheInsertionArrowIsDrawnBesideTheRowAndErased) {
    MakeDragListBox();
    RECT window;
    GetWindowRect(m_list, &window);
    const POINT rowTop = ClientPoint(0, 2 * m_rowHeight);
    // Two pixels left of the list, so on the parent, where the arrow is drawn level with the top
    // edge of the row.
    const POINT tip = {window.left - 2, rowTop.y};
    // Read before anything is drawn, as the colour that must come back when the arrow moves away.
    const std::uint32_t background = m_host.ScreenPixel(tip);
    DrawInsert(m_parent, m_list, 2);
    Idle();
    EXPECT_EQ(m_host.ScreenPixel(tip), 0u);
    // Drawing at another row has to remove the first arrow as well, or a drag would leave a trail
    // of them.
    DrawInsert(m_parent, m_list, 4);
    Idle();
    EXPECT_EQ(m_host.ScreenPixel(tip), background);
    // Row 4 starts two row heights below row 2, so this is the same spot beside the new row.
    EXPECT_EQ(m_host.ScreenPixel({tip.x, rowTop.y + 2 * m_rowHeight}), 0u);
    // An item of -1 draws no new arrow and only erases the last one.
    DrawInsert(m_parent, m_list, -1);
    Idle();
    EXPECT_EQ(m_host.ScreenPixel({tip.x, rowTop.y + 2 * m_rowHeight}), background);
}

}  // namespace
}  // namespace listbox_test
