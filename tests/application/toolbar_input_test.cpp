// The caption toolbar driven with the mouse: where its buttons lie, the hot
// button through presses, moves and releases, and the four commands on the
// list, also while a row is being edited.
#include <string>
#include <vector>

#include "tests/application/toolbar_fixture.h"

namespace {

// Moves, presses and releases a simulated mouse over the caption toolbar, then compares the hot
// button, the mouse capture, the list's rows and the row being edited with what is expected. The
// enumerators serve both as the index passed to Button() and as the value Hot() returns, so their
// order must follow the buttons from left to right; kNone, 4, is the reading off the buttons.
// SetUp fills the list with three rows, but a test has to call MakeToolbar itself before Centre(),
// which asks the live toolbar for its rectangles.
enum Button { kNew, kDelete, kMoveUp, kMoveDown, kNone };

class ToolbarInputTest : public ToolbarTest {
protected:
    void SetUp() override { AddRows({"alpha", "beta", "gamma"}); }
    // A row of -1 becomes the all-ones WPARAM, which LB_SETCURSEL takes as clearing the selection;
    // the cases without a selected row rely on it.
    void Select(int row) { m_list.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(row)); }
    // The click comes before F2 so that the row is selected when the key arrives. A failed
    // ASSERT_EQ returns from this helper alone: the calling test would still run on, without an
    // edit.
    void StartEditing(int row) {
        Click(RowScreenPoint(row));
        Key(VK_F2);
        ASSERT_EQ(m_api.EditItem(), row);
    }
    // The result is in the toolbar's client coordinates, as MoveTo, Press and Release take them.
    // In a bar 300 wide and 20 high New spans x 212 to 234, so its centre is (223, 10).
    POINT Centre(int button) const {
        const RECT r = m_toolbar.Button(button);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    using RowTexts = std::vector<std::string>;
};

TEST_F(ToolbarInputTest, TheButtonsLieFlushRightAndNeighboursShareAnEdge) {
    MakeToolbar(300, 20);
    const int w = 300;
    // Four buttons of 22 pixels fill the last 88 columns, and a right edge belongs to the next
    // button: New holds w - 88 to w - 67, and w - 66 is already Delete.
    const struct {
        int x;
        int button;
    } cases[] = {
        {w - 89, kNone},   {w - 88, kNew},      {w - 67, kNew},     {w - 66, kDelete},
        {w - 44, kMoveUp}, {w - 22, kMoveDown}, {w - 1, kMoveDown}, {w, kNone},  // x = W is the static edge.
    };
    for (const auto& c : cases) {
        MoveTo({c.x, 10});
        EXPECT_EQ(m_toolbar.Hot(), c.button) << "x = " << c.x;
    }
}

TEST_F(ToolbarInputTest, TheButtonsAreCentredVerticallyTruncatingTowardZero) {
    // The top is (height - 20) / 2 in integer division. A height of 26 gives 3; 15 gives -5 / 2 =
    // -2, where rounding down would give -3.
    const struct {
        int height;
        int top;
    } cases[] = {{20, 0}, {26, 3}, {15, -2}};
    for (const auto& c : cases) {
        ToolbarProbe toolbar;
        // The static edge takes one pixel on each side, so a window of 102 by height + 2 has a
        // client area of 100 by height, and the first button starts at 100 - 88 = 12.
        const HWND caption =
            CreateWindowExA(WS_EX_STATICEDGE, WC_BUTTON, "", kCaptionStyle, 0, 0, 102, c.height + 2,
                            m_parent.GetSafeHwnd(), HMENU::FromValue(kCaptionId + 1), HINSTANCE(), nullptr);
        toolbar.SubclassDlgItem(kCaptionId + 1, &m_parent);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(toolbar.Button(i), (RECT{12 + 22 * i, c.top, 34 + 22 * i, c.top + 20})) << c.height << " " << i;
        }
        (void)caption;
    }
}

