// CToolTipCtrl over the tool tip: creation as a popup owned by its window,
// the tool requests, and a tip shown from relayed mouse messages.
#include "tests/platform/framework/framework_test.h"

namespace {

class ToolTipCtrlTest : public framework_test::FrameworkTest {
protected:
    ToolTipCtrlTest() { m_top.CreateEx(0, nullptr, "Top", WS_POPUP | WS_VISIBLE, 10, 10, 300, 200, HWND(), HMENU()); }
    // What a tool window's procedure would relay: a move at a client point.
    void RelayMove(POINT client) {
        MSG msg;
        msg.hwnd = m_top.m_hWnd;
        msg.message = WM_MOUSEMOVE;
        msg.lParam = MAKELPARAM(client.x, client.y);
        m_tip.RelayEvent(&msg);
    }

    CWnd m_top;
    CToolTipCtrl m_tip;
};

TEST_F(ToolTipCtrlTest, ToolsAddedMovedAndRemovedShowTheirTextFromRelayedMoves) {
    ASSERT_TRUE(m_tip.Create(&m_top));
    EXPECT_EQ(::GetParent(m_tip.m_hWnd), m_top.m_hWnd);  // Owned, not a child.
    EXPECT_FALSE(m_tip.GetStyle() & WS_CHILD);
    EXPECT_EQ(m_tip.GetToolCount(), 0);
    const CRect first(0, 0, 50, 20);
    EXPECT_TRUE(m_tip.AddTool(&m_top, "Hello", &first, 1));
    EXPECT_FALSE(m_tip.AddTool(&m_top, "Again", &first, 1));
    EXPECT_EQ(m_tip.GetToolCount(), 1);

    const CRect moved(100, 100, 150, 120);
    m_tip.SetToolRect(&m_top, 1, &moved);
    RelayMove({10, 10});  // Where the tool was.
    Host().AdvanceTime(1000);
    RunUntilIdle();
    EXPECT_FALSE(m_tip.IsWindowVisible());
    RelayMove({110, 110});
    Host().AdvanceTime(500);
    RunUntilIdle();
    EXPECT_TRUE(m_tip.IsWindowVisible());
    m_tip.Pop();
    EXPECT_FALSE(m_tip.IsWindowVisible());

    m_tip.Activate(FALSE);
    RelayMove({10, 10});
    RelayMove({111, 110});
    Host().AdvanceTime(1000);
    RunUntilIdle();
    EXPECT_FALSE(m_tip.IsWindowVisible());

    m_tip.DelTool(&m_top, 1);
    EXPECT_EQ(m_tip.GetToolCount(), 0);
}

}  // namespace
