// The edit driven as a user drives it: typed text, keys, the clipboard, and
// the mouse through the headless host.
#include "tests/platform/controls/edit_fixture.h"

namespace edit_test {
namespace {

using Selected = std::pair<DWORD, DWORD>;

// Offsets are bytes, not characters. "h" is one byte and "é" two, so two steps right from the
// start of the line put the caret at 3, and "!" goes in before "llo".
TEST_F(EditTest, TypedTextIsInsertedAtTheCaretAsUtf8) {
    MakeFocusedEdit(ES_AUTOHSCROLL);
    Type("h\xC3\xA9llo \xE2\x82\xAC");  // "héllo €"
    EXPECT_EQ(Text(), "h\xC3\xA9llo \xE2\x82\xAC");
    Key(VK_HOME);
    Key(VK_RIGHT);
    Key(VK_RIGHT);  // Past "h" and the two bytes of "é".
    EXPECT_EQ(Selection(), Selected(3, 3));
    Type("!");
    EXPECT_EQ(Text(), "h\xC3\xA9!llo \xE2\x82\xAC");
}

// The typed text is 1 + 2 + 3 = 6 bytes. The first Backspace takes three bytes and the second two;
// a backspace that worked by bytes would leave a broken sequence behind.
TEST_F(EditTest, BackspaceAndDeleteRemoveWholeCharacters) {
    MakeFocusedEdit(ES_AUTOHSCROLL);
    Type("a\xC3\xA9\xE2\x82\xAC");  // "aé€"
    Key(VK_BACK);
    EXPECT_EQ(Text(), "a\xC3\xA9");
    Key(VK_BACK);
    EXPECT_EQ(Text(), "a");
    Type("bc");
    Key(VK_HOME);
    Key(VK_DELETE);
    EXPECT_EQ(Text(), "bc");
}

// The text is 13 bytes with words starting at 0, 4 and 8, which is where the Ctrl movements below
// land. EM_GETSEL gives the lower offset first, so these pairs don't tell which end is the caret.
TEST_F(EditTest, ShiftWithMovementKeysExtendsTheSelection) {
    MakeFocusedEdit(ES_AUTOHSCROLL);
    Type("one two three");
    Key(VK_HOME, host::kShift);
    EXPECT_EQ(Selection(), Selected(0, 13));
    // End drops the selection and puts the caret at 13, which becomes the anchor for the two word
    // steps that follow.
    Key(VK_END);
    Key(VK_LEFT, host::kControl | host::kShift);
    EXPECT_EQ(Selection(), Selected(8, 13));
    Key(VK_LEFT, host::kControl | host::kShift);
    EXPECT_EQ(Selection(), Selected(4, 13));
    Key(VK_LEFT);  // Collapses to the start.
    EXPECT_EQ(Selection(), Selected(4, 4));
    Key(VK_RIGHT, host::kControl);
    EXPECT_EQ(Selection(), Selected(8, 8));
    Type("X");
    EXPECT_EQ(Text(), "one two Xthree");
}

TEST_F(EditTest, CtrlAThenTypingReplacesEverything) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "old text");
    Key('A', host::kControl);
    EXPECT_EQ(Selection(), Selected(0, 8));
    Type("new");
    EXPECT_EQ(Text(), "new");  // Ctrl+A's own character (1) typed nothing.
}

TEST_F(EditTest, CopyCutAndPasteGoThroughTheHostClipboard) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "copy me");
    Key('A', host::kControl);
    Key('C', host::kControl);
    EXPECT_EQ(Host().ClipboardText(), "copy me");
    // Moving to the end drops the selection, so the paste appends. With "copy me" still selected,
    // the paste would replace it with itself and the text would not double.
    Key(VK_END);
    Key('V', host::kControl);
    EXPECT_EQ(Text(), "copy mecopy me");
    // The paste left the caret at the end, so Shift+Home selects all 14 bytes for the cut.
    Key(VK_HOME, host::kShift);
    Key('X', host::kControl);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Host().ClipboardText(), "copy mecopy me");
    Host().SetClipboardText("first\r\nsecond");
    Key(VK_INSERT, host::kShift);
    EXPECT_EQ(Text(), "first");  // A single-line edit takes the first line.
}

