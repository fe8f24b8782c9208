// What the edit shows, by pixels: text and background colours, margins,
// the font, the selection, the blinking caret and horizontal scrolling.
#include "tests/platform/controls/edit_fixture.h"

namespace edit_test {
namespace {

// Adds the window background colour to the edit fixture. The tests below find text, caret and
// selection by looking for pixels that differ from it or that match another system colour.
class EditPaintTest : public EditTest {
protected:
    const std::uint32_t kWindow = ScreenColour(COLOR_WINDOW);
};

TEST_F(EditPaintTest, TextIsDrawnInTheWindowTextColourOnTheWindowColour) {
    MakeEdit(ES_AUTOHSCROLL, "Hello");
    // The ink is measured against the background, so this must be the colour the edit is really
    // filled with; for a disabled or read-only edit that would be a different one.
    const Ink ink = InkOf(kWindow);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.top, controls::EditView::kTopInset);  // Lines start at the top, one pixel down.
    EXPECT_GT(CountOf(ScreenColour(COLOR_WINDOWTEXT)), 0);
    EXPECT_EQ(ScreenPixel(m_edit, {150, 10}), kWindow);  // Past the text.
}

TEST_F(EditPaintTest, MarginsMoveTheTextByTheirPixels) {
    MakeEdit(ES_AUTOHSCROLL, "W");
    // Measured before the margin changes, with the same letter, so that the space inside the glyph
    // cancels out and the difference is exactly the margin.
    const int left = InkOf(kWindow).left;
    Send(EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(20, 0));
    // The messages only change the edit's state; the pending paint has to run before the pixels
    // can be compared.
    RunUntilIdle();
    EXPECT_EQ(InkOf(kWindow).left, left + 20);

    // The right margin clips long text before the edge.
    MakeEdit(ES_AUTOHSCROLL, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    Send(EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, 30));
    RunUntilIdle();
    RECT client;
    GetClientRect(m_edit, &client);
    EXPECT_LT(InkOf(kWindow).right, client.right - 30);
    // The lower bound shows that the text really reaches the margin. Without it, a line that was
    // too short or not drawn would pass the check above.
    EXPECT_GE(InkOf(kWindow).right, client.right - 40);
}

TEST_F(EditPaintTest, SetFontChangesTheHeightOfTheGlyphs) {
    // The edit is 50 pixels high, so that a glyph of the 36-pixel font is not cut off at the
    // bottom.
    MakeEdit(ES_AUTOHSCROLL, "H", {10, 10, 210, 60});
    const Ink small = InkOf(kWindow);
    LOGFONTA logFont;
    logFont.lfHeight = -36;
    const HFONT font = CreateFontIndirectA(&logFont);
    Send(WM_SETFONT, HandleToDword(font), TRUE);
    RunUntilIdle();
    const Ink large = InkOf(kWindow);
    EXPECT_GT(large.bottom - large.top, 2 * (small.bottom - small.top));
    DestroyWindow(m_edit);
    DeleteObject(font);
}

TEST_F(EditPaintTest, SelectionShowsInHighlightColoursWhileFocusedOrWithNoHideSel) {
    const std::uint32_t highlight = ScreenColour(COLOR_HIGHLIGHT);
    MakeFocusedEdit(ES_AUTOHSCROLL, "selected");
    Key('A', host::kControl);
    EXPECT_GT(CountOf(highlight), 0);
    EXPECT_GT(CountOf(ScreenColour(COLOR_HIGHLIGHTTEXT)), 0);
    // Losing the focus must take the highlight off the screen; the same steps with ES_NOHIDESEL
    // keep it there.
    SetFocus(m_parent);
    RunUntilIdle();
    EXPECT_EQ(CountOf(highlight), 0);

    MakeFocusedEdit(ES_AUTOHSCROLL | ES_NOHIDESEL, "selected");
    Key('A', host::kControl);
    SetFocus(m_parent);
    RunUntilIdle();
    EXPECT_GT(CountOf(highlight), 0);
}

TEST_F(EditPaintTest, DisabledAndReadOnlyEditsUseTheFaceColour) {
    const std::uint32_t face = ScreenColour(COLOR_BTNFACE);
    MakeEdit(ES_AUTOHSCROLL, "text");
    EnableWindow(m_edit, FALSE);
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(m_edit, {150, 10}), face);
    EXPECT_GT(CountOf(ScreenColour(COLOR_GRAYTEXT)), 0);
    // Enabled again first, so that the face colour below can come only from the read-only style.
    EnableWindow(m_edit, TRUE);
    Send(EM_SETREADONLY, TRUE);
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(m_edit, {150, 10}), face);
}