TEST_F(ToolbarInputTest, AResizeMovesTheButtonsWithTheRightEdge) {
    MakeToolbar(300, 20);
    // The size given includes the edge: 202 by 22 leaves a client area of 200 by 20, which puts
    // New at 200 - 88 = 112 and the right side of Move Down at 200.
    m_toolbar.SetWindowPos(nullptr, 0, 0, 202, 22, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(m_toolbar.Button(kNew), (RECT{112, 0, 134, 20}));
    EXPECT_EQ(m_toolbar.Button(kMoveDown), (RECT{178, 0, 200, 20}));
}

TEST_F(ToolbarInputTest, AReleaseOverAnotherButtonRunsNothingAndThatButtonIsHotAfterwards) {
    MakeToolbar();
    Select(0);
    // The move must precede the press, because a press arms the button that is already hot.
    MoveTo(Centre(kNew));
    Press(Centre(kNew));
    EXPECT_TRUE(m_toolbar.Pressed());
    MoveTo(Centre(kDelete));
    EXPECT_EQ(m_toolbar.Hot(), kNew) << "while pressed, the hot button stays";
    Release(Centre(kDelete));
    EXPECT_EQ(Rows(), (RowTexts{"alpha", "beta", "gamma"}));
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_FALSE(m_toolbar.Pressed());
    EXPECT_EQ(m_toolbar.Hot(), kDelete);
    EXPECT_FALSE(GetCapture());
}

TEST_F(ToolbarInputTest, AReleaseOutsideTheWindowRunsNothingAndLeavesNoButtonHot) {
    MakeToolbar();
    MoveTo(Centre(kNew));
    Press(Centre(kNew));
    EXPECT_EQ(GetCapture(), m_toolbar.GetSafeHwnd());
    MoveTo({150, 200});  // Far below the bar: the capture still brings the moves.
    // New is still the hot button here, as a pressed one stays hot, so the row count shows that
    // the release point decides whether the command runs.
    Release({150, 200});
    EXPECT_EQ(m_list.GetCount(), 3);
    EXPECT_EQ(m_toolbar.Hot(), kNone);
}

// The hot button followed the pointer while no button was pressed.
TEST_F(ToolbarInputTest, APressOnTheLabelThenAReleaseOnDeleteDeletes) {
    MakeToolbar();
    Select(1);
    // x 20 lies on the label, far left of the first button at 212. A press here takes the capture
    // without pressing a button, so the next move may still change the hot one.
    MoveTo({20, 10});
    Press({20, 10});
    EXPECT_EQ(GetCapture(), m_toolbar.GetSafeHwnd());
    EXPECT_FALSE(m_toolbar.Pressed());
    MoveTo(Centre(kDelete));
    Release(Centre(kDelete));
    EXPECT_EQ(Rows(), (RowTexts{"alpha", "gamma"}));
    EXPECT_EQ(Selected(), -1) << "the toolbar selects no other row";
}

// The press began on a window that does not capture the mouse.
TEST_F(ToolbarInputTest, AReleaseOverTheHotButtonRunsItWhereverThePressBegan) {
    MakeToolbar();
    Select(0);
    // The host takes screen coordinates, so the point is converted from the parent's client area,
    // where it lies to the right of and below the bar.
    POINT outside{380, 150};
    ClientToScreen(m_parent.GetSafeHwnd(), &outside);
    m_host.MouseMove(outside);
    m_host.MouseDown(host::MouseButton::Left, outside);
    RunUntilIdle();
    MoveTo(Centre(kMoveDown));
    Release(Centre(kMoveDown));
    EXPECT_EQ(Rows(), (RowTexts{"beta", "alpha", "gamma"}));
}

// The caption button is a tab stop, but no key works the bar: Space on it
// runs no command and changes nothing the bar shows.
TEST_F(ToolbarInputTest, SpaceOnTheFocusedCaptionButtonRunsNoCommand) {
    MakeToolbar();
    Select(1);
    MoveTo(Centre(kDelete));
    const auto pixels = [&] {
        std::vector<std::uint32_t> bar;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 300; ++x) bar.push_back(ToolbarPixel(x, y));
        return bar;
    };
    ::SetFocus(m_toolbar.GetSafeHwnd());
    ASSERT_EQ(GetFocus(), m_toolbar.GetSafeHwnd());
    RunUntilIdle();
    const std::vector<std::uint32_t> before = pixels();  // With the focus frame on the label.
    KeyDown(VK_SPACE);
    EXPECT_EQ(pixels(), before) << "held";
    KeyUp(VK_SPACE);
    EXPECT_EQ(Rows(), (RowTexts{"alpha", "beta", "gamma"}));
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_EQ(m_toolbar.Hot(), kDelete);
    EXPECT_FALSE(m_toolbar.Pressed());
    EXPECT_EQ(pixels(), before);
}

// Another window taking the mouse in the middle of a press (a menu, say)
// ends the press: no command, the button drawn plain, the hot button
// following the pointer again.
TEST_F(ToolbarInputTest, LosingTheCaptureDuringAPressEndsItWithoutACommand) {
    MakeToolbar();
    Select(1);
    MoveTo(Centre(kDelete));
    Press(Centre(kDelete));
    ASSERT_TRUE(m_toolbar.Pressed());
    const std::uint32_t pressedTop = ToolbarPixel(Centre(kDelete).x, 0);
    ::SetCapture(m_list.GetSafeHwnd());
    RunUntilIdle();
    EXPECT_FALSE(m_toolbar.Pressed());
    EXPECT_EQ(m_toolbar.Hot(), kNone);
    EXPECT_NE(ToolbarPixel(Centre(kDelete).x, 0), pressedTop) << "no sunken edge left";
    ::ReleaseCapture();
    MoveTo(Centre(kMoveUp));
    EXPECT_EQ(m_toolbar.Hot(), kMoveUp);
    EXPECT_EQ(Rows(), (RowTexts{"alpha", "beta", "gamma"}));
}

// The tips follow the pointer's leaving too, but the bar does not lean on them.
TEST_F(ToolbarInputTest, WithoutItsTipsTheBarStillSeesThePointerJumpOut) {
    MakeToolbar();
    DestroyWindow(m_toolbar.ToolTipWindow());
    MoveTo(Centre(kMoveUp));
    ASSERT_EQ(m_toolbar.Hot(), kMoveUp);
    m_host.MouseMove(RowScreenPoint(1));
    RunUntilIdle();
    EXPECT_EQ(m_toolbar.Hot(), kNone);
}

