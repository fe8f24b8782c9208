// The list's editing state under the calls and inputs that once broke it:
// hooks that restyle the edit, indices outside the rows, lists too narrow or
// hidden for the edit, scrolled lists whose rows change under the edit, and
// keys pressed in the middle of a drag.
#include <gtest/gtest.h>

#include <climits>

#include "tests/application/list_fixture.h"

namespace {

class ListEditStateTest : public ListTest {
protected:
    static constexpr int kRows = 30;

    ListEditStateTest() {
        for (int i = 0; i < kRows; ++i) AddRow(("row " + std::to_string(i)).c_str(), 100 + i);
        RunUntilIdle();
    }

    // Where a window stands, in the list's client coordinates.
    CRect InList(HWND hwnd) {
        RECT rect;
        GetWindowRect(hwnd, &rect);
        MapWindowPoints(HWND(), m_list.GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    void ExpectInPlaceOver(int row, const std::string& context) {
        const CRect rect = RowRect(row);
        EXPECT_EQ(InList(EditWindow()), CRect(rect.left + 5, rect.top - 2, rect.right - 30, rect.bottom + 2))
            << context;
        EXPECT_EQ(InList(ButtonWindow()), CRect(rect.right - 30, rect.top - 2, rect.right - 5, rect.bottom + 2))
            << context;
    }
    static bool HasVisibleStyle(HWND hwnd) { return GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE; }
    void ExpectIdle(const std::string& context) {
        EXPECT_EQ(m_api.EditItem(), -1) << context;
        EXPECT_FALSE(HasVisibleStyle(EditWindow())) << context;
        EXPECT_FALSE(HasVisibleStyle(ButtonWindow())) << context;
    }
    void StartEditing(int row) {
        Click(RowScreenPoint(row));
        Key(VK_F2);
        ASSERT_EQ(m_api.EditItem(), row);
    }
    void StartDragFrom(int row, int toRow) {
        const POINT from = RowScreenPoint(row), to = RowScreenPoint(toRow);
        m_host.AdvanceTime(1000);  // No double-click with an earlier press.
        m_host.MouseMove(from);
        m_host.MouseDown(host::MouseButton::Left, from);
        for (int step = 1; step <= 4; ++step) {
            m_host.MouseMove({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
        }
        RunUntilIdle();
    }
    // The list as its own paint draws it, without anything drawn over it.
    std::vector<std::uint32_t> FreshPaint() {
        m_list.Invalidate(TRUE);
        return ListPixels();
    }
};

// The restyle runs while the in-place control that sent the notification is
// still inside its handler; that control must outlive it, and the edit must
// end exactly once.
TEST_F(ListEditStateTest, AHookThatChangesTheEditStyleEndsTheEditOnceAndKeepsOnePair) {
    enum class Road { Enter, Escape, Browse };
    for (const Road road : {Road::Enter, Road::Escape, Road::Browse}) {
        const auto name = std::to_string(static_cast<int>(road));
        const DWORD style = road == Road::Browse ? ES_UPPERCASE : (m_api.EditStyle() ^ ES_UPPERCASE);
        m_list.endCalls.clear();
        m_list.onEnd = [&](int, BOOL) { m_list.SetEditStyle(style); };
        m_list.onBrowse = [&](int) { m_list.SetEditStyle(style | SLS_BROWSEBUTTON); };
        StartEditing(2);
        Type("typed");
        if (road == Road::Browse) {
            m_list.onEnd = nullptr;
            Click(CentreOf(ButtonWindow()));
        } else {
            Key(road == Road::Enter ? VK_RETURN : VK_ESCAPE);
        }
        RunUntilIdle();
        ASSERT_EQ(m_list.endCalls.size(), 1u) << name;
        EXPECT_EQ(m_list.endCalls[0].escape, road == Road::Escape) << name;
        EXPECT_EQ(Rows()[2], road == Road::Escape ? "row 2" : "typed") << name;
        ExpectIdle(name);
        EXPECT_TRUE(GetWindowLongA(EditWindow(), GWL_STYLE) & ES_UPPERCASE) << name << ": the new word is in force";
        EXPECT_EQ(GetParent(EditWindow()), m_list.GetSafeHwnd()) << name;
        EXPECT_EQ(GetFocus(), m_list.GetSafeHwnd()) << name;
        m_list.SetItemText(2, "row 2");
        m_list.SetEditStyle(SLS_BROWSEBUTTON);
    }
    m_list.onEnd = nullptr;
    StartEditing(4);
    Key(VK_RETURN);
    EXPECT_EQ(m_api.EditItem(), -1) << "the restyled pair edits as before";
}

// An end hook that moves the focus out of the pair (a message box, a dialog)
// makes the edit report its loss of focus while it is ending already.
TEST_F(ListEditStateTest, AnEndHookThatTakesTheFocusIsAskedOnce) {
    for (const UINT key : {VK_RETURN, VK_ESCAPE}) {
        m_list.endCalls.clear();
        m_list.SetItemText(2, "row 2");
        m_list.onEnd = [&](int, BOOL) { ::SetFocus(m_parent.GetSafeHwnd()); };
        StartEditing(2);
        Type("typed");
        Key(key);
        RunUntilIdle();
        EXPECT_EQ(m_list.endCalls.size(), 1u) << key;
        EXPECT_EQ(Rows()[2], key == VK_RETURN ? "typed" : "row 2") << key;
        ExpectIdle(std::to_string(key));
    }
}

TEST_F(ListEditStateTest, BeginEditingBelowMinusOneDoesNothing) {
    Click(RowScreenPoint(3));
    for (const int index : {-2, -100, INT_MIN}) {
        m_list.BeginEditing(index);
        ExpectIdle(std::to_string(index));
        EXPECT_EQ(m_list.GetCount(), kRows);
    }
    Key(VK_F2);
    EXPECT_EQ(m_api.EditItem(), 3) << "F2 still edits";
}

TEST_F(ListEditStateTest, AListTooNarrowForTheEditBeginsNoEdit) {
    m_list.SetWindowPos(HWND(), 0, 0, 30, 200, SWP_NOMOVE | SWP_NOZORDER);
    m_list.BeginEditing(1);
    m_list.AddNewItem();
    ExpectIdle("narrow");
    EXPECT_EQ(m_list.GetCount(), kRows) << "no row appended for an edit that cannot be shown";

    m_list.SetWindowPos(HWND(), 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    StartEditing(1);
    EXPECT_TRUE(IsWindowVisible(EditWindow()));
}

// Visibility here is the in-place controls' own: a hidden list hides them
// with it, and they come back with it only while the edit is under way.
TEST_F(ListEditStateTest, AnEditOnAHiddenListShowsWithTheListAndEndsHiddenForGood) {
    m_list.ShowWindow(SW_HIDE);
    m_list.BeginEditing(1);
    EXPECT_EQ(m_api.EditItem(), 1);
    m_list.ShowWindow(SW_SHOW);
    RunUntilIdle();
    EXPECT_TRUE(IsWindowVisible(EditWindow()));
    ExpectInPlaceOver(1, "shown with the list");

    m_list.ShowWindow(SW_HIDE);
    m_api.EndEditing(TRUE);
    m_list.ShowWindow(SW_SHOW);
    RunUntilIdle();
    ExpectIdle("ended while hidden");
    StartEditing(2);
    EXPECT_TRUE(IsWindowVisible(EditWindow()));
}

// At the end of a scrolled list a rewrite's delete pulls the top row back;
// the edit stays over its row through that and through every scroll.
TEST_F(ListEditStateTest, TheEditStaysOverItsRowThroughRowChangesAndScrolls) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"SetItemText", [&] { m_list.SetItemText(3, "changed"); }},
        {"MoveItemUp", [&] { m_list.MoveItemUp(5); }},
        {"MoveItemDown", [&] { m_list.MoveItemDown(5); }},
        {"SwapItems", [&] { m_list.SwapItems(2, 6); }},
        {"top index", [&] { m_list.SendMessage(LB_SETTOPINDEX, 20, 0); }},
        {"wheel", [&] { m_host.Wheel(RowScreenPoint(0), -120); }},
    };
    for (const auto& [name, change] : changes) {
        m_list.SendMessage(LB_SETTOPINDEX, kRows - 1, 0);
        m_list.BeginEditing(kRows - 2);
        RunUntilIdle();
        ASSERT_EQ(m_api.EditItem(), kRows - 2);
        change();
        RunUntilIdle();
        ExpectInPlaceOver(kRows - 2, name);
        m_api.EndEditing(TRUE);
    }
}

TEST_F(ListEditStateTest, F2OrDeleteDuringADragCancelsTheDragFirst) {
    for (const unsigned key : {VK_F2, VK_DELETE}) {
        StartDragFrom(1, 4);
        ASSERT_NE(m_api.Last(), -1) << "the drag shows its mark";
        Key(key);
        EXPECT_EQ(m_api.Last(), -1) << key << ": the mark is gone";
        if (key == VK_F2) {
            EXPECT_EQ(m_api.EditItem(), 1);
            Key(VK_ESCAPE);
        } else {
            EXPECT_EQ(Rows()[1], "row 2");
        }
        m_host.MouseUp(host::MouseButton::Left, RowScreenPoint(4));
        RunUntilIdle();
        EXPECT_EQ(Rows()[3], key == VK_F2 ? "row 3" : "row 4") << key << ": the cancelled drag moved nothing";
    }
    m_list.InsertString(1, "row 1");
    m_list.SetItemData(1, 101);
    EXPECT_EQ(ListPixels(), FreshPaint()) << "no stray mark on the screen";
    StartDragFrom(1, 4);
    m_host.Key(VK_ESCAPE);
    RunUntilIdle();
    EXPECT_EQ(ListPixels(), FreshPaint()) << "the next drag leaves nothing behind either";
}

TEST_F(ListEditStateTest, RowOperationsOutsideTheRowsChangeNothing) {
    const std::vector<std::string> before = Rows();
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"SwapItems(-1, 0)", [&] { m_list.SwapItems(-1, 0); }},
        {"SwapItems(0, count)", [&] { m_list.SwapItems(0, kRows); }},
        {"SwapItems(INT_MIN, INT_MAX)", [&] { m_list.SwapItems(INT_MIN, INT_MAX); }},
        {"SetItemText(-1)", [&] { m_list.SetItemText(-1, "x"); }},
        {"SetItemText(count)", [&] { m_list.SetItemText(kRows, "x"); }},
        {"ReplaceItem(count)", [&] { m_list.ReplaceItem(kRows, "x", 5); }},
    };
    for (const auto& [name, call] : calls) {
        call();
        EXPECT_EQ(Rows(), before) << name;
        ExpectIdle(name);
    }
    StartEditing(0);
    m_list.SwapItems(-1, 0);
    EXPECT_EQ(m_api.EditItem(), 0) << "an open edit keeps its row";
    EXPECT_EQ(Rows(), before);
}

}  // namespace
