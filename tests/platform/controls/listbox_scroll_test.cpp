// Scrolling the list box: its non-client scroll bar (arrows that repeat
// while held, the thumb), the wheel, and the bar's range, page and
// visibility as rows come and go.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/platform/controls/listbox_fixture.h"

namespace listbox_test {
namespace {

inline constexpr DWORD kScrolling = WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
inline constexpr int kHeight = 5 * kOwnerRowHeight;  // Five rows in view.
inline constexpr int kBar = 16;                      // SM_CXVSCROLL and the arrows' length.

// Records the codes of the WM_VSCROLL messages the list gets.
LRESULT LogScroll(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
    if (message == WM_VSCROLL) reinterpret_cast<std::vector<WORD>*>(refData)->push_back(LOWORD(wParam));
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

class ListBoxScrollTest : public ListBoxTest {
public:
    void MakeScrollingList(DWORD extra, int rows) {
        MakeList(kScrolling | extra, rows, kHeight);
        SetWindowSubclass(m_list, &LogScroll, 1, reinterpret_cast<DWORD_PTR>(&m_scrolls));
    }
    int ListWidth() const {
        RECT window;
        GetWindowRect(m_list, &window);
        return window.right - window.left;
    }
    POINT DownArrow() const { return WindowPoint(ListWidth() - kBar / 2, kHeight - kBar / 2); }
    POINT UpArrow() const { return WindowPoint(ListWidth() - kBar / 2, kBar / 2); }
    SCROLLINFO BarInfo() const {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        GetScrollInfo(m_list, SB_VERT, &info);
        return info;
    }
    bool HasBar() const { return (GetWindowLongA(m_list, GWL_STYLE) & WS_VSCROLL) != 0; }

    std::vector<WORD> m_scrolls;
};

TEST_F(ListBoxScrollTest, BarRangeIsTheRowsAndPageTheRowsInView) {
    MakeScrollingList(0, 20);
    Send(LB_SETTOPINDEX, 4);
    const SCROLLINFO info = BarInfo();
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 19);
    EXPECT_EQ(info.nPage, 5u);
    EXPECT_EQ(info.nPos, 4);
}

TEST_F(ListBoxScrollTest, ClickingTheArrowsScrollsOneRow) {
    MakeScrollingList(0, 20);
    Click(DownArrow());
    EXPECT_EQ(TopIndex(), 1);
    Click(DownArrow());
    Click(UpArrow());
    EXPECT_EQ(TopIndex(), 1);
    EXPECT_EQ(m_scrolls,
              (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL, SB_LINEUP, SB_ENDSCROLL}));
    EXPECT_EQ(BarInfo().nPos, 1);
}

TEST_F(ListBoxScrollTest, AHeldArrowRepeatsAfterADelay) {
    MakeScrollingList(0, 20);
    m_host.MouseDown(host::MouseButton::Left, DownArrow());
    m_host.AddStep([&] { m_host.AdvanceTime(399); });
    m_host.AddStep([&] { EXPECT_EQ(TopIndex(), 1) << "no repeat before 400 ms"; });
    m_host.AddStep([&] { m_host.AdvanceTime(1); });
    m_host.AddStep([&] { m_host.AdvanceTime(50); });
    m_host.AddStep([&] { m_host.AdvanceTime(50); });
    m_host.AddStep([&] { m_host.MouseUp(host::MouseButton::Left, DownArrow()); });
    Idle();
    EXPECT_EQ(TopIndex(), 4);
    EXPECT_EQ(m_scrolls.back(), SB_ENDSCROLL);
}

TEST_F(ListBoxScrollTest, ClickingTheTrackScrollsAPage) {
    MakeScrollingList(0, 20);
    Click(WindowPoint(ListWidth() - kBar / 2, kHeight - kBar - 2));
    EXPECT_EQ(TopIndex(), 5);
}

TEST_F(ListBoxScrollTest, DraggingTheThumbTracksThenSetsThePosition) {
    MakeScrollingList(0, 20);
    const int x = ListWidth() - kBar / 2;
    const POINT onThumb = WindowPoint(x, kBar + 3);
    // 68 pixels of track, a 17-pixel thumb: 51 pixels for 15 positions.
    m_host.MouseDown(host::MouseButton::Left, onThumb);
    m_host.AddStep([&] { m_host.MouseMove(WindowPoint(x, kBar + 3 + 17)); });
    m_host.AddStep([&] { EXPECT_EQ(TopIndex(), 5) << "the list follows the thumb while it moves"; });
    m_host.AddStep([&] { m_host.MouseMove(WindowPoint(x, kHeight + 50)); });  // Past the end: the last page.
    m_host.AddStep([&] { m_host.MouseUp(host::MouseButton::Left, WindowPoint(x, kHeight + 50)); });
    Idle();
    EXPECT_EQ(TopIndex(), 15);
    EXPECT_EQ(m_scrolls, (std::vector<WORD>{SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_EQ(BarInfo().nPos, 15);
}

TEST_F(ListBoxScrollTest, TheWheelScrollsThreeRowsANotch) {
    MakeScrollingList(0, 20);
    SetFocus(m_list);
    m_host.Wheel(RowPoint(1), -WHEEL_DELTA);
    Idle();
    EXPECT_EQ(TopIndex(), 3);
    m_host.Wheel(RowPoint(1), -2 * WHEEL_DELTA);
    Idle();
    EXPECT_EQ(TopIndex(), 9);
    m_host.Wheel(RowPoint(1), WHEEL_DELTA / 2);  // Half a notch waits for its other half.
    Idle();
    EXPECT_EQ(TopIndex(), 9);
    m_host.Wheel(RowPoint(1), WHEEL_DELTA / 2);
    Idle();
    EXPECT_EQ(TopIndex(), 6);
}

TEST_F(ListBoxScrollTest, KeysScrollTheCaretIntoView) {
    MakeScrollingList(0, 20);
    SetFocus(m_list);
    Key(VK_END);
    EXPECT_EQ(TopIndex(), 15);
    Key(VK_HOME);
    EXPECT_EQ(TopIndex(), 0);
    for (int i = 0; i < 6; ++i) Key(VK_DOWN);
    EXPECT_EQ(TopIndex(), 2);  // Row 6 is the last in view.
}

TEST_F(ListBoxScrollTest, WithoutDisableNoScrollTheBarHidesWhenAllRowsFit) {
    MakeScrollingList(0, 3);
    EXPECT_FALSE(HasBar());
    RECT client;
    GetClientRect(m_list, &client);
    EXPECT_EQ(client.right, ListWidth());
    AddRows(5);
    EXPECT_TRUE(HasBar());
    GetClientRect(m_list, &client);
    EXPECT_EQ(client.right, ListWidth() - kBar);
    Send(LB_RESETCONTENT);
    EXPECT_FALSE(HasBar());
}

TEST_F(ListBoxScrollTest, DisableNoScrollKeepsAnInertBar) {
    MakeScrollingList(LBS_DISABLENOSCROLL, 3);
    ASSERT_TRUE(HasBar());
    const POINT thumbPlace = WindowPoint(ListWidth() - kBar / 2, kBar + 4);
    const std::uint32_t trackA = m_host.ScreenPixel(thumbPlace);
    const std::uint32_t trackB = m_host.ScreenPixel({thumbPlace.x + 1, thumbPlace.y});
    EXPECT_NE(trackA, trackB) << "a disabled bar shows its checkered track, no thumb";
    Click(DownArrow());
    EXPECT_EQ(TopIndex(), 0);
    EXPECT_TRUE(m_scrolls.empty());
    AddRows(10);
    Idle();
    EXPECT_EQ(m_host.ScreenPixel(thumbPlace), m_host.ScreenPixel({thumbPlace.x + 1, thumbPlace.y}))
        << "the thumb is back";
    Click(DownArrow());
    EXPECT_EQ(TopIndex(), 1);
}

// Deleting a row of a list scrolled to its end pulls the rows above down by
// one; the rows from the deleted one on show other rows than the pixels that
// moved there, and are drawn again.
TEST_F(ListBoxScrollTest, ADeleteThatScrollsTheListRedrawsTheRowsThatChanged) {
    MakeScrollingList(0, 20);
    Send(LB_SETTOPINDEX, 15);
    Idle();
    ClearLog();
    Send(LB_DELETESTRING, 17);
    Idle();
    EXPECT_EQ(TopIndex(), 14);
    std::vector<UINT> drawn;
    for (const DRAWITEMSTRUCT& draw : Draws()) drawn.push_back(draw.itemID);
    for (const UINT row : {14u, 17u, 18u}) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), row), drawn.end()) << "row " << row << " is drawn";
    }
}

