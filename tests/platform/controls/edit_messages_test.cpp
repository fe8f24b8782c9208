// The edit's messages: text in and out, selection offsets, notifications to
// the parent, and the small state messages.
#include "tests/platform/controls/edit_fixture.h"

namespace edit_test {
namespace {

// The literal is split because a 'b' straight after \xA9 would be read as one more hex digit of
// that escape. Character starts are at 0, 1 and 3, and the text ends at 4.
const char* const kAccented =
    "a\xC3\xA9"
    "b";  // "aéb": 'é' covers bytes 1..2.

TEST_F(EditTest, WindowTextIsTheModelsTextAndTruncatesOnCharacters) {
    MakeEdit(ES_AUTOHSCROLL, "start");
    EXPECT_EQ(Text(), "start");  // From the creation's window name.
    ASSERT_TRUE(SetWindowTextA(m_edit, kAccented));
    EXPECT_EQ(Text(), kAccented);
    EXPECT_EQ(GetWindowTextLengthA(m_edit), 4);
    char buffer[3];  // Room for "a" and half of "é": only "a" comes back.
    // The size counts the terminator, so two text bytes would fit: 'a' and the lead byte 0xC3. The
    // lead byte is dropped too, as half a character is not valid UTF-8, and the result 1 leaves
    // out the terminator.
    EXPECT_EQ(GetWindowTextA(m_edit, buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "a");
    // A null text empties the edit; it does not leave the old text in place.
    SetWindowTextA(m_edit, nullptr);
    EXPECT_EQ(Text(), "");
}

TEST_F(EditTest, SetTextPutsTheCaretAtTheStartAndResetsUndoAndModify) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "abc");
    // End and the typed character take the caret to 4, so a selection of (0, 0) further down can
    // only come from setting the text.
    Key(VK_END);
    Type("x");
    ASSERT_TRUE(Send(EM_CANUNDO));
    ASSERT_TRUE(Send(EM_GETMODIFY));
    SetWindowTextA(m_edit, "fresh");
    EXPECT_EQ(Selection(), std::make_pair(DWORD{0}, DWORD{0}));
    EXPECT_FALSE(Send(EM_CANUNDO));
    EXPECT_FALSE(Send(EM_GETMODIFY));
    // The flag can also be set by message, without an edit to the text.
    Send(EM_SETMODIFY, TRUE);
    EXPECT_TRUE(Send(EM_GETMODIFY));
}

TEST_F(EditTest, SetSelSnapsByteOffsetsToCharacterStarts) {
    MakeEdit(ES_AUTOHSCROLL, kAccented);
    struct Case {
        INT_PTR start, end;
        DWORD expectStart, expectEnd;
    };
    // In the first row, 2 lies between the two bytes of "é" and goes back to 1, while 99 is cut to
    // the length, 4. An end of -1 stands for the end of the text.
    const Case cases[] = {
        {2, 99, 1, 4},  // Inside "é", past the end.
        {0, -1, 0, 4},  // Everything.
        {3, 0, 0, 3},   // Backwards: the lower offset starts the selection.
        {4, 4, 4, 4},
    };
    for (const Case& c : cases) {
        Send(EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
        EXPECT_EQ(Selection(), std::make_pair(c.expectStart, c.expectEnd)) << c.start << "," << c.end;
        // The return value packs the start in the low word and the end in the high word. That form
        // only holds offsets below 65536, which these cases keep to.
        EXPECT_EQ(Send(EM_GETSEL), MAKELRESULT(static_cast<WORD>(c.expectStart), static_cast<WORD>(c.expectEnd)));
    }
    Send(EM_SETSEL, 1, 3);
    Send(EM_SETSEL, static_cast<WPARAM>(-1), 0);  // Removes the selection, the caret stays at 3.
    EXPECT_EQ(Selection(), std::make_pair(DWORD{3}, DWORD{3}));
    // Where WPARAM has 64 bits this is a different value from the -1 above. Taken as an offset it
    // would be cut to 4 and, with the end 0, select 0..4, so the unchanged caret at 3 shows that
    // it was recognised.
    Send(EM_SETSEL, 0xFFFFFFFF, 0);  // -1 in 32 bits says the same.
    EXPECT_EQ(Selection(), std::make_pair(DWORD{3}, DWORD{3}));
}

TEST_F(EditTest, ReplaceSelHonoursTheLimitAndCanBeUndone) {
    MakeEdit(ES_AUTOHSCROLL, "one two");
    Send(EM_SETSEL, 4, 7);
    // "two" at 4..7 gives way to five bytes, so the caret lands at 4 + 5 = 9. Removing and
    // inserting count as one change, hence a single EN_CHANGE.
    Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("three"));
    EXPECT_EQ(Text(), "one three");
    EXPECT_EQ(Selection(), std::make_pair(DWORD{9}, DWORD{9}));
    EXPECT_EQ(Codes(), std::vector<WORD>{EN_CHANGE});
    EXPECT_TRUE(Send(EM_UNDO));
    EXPECT_EQ(Text(), "one two");
    Send(WM_UNDO);
    EXPECT_EQ(Text(), "one three");  // Undoing the undo.

    // The text is 9 bytes long, so a limit of 10 leaves one byte. "é" needs two and is refused
    // whole, while "!?" is cut to "!".
    Send(EM_LIMITTEXT, 10);
    Send(EM_SETSEL, 9, 9);
    Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("\xC3\xA9"));  // Two bytes, one left.
    EXPECT_EQ(Text(), "one three");
    Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("!?"));
    EXPECT_EQ(Text(), "one three!");
    // The undo of the undo had left a record that could be undone; an edit sent with FALSE drops
    // that one as well.
    EXPECT_FALSE(Send(EM_CANUNDO));  // Replaced without undo.
}