TEST_F(EditPaintTest, TheCaretBlinksOnTheVirtualClock) {
    MakeFocusedEdit(ES_AUTOHSCROLL);
    const controls::EditTestApi api(m_edit);
    POINT caret = api.CaretPoint();
    // Samples the middle of the line, well inside the caret's height. The edit is empty, so no
    // glyph can colour that pixel.
    caret.y += api.LineHeight() / 2;
    EXPECT_NE(ScreenPixel(m_edit, caret), kWindow);  // Shown at once.
    // Time moves only when the test moves it, so one blink time turns the caret off and the next
    // turns it on again, however slowly the test runs.
    Host().AdvanceTime(GetCaretBlinkTime());
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(m_edit, caret), kWindow);
    Host().AdvanceTime(GetCaretBlinkTime());
    RunUntilIdle();
    EXPECT_NE(ScreenPixel(m_edit, caret), kWindow);
    // Done while the caret is showing, so that its going away is due to the focus and not to a
    // blink.
    SetFocus(m_parent);  // No caret without the focus.
    RunUntilIdle();
    EXPECT_EQ(ScreenPixel(m_edit, caret), kWindow);
}

TEST_F(EditPaintTest, AutoHScrollKeepsTheCaretInViewWhileTyping) {
    // Only 80 pixels wide, too narrow for the 26 letters, so typing them has to scroll.
    MakeFocusedEdit(ES_AUTOHSCROLL, "", {10, 10, 90, 30});
    const controls::EditTestApi api(m_edit);
    Type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(Text(), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_GT(api.FirstVisibleX(), 0);
    RECT client;
    GetClientRect(m_edit, &client);
    POINT caret = api.CaretPoint();
    EXPECT_GE(caret.x, 0);
    EXPECT_LT(caret.x, client.right);
    caret.y += api.LineHeight() / 2;
    EXPECT_NE(ScreenPixel(m_edit, caret), kWindow);  // The caret is on screen there.
    Key(VK_HOME);
    EXPECT_EQ(api.FirstVisibleX(), 0);
    Send(EM_SETSEL, 26, 26);
    EXPECT_EQ(api.FirstVisibleX(), 0);  // Selecting alone does not scroll...
    Send(EM_SCROLLCARET);
    EXPECT_GT(api.FirstVisibleX(), 0);  // ...scrolling the caret into view does.
}

TEST_F(EditPaintTest, WithoutAutoHScrollASingleLineStopsAtTheRightEdge) {
    MakeFocusedEdit(0, "", {10, 10, 90, 30});
    Type("abcdefghijklmnopqrstuvwxyz");
    const std::string text = Text();
    // The text must have stopped short of 26 letters, but having more than 3 shows that typing
    // worked at all. What was kept is the start of the alphabet: characters that no longer fit are
    // refused, and none before them is lost.
    EXPECT_LT(text.size(), 26u);
    EXPECT_GT(text.size(), 3u);
    EXPECT_EQ(text, std::string("abcdefghijklmnopqrstuvwxyz").substr(0, text.size()));
    EXPECT_EQ(controls::EditTestApi(m_edit).FirstVisibleX(), 0);
}

// The in-place edit's shape: multi-line with ES_WANTRETURN, one line tall.
TEST_F(EditPaintTest, AOneLineMultiLineEditScrollsToTheCaretsLine) {
    // The edit is 20 pixels high and shows one line, so after Return the new line is visible only
    // if the view scrolls down by one.
    MakeFocusedEdit(ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL, "first", {10, 10, 210, 30});
    const controls::EditTestApi api(m_edit);
    Key(VK_END);
    Key(VK_RETURN);
    Type("x");
    EXPECT_EQ(api.FirstVisibleLine(), 1u);
    // The caret's line must be the top one, not partly scrolled in, so its y is the same inset
    // that a first line has.
    EXPECT_EQ(api.CaretPoint().y, controls::EditView::kTopInset);
    Key(VK_UP);
    EXPECT_EQ(api.FirstVisibleLine(), 0u);
}

TEST_F(EditPaintTest, MultiLineWithoutAutoHScrollWrapsAtSpaces) {
    MakeEdit(ES_MULTILINE, "one two three four five six", {10, 10, 90, 110});
    // The text holds no line break, so the lines counted here come from wrapping alone.
    EXPECT_GE(Send(EM_GETLINECOUNT), 3);
    const Ink ink = InkOf(kWindow);
    // Ink higher than two lines means that a third one was drawn, not merely counted.
    EXPECT_GT(ink.bottom - ink.top, 2 * controls::EditTestApi(m_edit).LineHeight());
}

}  // namespace
}  // namespace edit_test
