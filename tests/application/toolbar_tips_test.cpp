// The caption toolbar's tool tips: each button's name after the initial
// delay, below the pointer; none over the label; the tips following their
// buttons after a resize; the text request's answers; a press hiding the tip.
#include <cstring>
#include <string>

#include "tests/application/toolbar_fixture.h"
#include "tests/support/message_log.h"

namespace {

class ToolbarTipsTest : public ToolbarTest {
protected:
    void Rest(POINT client) {
        MoveTo(client);
        m_host.AdvanceTime(GetDoubleClickTime());  // The initial delay.
        RunUntilIdle();
    }
    bool TipShown() const { return IsWindowVisible(m_toolbar.ToolTipWindow()); }
    std::string TipText() const {
        char text[32] = {};
        GetWindowTextA(m_toolbar.ToolTipWindow(), text, sizeof text);
        return text;
    }
    struct Answer {
        BOOL handled;
        LRESULT result;  // What the handler left in the result, which starts at 77.
        std::string text;
    };
    // The text request as the tool tip sends it, with szText holding "keep" beforehand.
    Answer Ask(UINT_PTR idFrom, UINT code = TTN_NEEDTEXTA) {
        NMTTDISPINFOA info;
        info.hdr.hwndFrom = m_toolbar.ToolTipWindow();
        info.hdr.idFrom = idFrom;
        info.hdr.code = code;
        std::strcpy(info.szText, "keep");
        info.lpszText = info.szText;
        LRESULT result = 77;
        const BOOL handled = m_toolbar.OnNotify(idFrom, reinterpret_cast<LPARAM>(&info), &result);
        EXPECT_EQ(info.lpszText, info.szText);
        return {handled, result, info.szText};
    }
};

TEST_F(ToolbarTipsTest, EachButtonShowsItsNameBelowThePointerAndTheLabelNone) {
    MakeToolbar();
    const char* names[] = {"New", "Delete", "Move Up", "Move Down"};
    for (int i = 0; i < 4; ++i) {
        const RECT r = m_toolbar.Button(i);
        const POINT at{(r.left + r.right) / 2, 10};
        Rest(at);
        ASSERT_TRUE(TipShown()) << names[i];
        EXPECT_EQ(TipText(), names[i]);
        RECT tip;
        GetWindowRect(m_toolbar.ToolTipWindow(), &tip);
        EXPECT_EQ(tip.left, ToolbarScreenPoint(at).x);
        EXPECT_EQ(tip.top, ToolbarScreenPoint(at).y + 20);
        MoveTo({20, 10});  // Off every button, between two of them.
    }
    Rest({20, 10});
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(GetActiveWindow(), m_parent.GetSafeHwnd()) << "the tip never activates";
}

TEST_F(ToolbarTipsTest, AfterAResizeEachTipBelongsToItsButtonsNewPlace) {
    MakeToolbar(300, 20);
    m_toolbar.SetWindowPos(nullptr, 0, 0, 202, 22, SWP_NOMOVE | SWP_NOZORDER);
    Rest({123, 10});  // New, which lay at 212 to 233 before.
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(TipText(), "New");
    MoveTo({220, 10});
    Rest({225, 10});  // Where New was: now past the right edge.
    EXPECT_FALSE(TipShown());
}

TEST_F(ToolbarTipsTest, APressHidesTheTip) {
    MakeToolbar();
    Rest({280, 10});
    ASSERT_TRUE(TipShown());
    Press({280, 10});
    EXPECT_FALSE(TipShown());
    Release({280, 10});
}

TEST_F(ToolbarTipsTest, TheTextRequestIsAnsweredForTheFourToolsOnly) {
    MakeToolbar();
    const struct {
        UINT_PTR id;
        const char* text;
    } cases[] = {{0, "keep"}, {1, "New"}, {2, "Delete"}, {4, "Move Down"}, {5, "keep"}, {1000, "keep"}};
    for (const auto& c : cases) {
        const Answer answer = Ask(c.id);
        EXPECT_EQ(answer.handled, TRUE) << c.id;
        EXPECT_EQ(answer.result, 77) << c.id;
        EXPECT_EQ(answer.text, c.text) << c.id;
    }
    const Answer other = Ask(1, TTN_SHOW);
    EXPECT_EQ(other.text, "keep") << "other notifications go to the base";
    EXPECT_FALSE(other.handled);
}

// A window the toolbar creates itself gets its four tools and its layout
// too. Its creation runs both the attachment step and WM_CREATE's handler;
// the tips are made by the first, once: the second sends the tip control
// nothing of the kind.
TEST_F(ToolbarTipsTest, AToolbarThatCreatesItsOwnWindowMakesItsFourToolsOnce) {
    class TipWatchingToolbar : public ToolbarProbe {
    public:
        testing_support::MessageLog log;

    protected:
        void PreSubclassWindow() override {
            ToolbarProbe::PreSubclassWindow();
            if (ToolTipWindow()) log.Watch(ToolTipWindow(), "tip");
        }
    };
    TipWatchingToolbar toolbar;
    ASSERT_TRUE(toolbar.Create(nullptr, "Own", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 30), &m_parent, 77));
    ASSERT_TRUE(toolbar.ToolTipWindow());
    EXPECT_EQ(SendMessageA(toolbar.ToolTipWindow(), TTM_GETTOOLCOUNT, 0, 0), 4);
    EXPECT_EQ(toolbar.log.Count(TTM_ADDTOOLA), 0) << toolbar.log.Dump();
    EXPECT_EQ(toolbar.log.Count(TTM_ACTIVATE), 0) << toolbar.log.Dump();
    EXPECT_EQ(toolbar.Button(3), (RECT{178, 0, 200, 20}));
}

}  // namespace