TEST_F(EditTest, ChangeNotificationsReachTheParentWithTheEditsIdAndHandle) {
    MakeFocusedEdit(ES_AUTOHSCROLL);
    Type("ab");
    ASSERT_EQ(m_notifications.size(), 2u);
    for (const Notification& n : m_notifications) {
        EXPECT_EQ(n.code, EN_CHANGE);
        EXPECT_EQ(n.id, kEditId);
        EXPECT_EQ(n.from, m_edit);
    }
    // The log is emptied so that the checks below see only what the selection, the caret key and
    // the new text cause.
    m_notifications.clear();
    Send(EM_SETSEL, 0, -1);
    Key(VK_LEFT);
    EXPECT_TRUE(Codes().empty());  // Moving the caret changes no text.
    SetWindowTextA(m_edit, "set");
    EXPECT_EQ(Codes(), std::vector<WORD>{EN_CHANGE});  // A single-line edit reports set text.
}

TEST_F(EditTest, MultiLineEditsDoNotReportSetText) {
    MakeEdit(ES_MULTILINE | ES_AUTOHSCROLL);
    // The same call on a single-line edit sends EN_CHANGE, so a parent can't count on hearing of
    // text set in a multi-line one.
    SetWindowTextA(m_edit, "set");
    EXPECT_TRUE(Codes().empty());
}

TEST_F(EditTest, FocusNotificationsFollowTheFocus) {
    MakeEdit(ES_AUTOHSCROLL);
    // A second child gives the focus somewhere to go, so that the edit sees both a gain and a
    // loss.
    HWND other = CreateChild(m_parent, {250, 10, 300, 30});
    SetFocus(m_edit);
    SetFocus(other);
    EXPECT_EQ(Codes(), (std::vector<WORD>{EN_SETFOCUS, EN_KILLFOCUS}));
}

TEST_F(EditTest, DialogCodeAsksForAllKeysOnlyForMultiLineWithReturn) {
    constexpr LRESULT kBase = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    MakeEdit(ES_AUTOHSCROLL);
    EXPECT_EQ(Send(WM_GETDLGCODE), kBase);
    MakeEdit(ES_MULTILINE | ES_AUTOHSCROLL);
    EXPECT_EQ(Send(WM_GETDLGCODE), kBase);
    MakeEdit(ES_MULTILINE | ES_WANTRETURN | ES_NOHIDESEL | ES_AUTOHSCROLL);
    EXPECT_EQ(Send(WM_GETDLGCODE), kBase | DLGC_WANTALLKEYS);
    // The lParam of WM_GETDLGCODE may point at the message being decided on, which lets the answer
    // depend on the key. With no message, as above, the answer is the general one.
    MSG key;
    key.hwnd = m_edit;
    key.message = WM_KEYDOWN;
    key.wParam = VK_RETURN;
    EXPECT_EQ(Send(WM_GETDLGCODE, key.wParam, reinterpret_cast<LPARAM>(&key)), kBase | DLGC_WANTALLKEYS);
    key.wParam = VK_TAB;  // Tab stays the dialog's, to move the focus on.
    EXPECT_EQ(Send(WM_GETDLGCODE, key.wParam, reinterpret_cast<LPARAM>(&key)), kBase);
}

