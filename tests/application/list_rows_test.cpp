// The list's row operations, observed as the messages they send to the list
// box and as the rows they leave.
#include <gtest/gtest.h>

#include "tests/application/list_fixture.h"
#include "tests/platform/controls/recording_listener.h"
#include "tests/support/message_log.h"

namespace {

using testing_support::MessageLog;

// Drives a list of six rows through replacing, renaming, swapping and moving. Each row starts with
// the text "row i" and the item data 100 + i, so a test can tell whether a text and its data
// travelled together. Where the messages matter, a MessageLog opened just before the call collects
// them, and Writes reduces them to short strings that are compared in order. The rows, data and
// selection are then read back, because those strings name rows but not contents.
class ListRowsTest : public ListTest {
protected:
    ListRowsTest() {
        for (int i = 0; i < 6; ++i) AddRow(("row " + std::to_string(i)).c_str(), 100 + i);
    }

    // The writes a rewrite makes, with the row each one names.
    std::vector<std::string> Writes(const MessageLog& log) {
        std::vector<std::string> writes;
        for (const auto& entry : log.Entries()) {
            switch (entry.message) {
                case WM_SETREDRAW:
                    writes.push_back(entry.wParam ? "redraw on" : "redraw off");
                    break;
                case LB_DELETESTRING:
                    writes.push_back("delete " + std::to_string(entry.wParam));
                    break;
                case LB_INSERTSTRING:
                    writes.push_back("insert " + std::to_string(entry.wParam));
                    break;
                case LB_SETITEMDATA:
                    writes.push_back("data " + std::to_string(entry.wParam));
                    break;
                case LB_SETCURSEL:
                    writes.push_back("select " + std::to_string(entry.wParam));
                    break;
                // Other messages, such as reads, are dropped, so the expected lists need not name
                // them.
                default:
                    break;
            }
        }
        return writes;
    }
};

TEST_F(ListRowsTest, ReplaceItemRewritesTheRowInPlaceWithDrawingSuspended) {
    MessageLog log(m_list.GetSafeHwnd(), "list");
    m_list.ReplaceItem(2, "new text", 7);
    // The insertion reuses the deleted index, so later rows return to their places. The data comes
    // after it, because a newly inserted row does not inherit the old row's data.
    EXPECT_EQ(Writes(log), (std::vector<std::string>{"redraw off", "delete 2", "insert 2", "data 2", "redraw on"}));
    EXPECT_EQ(Rows()[2], "new text");
    EXPECT_EQ(ItemData(2), 7u);
    EXPECT_EQ(m_list.GetCount(), 6);
}

// A screen reader hears the row's new name, after the row's removal and
// insertion that the list box announces.
TEST_F(ListRowsTest, ARewrittenRowAnnouncesItsNewName) {
    // Created after the constructor has added the rows, so only the renaming is heard.
    control_test::RecordingListener listener;
    m_list.SetItemText(2, "renamed");
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(listener.heard.empty());
    EXPECT_EQ(listener.heard.back(), (control_test::Heard{user::AccessibleEvent::NameChanged, 2, 0, ""}));
    EXPECT_EQ(listener.windows.back(), m_list.GetSafeHwnd());
}

TEST_F(ListRowsTest, SwappingARowWithItselfSendsNothing) {
    MessageLog log(m_list.GetSafeHwnd(), "list");
    m_list.SwapItems(4, 4);
    // Checks the whole log rather than Writes, so even a read would fail.
    EXPECT_TRUE(log.Entries().empty()) << log.Dump();
}

TEST_F(ListRowsTest, SwapsInEitherOrderGiveTheSameRowsAndRewriteTheLowerRowFirst) {
    const std::vector<std::string> rewriteTwoThenFive = {"redraw off", "delete 2", "insert 2", "data 2", "redraw on",
                                                         "redraw off", "delete 5", "insert 5", "data 5", "redraw on"};
    for (const auto& [first, second] : {std::pair{2, 5}, std::pair{5, 2}}) {
        MessageLog log(m_list.GetSafeHwnd(), "list");
        m_list.SwapItems(first, second);
        // Compared before the swap back below, which sends its own messages while this log is
        // still in scope.
        EXPECT_EQ(Writes(log), rewriteTwoThenFive) << first << "," << second;
        EXPECT_EQ(Rows()[2], "row 5");
        EXPECT_EQ(Rows()[5], "row 2");
        EXPECT_EQ(ItemData(2), 105u) << "each text carries its own item data";
        EXPECT_EQ(ItemData(5), 102u);
        m_list.SwapItems(2, 5);  // Back, for the other order.
    }
}

TEST_F(ListRowsTest, MovesOutsideTheRangeChangeNothingAndAnswerTheirArgument) {
    struct Case {
        const char* what;
        int (CSlatline::*move)(int);
        int item;
    };
    // With six rows the valid indexes are 0 to 5, so 0 going up, 5 going down and 6 lie right at
    // the limits.
    const Case cases[] = {
        {"up from the first row", &CSlatline::MoveItemUp, 0},
        {"up with no selection", &CSlatline::MoveItemUp, -1},
        {"up from past the last row", &CSlatline::MoveItemUp, 6},
        {"up from far past the rows", &CSlatline::MoveItemUp, 1000},
        {"down from the last row", &CSlatline::MoveItemDown, 5},
        {"down with no selection", &CSlatline::MoveItemDown, -1},
    };
    const std::vector<std::string> before = Rows();
    for (const Case& c : cases) {
        MessageLog log(m_list.GetSafeHwnd(), "list");
        EXPECT_EQ((m_list.*c.move)(c.item), c.item) << c.what;
        // Uses Writes, so a move may still query the list before declining.
        EXPECT_TRUE(Writes(log).empty()) << c.what << "\n" << log.Dump();
        EXPECT_EQ(Rows(), before) << c.what;
    }
}

TEST_F(ListRowsTest, MoveUpExchangesWithTheRowAboveSelectsItAndLeavesOtherRowsCurrent) {
    m_api.SetCurrent(4);
    // The result is the argument, not the new position: row 3 ends at index 2, yet 3 comes back.
    EXPECT_EQ(m_list.MoveItemUp(3), 3);
    EXPECT_EQ(Rows()[2], "row 3");
    EXPECT_EQ(Rows()[3], "row 2");
    EXPECT_EQ(ItemData(2), 103u);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(m_api.Current(), 4) << "a row the move did not touch";

    // Undoes the first move, with the selection following the row back to 3.
    EXPECT_EQ(m_list.MoveItemDown(2), 2);
    EXPECT_EQ(Rows()[3], "row 3");
    EXPECT_EQ(Selected(), 3);
}

TEST_F(ListRowsTest, SetItemTextKeepsAPlaceholderRowAPlaceholder) {
    m_list.SendMessage(LB_SETITEMDATA, 1, SL_LASTITEM_DATA);
    m_list.SetItemText(1, "renamed");
    EXPECT_EQ(Rows()[1], "renamed");
    // Renaming removes and reinserts the row, so the marker survives only if it is written again.
    EXPECT_EQ(ItemData(1), SL_LASTITEM_DATA);
}

}  // namespace