// A cut the clipboard refuses would lose the text: it stays, selected, in
// the edit, and the clipboard keeps what it held.
TEST_F(EditTest, CutLeavesTheTextWhenTheClipboardRefusesIt) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "keep me");
    Host().SetClipboardText("held");
    Host().RefuseClipboardWrites(true);
    // The text is selected once, before the loop. The second pass relies on the first refused cut
    // having kept the selection, or WM_CUT would have nothing to cut.
    Key('A', host::kControl);
    for (const bool byMenuMessage : {false, true}) {
        if (byMenuMessage)
            Send(WM_CUT);
        else
            Key('X', host::kControl);
        EXPECT_EQ(Text(), "keep me") << byMenuMessage;
        EXPECT_EQ(Selection(), Selected(0, 7)) << byMenuMessage;
    }
    EXPECT_EQ(Host().ClipboardText(), "held");
    Host().RefuseClipboardWrites(false);
    // The same selection is cut again once writes are allowed, which shows that the refusal, not
    // the selection or the key, held the text back before.
    Key('X', host::kControl);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Host().ClipboardText(), "keep me");
}

TEST_F(EditTest, CtrlZUndoesTypingAsOneStepAndAgainRedoes) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "base ");
    Key(VK_END);
    // Four characters arrive one after another, yet one Ctrl+Z takes them all back and leaves the
    // text the edit was created with. The next Ctrl+Z undoes that undo.
    Type("word");
    Key('Z', host::kControl);
    EXPECT_EQ(Text(), "base ");
    Key('Z', host::kControl);
    EXPECT_EQ(Text(), "base word");
}

TEST_F(EditTest, EnterBreaksTheLineOnlyInAMultiLineEdit) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "ab");
    Key(VK_END);
    Key(VK_RETURN);
    EXPECT_EQ(Text(), "ab");
    // This makes a second edit. The fixture's helpers read m_edit, so from here on they see the
    // new one, while the first remains a child of the parent until that is destroyed.
    MakeFocusedEdit(ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL, "ab", {10, 10, 210, 80});
    Key(VK_END);
    Key(VK_RETURN);
    Type("cd");
    EXPECT_EQ(Text(), "ab\r\ncd");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 2);
    // The break takes bytes 2 and 3, "cd" is 4 to 6, and the caret stands at 6. Up goes to 2, the
    // end of "ab"; Shift+Down returns to 6 with the anchor left at 2, so Backspace erases the
    // break together with "cd".
    Key(VK_UP);
    EXPECT_EQ(Selection(), Selected(2, 2));  // The same x on the line above.
    Key(VK_DOWN, host::kShift);
    EXPECT_EQ(Selection(), Selected(2, 6));
    Key(VK_BACK);
    EXPECT_EQ(Text(), "ab");
}

TEST_F(EditTest, TabAndEscapeTypeNothing) {
    MakeFocusedEdit(ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL, "ab", {10, 10, 210, 80});
    // WM_CHAR is sent straight to the edit, so this tests how it treats the characters themselves,
    // without any key press before them.
    Send(WM_CHAR, '\t');
    Send(WM_CHAR, 0x1B);
    EXPECT_EQ(Text(), "ab");
    EXPECT_TRUE(Codes().empty());
}

TEST_F(EditTest, PressPlacesTheCaretAtTheNearestBoundaryAndTakesTheFocus) {
    MakeEdit(ES_AUTOHSCROLL, "abcdef");
    const POINT third = PointAtOffset(3);
    // The edit must start without the focus, or the check after the click would prove nothing.
    ASSERT_NE(GetFocus(), m_edit);
    Host().Click(third);
    RunUntilIdle();
    EXPECT_EQ(GetFocus(), m_edit);
    EXPECT_EQ(Selection(), Selected(3, 3));
    EXPECT_FALSE(GetCapture());                                                   // Released with the button.
    Host().AdvanceTime(GetDoubleClickTime() + 1);                                 // Each click a single one.
    Host().Click({third.x + 2, third.y}, host::MouseButton::Left, host::kShift);  // Nearer 3 than 4.
    RunUntilIdle();
    EXPECT_EQ(Selection(), Selected(3, 3));
    Host().AdvanceTime(GetDoubleClickTime() + 1);
    // PointAtOffset moves the selection to measure and then puts it back, so the anchor is at 3
    // again when the Shift click comes, and the click extends from there to 5.
    Host().Click(PointAtOffset(5), host::MouseButton::Left, host::kShift);
    RunUntilIdle();
    EXPECT_EQ(Selection(), Selected(3, 5));
}

