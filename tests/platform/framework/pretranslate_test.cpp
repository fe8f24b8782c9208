// The pre-translate walk: from the message's window up to its top-level
// window, stopping at the first object that consumes the message.
#include <string>
#include <vector>

#include "tests/platform/framework/framework_test.h"

namespace {

class CLayer : public CWnd {
public:
    std::string name;
    std::vector<std::string>* pWalk = nullptr;
    BOOL bConsume = FALSE;

    // Records the name before deciding, so a consuming layer still appears in the walk. When
    // bConsume is set, the base class is not asked at all. pWalk must be set before any message
    // gets here.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        pWalk->push_back(name);
        return bConsume || CWnd::PreTranslateMessage(pMsg);
    }
};

class PreTranslateTest : public framework_test::FrameworkTest {
protected:
    // Builds the chain top, middle, plain, inner. The names and the walk pointer are set before
    // any window is created, so the layers are ready for messages from the start.
    PreTranslateTest() {
        for (CLayer* layer : {&m_top, &m_middle, &m_inner}) layer->pWalk = &m_walk;
        m_top.name = "top";
        m_middle.name = "middle";
        m_inner.name = "inner";
        m_top.CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, 10, 10, 300, 300, HWND(), HMENU());
        m_middle.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 200), &m_top, 1);
        m_plain = CreateWindowExA(0, framework::kPlainWindowClass, "", WS_CHILD | WS_VISIBLE, 5, 5, 150, 150,
                                  m_middle.m_hWnd, HMENU::FromValue(2), HINSTANCE(), nullptr);
        // FromHandle supplies a CWnd for the plain window, which has no CLayer, so that it can
        // serve as a parent here.
        m_inner.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 50, 50), CWnd::FromHandle(m_plain), 3);
    }

    MSG KeyFor(HWND hwnd) {
        MSG msg;
        msg.hwnd = hwnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = VK_RETURN;
        return msg;
    }

    // Declared ahead of the layers that point to it, so it is destroyed after them.
    std::vector<std::string> m_walk;
    CLayer m_top;
    CLayer m_middle;
    HWND m_plain;  // A window without an object of its own sits in the middle.
    CLayer m_inner;
};

TEST_F(PreTranslateTest, WalkVisitsEachObjectFromTheTargetUpToTheTopLevel) {
    MSG msg = KeyFor(m_inner.m_hWnd);
    // An empty stop handle lets the walk go on to the top-level window. The plain window is passed
    // through without adding a name.
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(HWND(), &msg));
    EXPECT_EQ(m_walk, (std::vector<std::string>{"inner", "middle", "top"}));
}

TEST_F(PreTranslateTest, InnerWindowConsumingTheMessageStopsTheWalk) {
    m_inner.bConsume = TRUE;
    MSG msg = KeyFor(m_inner.m_hWnd);
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(HWND(), &msg));
    EXPECT_EQ(m_walk, std::vector<std::string>{"inner"});
}

TEST_F(PreTranslateTest, WalkEndsAtTheStopWindow) {
    MSG msg = KeyFor(m_inner.m_hWnd);
    // The stop window is itself still visited; its parent is not.
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(m_middle.m_hWnd, &msg));
    EXPECT_EQ(m_walk, (std::vector<std::string>{"inner", "middle"}));
}

TEST_F(PreTranslateTest, OwnedPopupDoesNotWalkIntoItsOwner) {
    CLayer popup;
    popup.name = "popup";
    popup.pWalk = &m_walk;
    // For a popup the window argument names an owner, not a parent, so the popup is its own top
    // level and the walk ends there.
    ASSERT_TRUE(popup.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, m_inner.m_hWnd, HMENU()));
    MSG msg = KeyFor(popup.m_hWnd);
    CWnd::WalkPreTranslateTree(HWND(), &msg);
    EXPECT_EQ(m_walk, std::vector<std::string>{"popup"});
}

}  // namespace
