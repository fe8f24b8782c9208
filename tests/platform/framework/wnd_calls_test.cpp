// The window-call wrappers whose answers the application relies on: style
// changes with and without a repositioning, text, focus answers.
#include "tests/platform/framework/framework_test.h"

namespace {

class WndCallsTest : public framework_test::FrameworkTest {
protected:
    WndCallsTest() {
        m_top.CreateEx(0, nullptr, "Top", WS_POPUP | WS_VISIBLE, 10, 10, 300, 200, HWND(), HMENU());
        m_child.Create(nullptr, "", WS_CHILD, CRect(10, 10, 100, 50), &m_top, 1);
    }

    CWnd m_top;
    CWnd m_child;
};

TEST_F(WndCallsTest, ModifyStyleRepositionsOnlyWhenAskedAndChanged) {
    EXPECT_TRUE(m_child.ModifyStyle(0, WS_BORDER));
    EXPECT_TRUE(m_child.GetStyle() & WS_BORDER);
    EXPECT_FALSE(m_child.IsWindowVisible());

    EXPECT_FALSE(m_child.ModifyStyle(0, WS_BORDER, SWP_SHOWWINDOW));  // Nothing changes, nothing is shown.
    EXPECT_FALSE(m_child.IsWindowVisible());

    EXPECT_TRUE(m_child.ModifyStyle(WS_BORDER, WS_TABSTOP, SWP_SHOWWINDOW));
    EXPECT_TRUE(m_child.IsWindowVisible());
    EXPECT_EQ(m_child.GetStyle() & (WS_BORDER | WS_TABSTOP), WS_TABSTOP);

    EXPECT_TRUE(m_child.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED));
    EXPECT_TRUE(m_child.GetExStyle() & WS_EX_CLIENTEDGE);
    CRect rect;
    m_child.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 90);  // SWP_NOSIZE | SWP_NOMOVE kept the place.
}

TEST_F(WndCallsTest, WindowTextRoundTripsAsUtf8) {
    m_child.SetWindowText("Größe & more");
    CString text;
    m_child.GetWindowText(text);
    EXPECT_EQ(text, "Größe & more");
    char buffer[6];
    EXPECT_EQ(m_child.GetWindowText(buffer, 6), 4);  // "Grö" is four bytes; "ß" would not fit whole.
    EXPECT_STREQ(buffer, "Grö");
    EXPECT_EQ(m_child.GetWindowTextLength(), 14);  // Bytes of UTF-8: "ö" and "ß" take two each.
}

TEST_F(WndCallsTest, FontParentAndPostedMessagesAnswerAsTheWindowManagerDoes) {
    LOGFONT logFont;
    logFont.lfHeight = -11;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    CButton button;  // A control keeps the font it is given; a plain window does not.
    ASSERT_TRUE(button.Create("OK", WS_CHILD, CRect(0, 0, 40, 20), &m_top, 3));
    button.SetFont(&font, FALSE);
    ASSERT_NE(button.GetFont(), nullptr);
    EXPECT_EQ(button.GetFont()->GetSafeHandle(), font.GetSafeHandle());
    LOGFONT back;
    ASSERT_GT(button.GetFont()->GetLogFont(&back), 0);
    EXPECT_EQ(back.lfHeight, -11);

    CWnd grandchild;
    ASSERT_TRUE(grandchild.Create(nullptr, "", WS_CHILD, CRect(0, 0, 5, 5), &m_child, 2));
    EXPECT_EQ(grandchild.GetTopLevelParent(), &m_top);
    EXPECT_EQ(m_top.GetTopLevelParent(), &m_top);

    EXPECT_TRUE(m_child.PostMessage(WM_USER, 7, 9));
    MSG waiting;
    ASSERT_TRUE(PeekMessageA(&waiting, m_child.m_hWnd, 0, 0, PM_REMOVE));  // Queued, not sent.
    EXPECT_EQ(waiting.message, WM_USER);
    EXPECT_EQ(waiting.wParam, 7u);
    EXPECT_EQ(waiting.lParam, 9);
}

TEST_F(WndCallsTest, FocusCallsAnswerTheWindowsObjects) {
    m_child.ShowWindow(SW_SHOW);
    HWND plain = CreateWindowExA(0, framework::kPlainWindowClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, m_top.m_hWnd,
                                 HMENU(), HINSTANCE(), nullptr);
    ::SetFocus(plain);
    CWnd* previous = m_child.SetFocus();
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->m_hWnd, plain);
    EXPECT_EQ(CWnd::GetFocus(), &m_child);
}

}  // namespace
