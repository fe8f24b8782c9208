// The push button as a user meets it: clicks reported on release inside, the
// focus and capture of a press, Space, the pushed and default looks on the
// screen, greyed text, and the owner-drawn button's drawing requests.
#include "platform/controls/button.h"

#include "tests/platform/controls/control_fixture.h"

namespace control_test {
namespace {

inline constexpr DWORD kVisibleChild = WS_CHILD | WS_VISIBLE;
// 100 by 30 pixels, so the last client pixel is (99, 29) and the tests' x = 150 lies well outside
// the button.
inline constexpr RECT kButtonRect{20, 20, 120, 50};
inline constexpr int kInsideEdges = 3;  // The default frame and the two edges.

class ButtonTest : public ControlTest {
protected:
    // Clicks() and the owner-draw test expect the id 7 given here.
    HWND MakeButton(DWORD type = BS_PUSHBUTTON, LPCSTR text = "Push") {
        return MakeControl(WC_BUTTON, text, kVisibleChild | WS_TABSTOP | type, kButtonRect, 7);
    }
    // Counts the clicks logged since the log was last cleared, and checks on the way that each
    // command is BN_CLICKED, carries id 7 and comes from this button.
    int Clicks(HWND button) const {
        int clicks = 0;
        for (const ParentMessage& m : Commands()) {
            EXPECT_EQ(m.wParam, MAKEWPARAM(7, BN_CLICKED));
            EXPECT_EQ(m.lParam, static_cast<LPARAM>(HandleToDword(button)));
            ++clicks;
        }
        return clicks;
    }
    // Either of the two light colours will do, so the checks do not depend on which one is the
    // outer edge. The same goes for the dark pair.
    bool IsLight(COLORREF c) const { return c == GetSysColor(COLOR_3DHIGHLIGHT) || c == GetSysColor(COLOR_3DLIGHT); }
    bool IsDark(COLORREF c) const { return c == GetSysColor(COLOR_3DSHADOW) || c == GetSysColor(COLOR_3DDKSHADOW); }
};

TEST_F(ButtonTest, ReleaseInsideClicksAndReleaseOutsideDoesNot) {
    HWND button = MakeButton();
    MouseDown(button, {10, 10});
    EXPECT_EQ(GetFocus(), button);
    EXPECT_EQ(GetCapture(), button);
    EXPECT_EQ(Clicks(button), 0);  // Nothing on the press.
    MouseUp(button, {12, 10});
    EXPECT_EQ(Clicks(button), 1);
    EXPECT_FALSE(GetCapture());

    // Drops the first click, so that the count below is for the second press alone.
    m_log.clear();
    MouseDown(button, {10, 10});
    // Outside the button; the move and the release still belong to the press through the capture
    // checked above.
    MouseMove(button, {150, 10});
    MouseUp(button, {150, 10});
    EXPECT_EQ(Clicks(button), 0);
    EXPECT_FALSE(GetCapture());
}

// The window losing the focus to the press may destroy the button (an
// in-place editor that ends there, say); the press then does nothing more.
TEST_F(ButtonTest, APressWhoseFocusChangeDestroysTheButtonEndsThere) {
    HWND button = MakeButton();
    // The press gives the focus to the button, and this handler destroys the button while its own
    // press is still being handled.
    HWND editor =
        CreateChild(m_parent, {150, 20, 250, 50}, 8, [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_KILLFOCUS) DestroyWindow(button);
            return std::nullopt;
        });
    SetFocus(editor);
    // Worked out while the button exists, because the release is aimed at the same spot after the
    // window is gone.
    const POINT press = ScreenPoint(button, {10, 10});
    Host().MouseDown(host::MouseButton::Left, press);
    Host().MouseUp(host::MouseButton::Left, press);
    RunUntilIdle();
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(GetCapture(), HWND());
    EXPECT_TRUE(Commands().empty());
}

TEST_F(ButtonTest, TwoQuickClicksAreTwoClicks) {
    HWND button = MakeButton();
    // The second press must count like the first, although it completes a double-click.
    Host().DoubleClick(ScreenPoint(button, {10, 10}));
    RunUntilIdle();
    EXPECT_EQ(Clicks(button), 2);
}

TEST_F(ButtonTest, SpaceClicksOnRelease) {
    HWND button = MakeButton();
    SetFocus(button);
    // The click belongs to the release: while Space is down the button reports BST_PUSHED and has
    // sent nothing.
    KeyDown(VK_SPACE);
    EXPECT_EQ(Clicks(button), 0);
    EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
    KeyUp(VK_SPACE);
    EXPECT_EQ(Clicks(button), 1);
    EXPECT_FALSE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED);
}