TEST_F(EditTest, DraggingSelectsAndScrollsPastTheEdge) {
    MakeEdit(ES_AUTOHSCROLL, "a long line of text that runs well past the right edge", {10, 10, 110, 30});
    const POINT start = PointAtOffset(2);
    Host().MouseDown(host::MouseButton::Left, start);
    RunUntilIdle();
    // The capture brings the edit the mouse moves made outside its window, which the rest of the
    // drag depends on.
    EXPECT_EQ(GetCapture(), m_edit);
    Host().MouseMove(PointAtOffset(6));
    RunUntilIdle();
    EXPECT_EQ(Selection(), Selected(2, 6));
    Host().MouseMove({start.x + 400, start.y});  // Far past the right edge.
    RunUntilIdle();
    const controls::EditTestApi api(m_edit);
    // The edit is 100 pixels wide, less than its text needs. A first visible x above 0 shows that
    // the view followed the caret.
    EXPECT_GT(api.FirstVisibleX(), 0);
    EXPECT_GT(Selection().second, 6u);
    Host().MouseUp(host::MouseButton::Left, {start.x + 400, start.y});
    RunUntilIdle();
    EXPECT_FALSE(GetCapture());
    const auto selected = Selection();
    Host().MouseMove(start);  // No drag after the release.
    RunUntilIdle();
    EXPECT_EQ(Selection(), selected);
}

TEST_F(EditTest, HoldingADragPastTheEdgeKeepsScrolling) {
    MakeEdit(ES_AUTOHSCROLL, "a long line of text that runs well past the right edge", {10, 10, 110, 30});
    const POINT start = PointAtOffset(2);
    Host().MouseDown(host::MouseButton::Left, start);
    RunUntilIdle();
    RECT window;
    GetWindowRect(m_edit, &window);
    const POINT beyond{window.right + 3, start.y};  // Just past the right edge.
    Host().MouseMove(beyond);
    RunUntilIdle();
    const controls::EditTestApi api(m_edit);
    const DWORD reached = Selection().second;
    const int scrolled = api.FirstVisibleX();
    // No mouse message is sent in this half second, so further selecting and scrolling must come
    // from the passing of time alone. The values read before it are the baseline.
    Host().AdvanceTime(500);  // The pointer stays where it is.
    RunUntilIdle();
    EXPECT_GT(Selection().second, reached);
    EXPECT_GT(api.FirstVisibleX(), scrolled);
    Host().MouseUp(host::MouseButton::Left, beyond);
    RunUntilIdle();
    const auto released = Selection();
    Host().AdvanceTime(500);
    RunUntilIdle();
    EXPECT_EQ(Selection(), released);  // The scrolling ended with the drag.
}

TEST_F(EditTest, DoubleClickSelectsTheWordUnderThePointer) {
    MakeEdit(ES_AUTOHSCROLL, "C:\\Program Files\\App");
    // Offset 6 is inside "Program", which covers bytes 3 to 10. The selection stops before the
    // space after the word and leaves out the backslash before it.
    Host().DoubleClick(PointAtOffset(6));
    RunUntilIdle();
    EXPECT_EQ(Selection(), Selected(3, 10));  // "Program"
    EXPECT_EQ(GetFocus(), m_edit);
}

}  // namespace
}  // namespace edit_test

namespace edit_test {

TEST_F(EditTest, ThePointerIsAnIBeamOverTheEditAndAnArrowBesideIt) {
    HWND edit = MakeEdit(ES_AUTOHSCROLL, "text");
    Host().MouseMove(ScreenPoint(edit, {20, 5}));
    RunUntilIdle();
    EXPECT_EQ(Host().CurrentCursor(), host::Cursor::IBeam);
    // The parent's top edge is at y 100 on the screen, so this point is five pixels below it and
    // above the client area that holds the edit.
    Host().MouseMove({300, 105});  // The parent's caption.
    RunUntilIdle();
    EXPECT_EQ(Host().CurrentCursor(), host::Cursor::Arrow);
}

}  // namespace edit_test
