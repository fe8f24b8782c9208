// Edges of the list's contract that are easy to break: ending with no edit,
// the list box emptied under an edit, a second begin for a new row, the
// focus frame's four sides, and every style bit on the attach road.
#include <gtest/gtest.h>

#include "tests/application/list_fixture.h"

namespace {

class ListContractTest : public ListTest {
protected:
    ListContractTest() {
        AddRow("alpha", 11);
        AddRow("beta", 12);
        AddRow("gamma", 13);
        RunUntilIdle();
    }
    void StartEditing(int row) {
        Click(RowScreenPoint(row));
        Key(VK_F2);
        ASSERT_EQ(m_api.EditItem(), row);
    }
};

// The edit still holds the text of the edit before, which must not land on
// a row (nor on a new one: -1 appends to a list box).
TEST_F(ListContractTest, EndingWhenNoEditIsUnderWayChangesNothing) {
    StartEditing(1);
    Key(VK_ESCAPE);
    for (const BOOL cancel : {FALSE, TRUE}) {
        m_api.EndEditing(cancel);
        EXPECT_EQ(Rows(), (std::vector<std::string>{"alpha", "beta", "gamma"})) << cancel;
        EXPECT_EQ(ItemData(0), 11u);
        EXPECT_EQ(m_api.EditItem(), -1);
    }
}

TEST_F(ListContractTest, ResettingTheListDuringAnEditEndsItWithoutWritingAnywhere) {
    StartEditing(1);
    Type("typed");
    m_list.SendMessage(LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_FALSE(IsWindowVisible(EditWindow()));
    EXPECT_FALSE(IsWindowVisible(ButtonWindow()));
    AddRow("new");
    Key(VK_RETURN);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"new"}));
}

TEST_F(ListContractTest, ASecondBeginForANewRowMakesNoSecondRow) {
    m_list.AddNewItem();
    m_list.AddNewItem();
    m_list.BeginEditing(3 + 5);
    EXPECT_EQ(m_list.GetCount(), 4);
    EXPECT_EQ(m_api.EditItem(), 3);
}

TEST_F(ListContractTest, TheFocusFrameRunsAlongAllFourSidesOfTheSelectedRow) {
    m_list.SendMessage(LB_SETCURSEL, 1, 0);
    m_list.SetFocus();
    RunUntilIdle();
    const CRect row = RowRect(1);
    const std::uint32_t band = ListPixel(row.right - 4, (row.top + row.bottom) / 2);
    const auto framed = [&](int x, int y) { return ListPixel(x, y) != band; };
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int x = row.left; x < row.right; ++x) {
        top += framed(x, row.top);
        bottom += framed(x, row.bottom - 1);
    }
    for (int y = row.top; y < row.bottom; ++y) {
        left += framed(row.left, y);
        right += framed(row.right - 1, y);
    }
    EXPECT_GT(top, row.Width() / 3);
    EXPECT_GT(bottom, row.Width() / 3);
    EXPECT_GT(left, row.Height() / 3);
    EXPECT_GT(right, row.Height() / 3);
}

TEST_F(ListContractTest, AttachingABareListBoxGivesItEveryStyleBitAndTheClientEdge) {
    constexpr DWORD kListStyles = 0x50201D51;
    const HWND bare = CreateWindowExA(0, WC_LISTBOX, "", WS_CHILD, 10, 10, 200, 100, m_parent.GetSafeHwnd(),
                                      HMENU::FromValue(3002), HINSTANCE(), nullptr);
    ASSERT_EQ(static_cast<DWORD>(GetWindowLongA(bare, GWL_STYLE)) & kListStyles, WS_CHILD);
    RecordingSlatline attached;
    attached.SubclassWindow(bare);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(bare, GWL_STYLE)) & kListStyles, kListStyles);
    EXPECT_TRUE(GetWindowLongA(bare, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(IsWindowVisible(bare)) << "shown with its new styles";
}

}  // namespace