TEST_F(ButtonTest, PushedLookOnlyWhileTheCursorIsInside) {
    HWND button = MakeButton(BS_PUSHBUTTON, "");
    const COLORREF raisedCorner = Pixel(button, 0, 0);
    EXPECT_TRUE(IsLight(raisedCorner)) << std::hex << raisedCorner;
    // A raised button is light at the top left and dark at the bottom right. The pushed look swaps
    // the two, so both corners are read before and during the press.
    EXPECT_TRUE(IsDark(Pixel(button, 99, 29)));
    MouseDown(button, {50, 15});
    EXPECT_TRUE(IsDark(Pixel(button, 0, 0)));
    EXPECT_TRUE(IsLight(Pixel(button, 99, 29)));
    // The press goes on while the cursor is outside, but the look must be the raised one again,
    // and pushed once more when the cursor returns.
    MouseMove(button, {150, 15});
    EXPECT_EQ(Pixel(button, 0, 0), raisedCorner);
    MouseMove(button, {40, 15});
    EXPECT_TRUE(IsDark(Pixel(button, 0, 0)));
    MouseUp(button, {40, 15});
    EXPECT_EQ(Pixel(button, 0, 0), raisedCorner);
}

TEST_F(ButtonTest, ThePushedCaptionMovesOnePixel) {
    HWND button = MakeButton(BS_PUSHBUTTON, "Wide caption");
    SetFocus(GetParent(button));  // No focus frame in the way.
    RunUntilIdle();
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    // The inset leaves out the frame and edges, whose pixels could match the text colour and widen
    // the box.
    const RECT normal = BoxOf(button, text, kInsideEdges);
    ASSERT_FALSE(IsRectEmpty(&normal));
    // Sets the pushed look without a mouse press, which would also bring in the focus frame.
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    RunUntilIdle();
    RECT pushed = BoxOf(button, text, kInsideEdges);
    // Undoes the expected shift of one pixel right and down, so the two boxes can be compared
    // directly.
    OffsetRect(&pushed, -1, -1);
    EXPECT_EQ(pushed, normal);
    // Centred: the ink's middle within a pixel of the button's.
    EXPECT_LE(std::abs((normal.left + normal.right) - 100), 2);
    // The sums are twice the middle: 30 stands for a centre at y = 15, and a difference of 2 for
    // one pixel.
    EXPECT_LE(std::abs((normal.top + normal.bottom) - 30), 2);
}