TEST_F(ToolbarInputTest, EachCommandActsOnTheSelectedRow) {
    MakeToolbar();
    const struct {
        int button;
        int selected;
        RowTexts rows;
    } cases[] = {
        {kDelete, -1, {"alpha", "beta", "gamma"}},   {kMoveUp, -1, {"alpha", "beta", "gamma"}},
        {kMoveDown, -1, {"alpha", "beta", "gamma"}}, {kDelete, 1, {"alpha", "gamma"}},
        {kMoveUp, 1, {"beta", "alpha", "gamma"}},    {kMoveDown, 1, {"alpha", "gamma", "beta"}},
    };
    for (const auto& c : cases) {
        // Each case changes the rows, so the list is rebuilt to keep one case from depending on
        // the one before.
        m_list.ResetContent();
        AddRows({"alpha", "beta", "gamma"});
        Select(c.selected);
        ClickButton(c.button);
        EXPECT_EQ(Rows(), c.rows) << c.button << " with row " << c.selected;
        EXPECT_EQ(m_api.EditItem(), -1);
    }
}

// The keys go on working the list after a click on the bar, without a click
// on the list first: Down moves the selection, Delete removes the current row.
TEST_F(ToolbarInputTest, AfterAClickOnTheBarTheKeyboardIsTheListsAsBefore) {
    MakeToolbar();
    const struct {
        POINT at;
        RowTexts afterDelete;
    } cases[] = {
        {Centre(kMoveUp), {"beta", "gamma"}},
        {Centre(kMoveDown), {"beta", "gamma"}},
        {Centre(kDelete), {"gamma"}},   // The first row went; the current row is then "beta".
        {{20, 10}, {"beta", "gamma"}},  // The label: no command.
    };
    for (const auto& c : cases) {
        m_list.ResetContent();
        AddRows({"alpha", "beta", "gamma"});
        m_host.AdvanceTime(GetDoubleClickTime() + 1);
        Click(RowScreenPoint(0));
        MoveTo(c.at);
        Press(c.at);
        Release(c.at);
        EXPECT_EQ(GetFocus(), m_list.GetSafeHwnd()) << c.at.x;
        const int selected = Selected();
        Key(VK_DOWN);
        if (selected != -1) {
            EXPECT_EQ(Selected(), selected + 1) << c.at.x;
        }
        Key(VK_DELETE);
        EXPECT_EQ(Rows(), c.afterDelete) << c.at.x;
    }
}

TEST_F(ToolbarInputTest, NewAppendsAnEmptyRowAndEditsItWithOrWithoutASelection) {
    MakeToolbar();
    for (int selected : {-1, 1}) {
        Select(selected);
        const int count = m_list.GetCount();
        ClickButton(kNew);
        ASSERT_EQ(m_list.GetCount(), count + 1) << selected;
        // Rows count from zero, so the old count is the index of the appended row: 3 in the first
        // pass and 4 in the second, which starts with the row added by the first.
        EXPECT_EQ(m_api.EditItem(), count);
        EXPECT_TRUE(IsWindowVisible(EditWindow()));
        EXPECT_EQ(GetFocus(), EditWindow());
        Type("new");
        Key(VK_RETURN);
        EXPECT_EQ(Rows().back(), "new");
    }
}

TEST_F(ToolbarInputTest, AClickEndsTheEditKeepingItsTextBeforeTheCommandRuns) {
    MakeToolbar();
    StartEditing(0);
    Type("first");
    // Had the command run first, alpha would have moved down and the typed text could land on the
    // wrong row. Ending the edit first stores "first" in row 0, which then changes places with
    // beta.
    ClickButton(kMoveDown);
    EXPECT_EQ(Rows(), (RowTexts{"beta", "first", "gamma"}));
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_FALSE(IsWindowVisible(EditWindow()));
}

TEST_F(ToolbarInputTest, DeletingTheRowBeingEditedLeavesNoEditBehind) {
    MakeToolbar();
    StartEditing(1);
    Type("changed");
    ClickButton(kDelete);
    EXPECT_EQ(Rows(), (RowTexts{"alpha", "gamma"}));
    EXPECT_EQ(m_api.EditItem(), -1);
    EXPECT_FALSE(IsWindowVisible(EditWindow()));
    EXPECT_FALSE(IsWindowVisible(ButtonWindow()));
}

TEST_F(ToolbarInputTest, WithoutAListNoCommandRuns) {
    MakeToolbar();
    m_toolbar.m_pList = nullptr;
    // A selected row gives Delete and Move Down something to act on, so unchanged rows are due to
    // the missing list and not to a missing selection.
    Select(0);
    for (int button : {kNew, kDelete, kMoveUp, kMoveDown}) ClickButton(button);
    EXPECT_EQ(Rows(), (RowTexts{"alpha", "beta", "gamma"}));
    EXPECT_EQ(m_api.EditItem(), -1);
}

}  // namespace