TEST_F(EditTest, TabInADialogMovesTheFocusOutOfAMultiLineEdit) {
    // Both items are tab stops, and the first has ES_WANTRETURN, the style that makes an edit ask
    // for all keys. If it asked for Tab as well, the focus could not leave it by keyboard.
    static const DialogItemTemplate items[] = {
        {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL, 5, 5, 80, 12, 10,
         WC_EDIT, "text"},
        {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 25, 80, 12, 11, WC_EDIT, ""},
    };
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    dialog.cx = 100;
    dialog.cy = 50;
    dialog.items = items;
    dialog.itemCount = 2;
    const HWND hwnd = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &dialog, nullptr, nullptr, 0);
    ASSERT_TRUE(hwnd);
    SetFocus(GetDlgItem(hwnd, 10));
    MSG msg;
    msg.hwnd = GetDlgItem(hwnd, 10);
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_TAB;
    // IsDialogMessage asks the control for its dialog code before it acts on Tab. TRUE means that
    // it used the message up itself, here by moving the focus to item 11.
    EXPECT_TRUE(IsDialogMessageA(hwnd, &msg));
    EXPECT_EQ(GetFocus(), GetDlgItem(hwnd, 11));
    DestroyWindow(hwnd);
}

TEST_F(EditTest, MarginsAndFontAreKeptAndReported) {
    MakeEdit(ES_AUTOHSCROLL);
    Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(3, 9));
    // The 50 in the high word is ignored because EC_RIGHTMARGIN is not among the flags, so the 9
    // set before is still reported.
    Send(EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(2, 50));  // The right margin stays.
    EXPECT_EQ(Send(EM_GETMARGINS), MAKELRESULT(2, 9));
    EXPECT_EQ(Send(WM_GETFONT), 0);  // The system font.
    LOGFONTA logFont;
    logFont.lfHeight = -20;
    const HFONT font = CreateFontIndirectA(&logFont);
    Send(WM_SETFONT, HandleToDword(font), TRUE);
    EXPECT_EQ(Send(WM_GETFONT), static_cast<LRESULT>(HandleToDword(font)));
    // The edit goes first because it still has the font selected; the font may be deleted only
    // once nothing draws with it.
    DestroyWindow(m_edit);
    DeleteObject(font);
}

TEST_F(EditTest, ReadOnlyRefusesTypingButNotSelecting) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "fixed");
    Send(EM_SETREADONLY, TRUE);
    EXPECT_TRUE(GetWindowLongA(m_edit, GWL_STYLE) & ES_READONLY);
    Type("x");
    Key(VK_BACK);
    Key(VK_HOME, host::kShift);
    EXPECT_EQ(Text(), "fixed");
    // With everything selected, WM_CLEAR and WM_CUT would empty the text if they were let through.
    Send(EM_SETSEL, 0, -1);
    Send(WM_CLEAR);
    Send(WM_CUT);
    EXPECT_EQ(Text(), "fixed");
    Send(EM_SETREADONLY, FALSE);
    // The refused commands left the whole text selected, so the first character typed after the
    // style is lifted replaces all of it.
    Type("x");
    EXPECT_EQ(Text(), "x");
}

TEST_F(EditTest, LineCountFollowsLineBreaks) {
    // The closing line break starts a third, empty line, which counts. In the single-line edit
    // below, a break in the text starts no line.
    MakeEdit(ES_MULTILINE | ES_AUTOHSCROLL, "one\r\ntwo\r\n");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 3);
    MakeEdit(ES_AUTOHSCROLL, "one\r\ntwo");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 1);
}

}  // namespace
}  // namespace edit_test