TEST_F(ButtonTest, TheDefaultButtonHasABlackFrameAndSetStyleMovesIt) {
    HWND plain = MakeButton();
    HWND byDefault = MakeControl(WC_BUTTON, "OK", kVisibleChild | BS_DEFPUSHBUTTON, {150, 20, 250, 50}, 8);
    EXPECT_EQ(Pixel(byDefault, 0, 0), RGB(0, 0, 0));
    // The middle of the bottom edge: the frame goes round the button and is not just a dark
    // corner.
    EXPECT_EQ(Pixel(byDefault, 50, 29), RGB(0, 0, 0));
    EXPECT_NE(Pixel(plain, 0, 0), RGB(0, 0, 0));
    // The dialog manager reads these codes to learn which buttons can wear the default frame and
    // which one does now.
    EXPECT_EQ(SendMessageA(byDefault, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessageA(plain, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);

    // The type alone is swapped between the two buttons, and the screen must follow after the
    // repaint.
    SendMessageA(plain, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    SendMessageA(byDefault, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    RunUntilIdle();
    EXPECT_EQ(Pixel(plain, 0, 0), RGB(0, 0, 0));
    EXPECT_NE(Pixel(byDefault, 0, 0), RGB(0, 0, 0));
    EXPECT_TRUE(GetWindowLongA(plain, GWL_STYLE) & WS_TABSTOP);  // Only the type changed.
}

TEST_F(ButtonTest, TheFocusedButtonShowsAFocusFrame) {
    HWND button = MakeButton(BS_PUSHBUTTON, "");
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // With no caption, (4, 10) shows the bare face, so a change of that pixel after SetFocus comes
    // from the focus frame.
    EXPECT_EQ(Pixel(button, 4, 10), face);
    SetFocus(button);
    RunUntilIdle();
    EXPECT_NE(Pixel(button, 4, 10), face);
    EXPECT_TRUE(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_FOCUS);
}

TEST_F(ButtonTest, ADisabledButtonIsGreyedAndDoesNotClick) {
    HWND button = MakeButton(BS_PUSHBUTTON, "Grey");
    EnableWindow(button, FALSE);
    RunUntilIdle();
    EXPECT_FALSE(Shows(button, GetSysColor(COLOR_BTNTEXT), kInsideEdges));
    EXPECT_TRUE(Shows(button, GetSysColor(COLOR_GRAYTEXT), kInsideEdges));
    // Neither the mouse nor a click request may get through to the parent while the button is
    // disabled.
    Click(button, {10, 10});
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(Clicks(button), 0);
}

TEST_F(ButtonTest, ClickRequestAndHeldState) {
    HWND button = MakeButton();
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_EQ(Clicks(button), 1);
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    // The held state shows in BST_PUSHED until it is taken back; the count of clicks is checked
    // before it, as BM_SETSTATE is about the look.
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED, static_cast<LRESULT>(BST_PUSHED));
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    EXPECT_EQ(SendMessageA(button, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_UNCHECKED));
    // MakeControl set this font, so the button has to answer with the same handle.
    EXPECT_EQ(SendMessageA(button, WM_GETFONT, 0, 0),
              static_cast<LRESULT>(HandleToDword(GetStockObject(DEFAULT_GUI_FONT))));
}

TEST_F(ButtonTest, OwnerDrawnButtonsAskTheirParentWithEachState) {
    HWND button = MakeButton(BS_OWNERDRAW);
    // MakeControl has already cleared the first paint from the log, so a fresh full drawing is
    // asked for.
    InvalidateRect(button, nullptr, FALSE);
    RunUntilIdle();
    MouseDown(button, {10, 10});
    MouseMove(button, {150, 10});
    MouseUp(button, {150, 10});
    std::vector<std::pair<UINT, UINT>> seen;  // Action and state.
    for (const DRAWITEMSTRUCT& d : Draws()) {
        EXPECT_EQ(d.CtlType, ODT_BUTTON);
        EXPECT_EQ(d.CtlID, 7u);
        EXPECT_EQ(d.hwndItem, button);
        EXPECT_EQ(d.rcItem, (RECT{0, 0, 100, 30}));
        seen.push_back({d.itemAction, d.itemState});
    }
    // The repaint comes without the focus. The press then brings the focus and after it the pushed
    // state; moving out takes the pushed state away. The release outside changes nothing and so
    // asks for no drawing.
    const std::vector<std::pair<UINT, UINT>> expected = {
        {ODA_DRAWENTIRE, 0}, {ODA_FOCUS, ODS_FOCUS}, {ODA_SELECT, ODS_FOCUS | ODS_SELECTED}, {ODA_SELECT, ODS_FOCUS}};
    EXPECT_EQ(seen, expected);
    // An owner-drawn button names neither the default nor the plain kind, since the frame is its
    // parent's to draw.
    EXPECT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
    EXPECT_EQ(Clicks(button), 0);
}

TEST_F(ButtonTest, ADisabledOwnerDrawnButtonSaysSo) {
    HWND button = MakeButton(BS_OWNERDRAW);
    EnableWindow(button, FALSE);
    RunUntilIdle();
    ASSERT_FALSE(Draws().empty());
    // Only the last request counts here; it must carry the disabled state and no other flag.
    EXPECT_EQ(Draws().back().itemState, ODS_DISABLED);
}

TEST_F(ButtonTest, SetTextRepaintsTheCaption) {
    HWND button = MakeButton(BS_PUSHBUTTON, "");
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    // Shows that the text colour is absent inside the edges to begin with, so finding it later is
    // due to the new caption.
    EXPECT_FALSE(Shows(button, text, kInsideEdges));
    SetWindowTextA(button, "Now");
    RunUntilIdle();
    EXPECT_TRUE(Shows(button, text, kInsideEdges));
}

}  // namespace
}  // namespace control_test