// A row appended with one pixel in view is drawn; one wholly below
// invalidates nothing and only grows the bar's range.
TEST_F(ListBoxScrollTest, AnAppendDrawsTheNewRowOnlyWhenAnyOfItIsInView) {
    MakeList(kScrolling | LBS_DISABLENOSCROLL, 5, kHeight + 1);
    AddRows(1);
    Idle();
    const std::vector<DRAWITEMSTRUCT> partly = Draws();
    ASSERT_EQ(partly.size(), 1u);
    EXPECT_EQ(partly[0].itemID, 5u);
    ClearLog();
    AddRows(1);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(m_list, &update, FALSE));
    EXPECT_EQ(BarInfo().nMax, 6);
    EXPECT_EQ(TopIndex(), 0);
}

// The list keeps its client height between changes of its client area. After
// each change here, rows appended see the new height: the bar's page and the
// furthest top row are those of a list made at that size with those rows.
TEST_F(ListBoxScrollTest, AppendsAfterTheClientAreaChangesSeeItsNewHeight) {
    const auto resize = [](int rows) {
        return [rows](HWND list) {
            RECT window;
            GetWindowRect(list, &window);
            SetWindowPos(list, HWND(), 0, 0, window.right - window.left,
                         window.bottom - window.top + rows * kOwnerRowHeight, SWP_NOMOVE | SWP_NOZORDER);
        };
    };
    struct Case {
        const char* change;
        std::function<void(HWND)> apply;
    };
    const Case cases[] = {
        {"taller", resize(3)},
        {"shorter", resize(-3)},
        {"horizontal bar shown", [](HWND list) { ShowScrollBar(list, SB_HORZ, TRUE); }},
        {"border added",
         [](HWND list) {
             SetWindowLongA(list, GWL_STYLE, GetWindowLongA(list, GWL_STYLE) | WS_BORDER);
             SetWindowPos(list, HWND(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        MakeScrollingList(0, 20);
        Send(LB_SETTOPINDEX, 15);
        test.apply(m_list);
        AddRows(3);
        Send(LB_SETTOPINDEX, 22);
        const SCROLLINFO changed = BarInfo();

        RECT window;
        GetWindowRect(m_list, &window);
        const DWORD style = static_cast<DWORD>(GetWindowLongA(m_list, GWL_STYLE));
        DestroyWindow(m_list);  // A fresh list of its size and style takes its place.
        m_list = CreateWindowExA(0, WC_LISTBOX, "", style, 10, 10, window.right - window.left,
                                 window.bottom - window.top, m_parent, HMENU::FromValue(kListId), HINSTANCE(), nullptr);
        AddRows(23);
        Send(LB_SETTOPINDEX, 22);
        const SCROLLINFO fresh = BarInfo();
        EXPECT_EQ(changed.nPage, fresh.nPage);
        EXPECT_EQ(changed.nMax, fresh.nMax);
        EXPECT_EQ(changed.nPos, fresh.nPos) << "the furthest top row";
    }
}

}  // namespace
}  // namespace listbox_test
