// The list box's messages through SendMessageA: rows, item data, the one
// selected row in single and extended selection, several selected rows,
// searching, geometry and the top row.
#include <vector>

#include "tests/platform/controls/listbox_fixture.h"

namespace listbox_test {
namespace {

LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }
// The cast turns -1 into a WPARAM with every bit set. The messages below take that as the end of
// the list, every row, no selection or a search from the top, depending on the message.
WPARAM Row(int row) { return static_cast<WPARAM>(row); }

TEST_F(ListBoxTest, RowsAreAddedInsertedAndDeletedInPlace) {
    MakeList(0);
    EXPECT_EQ(Send(LB_ADDSTRING, 0, Text("b")), 0);
    EXPECT_EQ(Send(LB_ADDSTRING, 0, Text("a")), 1);  // Unsorted: appended.
    EXPECT_EQ(Send(LB_INSERTSTRING, 1, Text("c")), 1);
    EXPECT_EQ(Send(LB_INSERTSTRING, Row(-1), Text("d")), 3);
    // With four rows present, 4 would still be a place to append at, but 9 lies past the end, so
    // nothing is inserted and the count stays 4.
    EXPECT_EQ(Send(LB_INSERTSTRING, 9, Text("x")), LB_ERR);
    EXPECT_EQ(Send(LB_GETCOUNT), 4);
    EXPECT_EQ(TextOf(0) + TextOf(1) + TextOf(2) + TextOf(3), "bcad");
    EXPECT_EQ(Send(LB_GETTEXTLEN, 2), 1);
    EXPECT_EQ(Send(LB_GETTEXTLEN, 4), LB_ERR);
    // Removing "c" from b, c, a, d leaves three rows and moves "a" up from index 2 to index 1.
    EXPECT_EQ(Send(LB_DELETESTRING, 1), 3);  // Answers the rows left.
    EXPECT_EQ(TextOf(1), "a");
    EXPECT_EQ(Send(LB_RESETCONTENT), LB_OKAY);
    EXPECT_EQ(Send(LB_GETCOUNT), 0);
}

TEST_F(ListBoxTest, BadIndexesChangeNothing) {
    MakeList(LBS_EXTENDEDSEL, 3);
    Send(LB_SETITEMDATA, 1, 0x45424558);
    Send(LB_SETCURSEL, 2);
    // 3 equals the row count, so it is the first index past the end. -1 has no special meaning for
    // these four messages and is refused like the others.
    for (int bad : {-1, 3, 100}) {
        EXPECT_EQ(Send(LB_DELETESTRING, Row(bad)), LB_ERR) << bad;
        EXPECT_EQ(Send(LB_GETITEMDATA, Row(bad)), LB_ERR) << bad;
        // The destination is a string literal, so the index has to be refused before any text is
        // copied.
        EXPECT_EQ(Send(LB_GETTEXT, Row(bad), Text("")), LB_ERR) << bad;
        EXPECT_EQ(Send(LB_SETTOPINDEX, Row(bad)), LB_ERR) << bad;
    }
    // -1 is not tried on these two messages, because there it is a valid request: data for every
    // row, or clearing the selection.
    EXPECT_EQ(Send(LB_SETITEMDATA, 3, 7), LB_ERR);
    EXPECT_EQ(Send(LB_SETCURSEL, 3), LB_ERR);
    EXPECT_EQ(Send(LB_GETCOUNT), 3);
    EXPECT_EQ(Send(LB_GETITEMDATA, 1), 0x45424558);
    EXPECT_EQ(Send(LB_GETCURSEL), 2);
}

TEST_F(ListBoxTest, ItemDataTravelsWithItsRow) {
    MakeList(0, 3);
    Send(LB_SETITEMDATA, 0, 10);
    Send(LB_SETITEMDATA, 2, 0xFFFFFFFF);
    Send(LB_INSERTSTRING, 0, Text("new"));
    // A row inserted without data reads 0, and the insertion at 0 shifts the values set before: 10
    // moves from row 0 to 1, and 0xFFFFFFFF from row 2 to 3.
    EXPECT_EQ(Send(LB_GETITEMDATA, 0), 0);
    EXPECT_EQ(Send(LB_GETITEMDATA, 1), 10);
    EXPECT_EQ(Send(LB_GETITEMDATA, 3), 0xFFFFFFFF);  // A full 32-bit value, not LB_ERR.
    // This removes the row holding 10. The next one, "row 1", never had data set, so index 1 now
    // reads 0.
    Send(LB_DELETESTRING, 1);
    EXPECT_EQ(Send(LB_GETITEMDATA, 1), 0);
    EXPECT_EQ(TextOf(1), "row 1");
}

// Programs keep pointers in their rows: a value above 32 bits reads back
// whole, from a text row, from every row at once (-1) and from a row that is
// nothing but its data, and the owner's drawing and measuring records carry
// it whole.
TEST_F(ListBoxTest, ItemDataHoldsAWholePointer) {
    // The value needs 45 bits. Cut to 32 bits anywhere on its way it would read back as
    // 0x56789ABC.
    constexpr LPARAM kPointer = 0x123456789ABC;
    MakeList(0, 3);
    Send(LB_SETITEMDATA, 1, kPointer);
    Send(LB_INSERTSTRING, 0, Text("new"));
    EXPECT_EQ(Send(LB_GETITEMDATA, 2), kPointer);
    // Rows 0 and 3 still hold 0 here and the new value differs from row 2's, so the reads below
    // can only succeed if this call reached them.
    Send(LB_SETITEMDATA, Row(-1), kPointer + 1);
    EXPECT_EQ(Send(LB_GETITEMDATA, 0), kPointer + 1);
    EXPECT_EQ(Send(LB_GETITEMDATA, 3), kPointer + 1);

    DWORD_PTR measured = 0;
    // The measuring record is read during the message because the log copies only drawing and drag
    // records, and lParam points at the sender's memory.
    m_onMessage = [&](const ParentMessage& message) {
        if (message.message == WM_MEASUREITEM)
            measured = reinterpret_cast<MEASUREITEMSTRUCT*>(message.lParam)->itemData;
    };
    // No strings, so a row is its data; it is measured by its first row.
    DestroyWindow(m_list);
    m_list = CreateWindowExA(0, WC_LISTBOX, "", WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, 10, 10, 150, 100, m_parent,
                             HMENU::FromValue(kListId), HINSTANCE(), nullptr);
    EXPECT_EQ(Send(LB_ADDSTRING, 0, kPointer), 0);
    EXPECT_EQ(Send(LB_GETITEMDATA, 0), kPointer);
    InvalidateRect(m_list, nullptr, TRUE);
    Idle();
    const std::vector<DRAWITEMSTRUCT> draws = Draws();
    // Calling back() on an empty vector is undefined, so the test has to stop here if no row was
    // drawn.
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().itemData, static_cast<DWORD_PTR>(kPointer));
    EXPECT_EQ(measured, static_cast<DWORD_PTR>(kPointer));
}

TEST_F(ListBoxTest, SingleSelectionHasOneSelectedRow) {
    MakeList(0, 5);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(Send(LB_SETCURSEL, 3), 3);
    EXPECT_EQ(Send(LB_SETCURSEL, 1), 1);
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});
    EXPECT_EQ(Send(LB_GETCURSEL), 1);
    EXPECT_EQ(Send(LB_SETSEL, TRUE, 2), LB_ERR);  // Multiple-row calls do not apply.
    EXPECT_EQ(Send(LB_GETSELCOUNT), LB_ERR);
    // LB_ERR is the answer to -1 even though the call works: it clears the selection, as the next
    // two checks show.
    EXPECT_EQ(Send(LB_SETCURSEL, Row(-1)), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
    EXPECT_TRUE(SelectedRows().empty());
    Send(LB_SETCURSEL, 4);
    Send(LB_DELETESTRING, 4);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);  // The selected row went with its selection.
}

TEST_F(ListBoxTest, ExtendedSetCurSelSelectsOneRowAndMovesCaretAndAnchor) {
    MakeList(LBS_EXTENDEDSEL, 6);
    // Both ends count, so 0 to 4 selects five rows.
    Send(LB_SELITEMRANGEEX, 0, 4);
    EXPECT_EQ(Send(LB_GETSELCOUNT), 5);
    EXPECT_EQ(Send(LB_SETCURSEL, 2), 2);
    EXPECT_EQ(SelectedRows(), std::vector<int>{2});
    EXPECT_EQ(Send(LB_GETCARETINDEX), 2);
    EXPECT_EQ(Send(LB_GETANCHORINDEX), 2);
    EXPECT_EQ(Send(LB_GETCURSEL), 2);
    Send(LB_SETCURSEL, Row(-1));
    EXPECT_EQ(Send(LB_GETSELCOUNT), 0);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
}

TEST_F(ListBoxTest, ExtendedGetCurSelPrefersTheCaretThenTheLowestSelectedRow) {
    MakeList(LBS_EXTENDEDSEL, 6);
    Send(LB_SETSEL, TRUE, 4);
    Send(LB_SETSEL, TRUE, 1);
    Send(LB_SETCARETINDEX, 4);
    EXPECT_EQ(Send(LB_GETCURSEL), 4);
    // Rows 1 and 4 are selected. Row 3 is not, so the caret no longer decides and the lowest
    // selected row answers, although 4 was selected first.
    Send(LB_SETCARETINDEX, 3);
    EXPECT_EQ(Send(LB_GETCURSEL), 1);
    Send(LB_SETSEL, FALSE, Row(-1));
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
}

TEST_F(ListBoxTest, SeveralSelectedRows) {
    MakeList(LBS_EXTENDEDSEL, 8);
    // This message packs its range into one LPARAM, first row in the low word and last in the high
    // word, while LB_SELITEMRANGEEX takes the ends as separate parameters.
    Send(LB_SELITEMRANGE, TRUE, MAKELPARAM(1, 3));
    Send(LB_SELITEMRANGEEX, 6, 5);  // Backwards: deselects 5..6, which were not selected.
    Send(LB_SELITEMRANGEEX, 6, 7);
    // Equal ends count as forwards: row 7 stays selected, where a backwards range would have
    // dropped it.
    Send(LB_SELITEMRANGEEX, 7, 7);
    Send(LB_SELITEMRANGEEX, 3, 2);  // Deselects 2..3.
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 6, 7}));
    int rows[8] = {};
    // The WPARAM caps how many indexes are written. Three rows are selected, but only the lowest
    // two are copied, and the answer is the number copied.
    EXPECT_EQ(Send(LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(rows)), 2);
    EXPECT_EQ(rows[0], 1);
    EXPECT_EQ(rows[1], 6);
    EXPECT_EQ(Send(LB_GETSEL, 6), 1);
    EXPECT_EQ(Send(LB_GETSEL, 5), 0);
    EXPECT_EQ(Send(LB_GETSEL, 8), LB_ERR);
    Send(LB_SETSEL, TRUE, Row(-1));
    EXPECT_EQ(Send(LB_GETSELCOUNT), 8);
    EXPECT_EQ(Send(LB_SETANCHORINDEX, 5), LB_OKAY);
    EXPECT_EQ(Send(LB_GETANCHORINDEX), 5);
    EXPECT_EQ(Send(LB_SETCARETINDEX, 8), LB_ERR);
}

TEST_F(ListBoxTest, FindAndSelectByText) {
    MakeList(0);
    for (const char* text : {"Apple", "banana", "apricot", "Band"}) Send(LB_ADDSTRING, 0, Text(text));
    // The search begins after the given row, so -1 makes row 0 the first one tried.
    EXPECT_EQ(Send(LB_FINDSTRING, Row(-1), Text("AP")), 0);
    EXPECT_EQ(Send(LB_FINDSTRING, 0, Text("ap")), 2);
    EXPECT_EQ(Send(LB_FINDSTRING, 2, Text("ap")), 0);  // Wraps round.
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, Row(-1), Text("band")), 3);
    // "ban" starts both "banana" and "Band", but an exact search needs the whole text to match.
    EXPECT_EQ(Send(LB_FINDSTRINGEXACT, Row(-1), Text("ban")), LB_ERR);
    EXPECT_EQ(Send(LB_SELECTSTRING, 0, Text("b")), 1);
    EXPECT_EQ(Send(LB_GETCURSEL), 1);
    // A failed search leaves the earlier selection in place.
    EXPECT_EQ(Send(LB_SELECTSTRING, Row(-1), Text("cherry")), LB_ERR);
    EXPECT_EQ(Send(LB_GETCURSEL), 1);
}

TEST_F(ListBoxTest, SortedListsInsertAddedRowsInOrder) {
    MakeList(LBS_SORT);
    for (const char* text : {"delta", "Alpha", "charlie", "bravo"}) Send(LB_ADDSTRING, 0, Text(text));
    Send(LB_INSERTSTRING, 0, Text("zulu"));  // An insertion stays where it is put.
    EXPECT_EQ(TextOf(0) + "," + TextOf(1) + "," + TextOf(2) + "," + TextOf(3) + "," + TextOf(4),
              "zulu,Alpha,bravo,charlie,delta");
}

TEST_F(ListBoxTest, ItemRectsAreInClientCoordinatesFromTheTopRow) {
    MakeList(LBS_NOINTEGRALHEIGHT, 20, 100);
    const int height = static_cast<int>(Send(LB_GETITEMHEIGHT));
    ASSERT_GT(height, 0);
    Send(LB_SETTOPINDEX, 3);
    RECT rect;
    EXPECT_EQ(Send(LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&rect)), LB_OKAY);
    EXPECT_EQ(rect, (RECT{0, 0, 150, height}));
    Send(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect));
    // Row 1 is two rows above top row 3, so its offset is (1 - 3) * height and the rectangle lies
    // above the client area.
    EXPECT_EQ(rect, (RECT{0, -2 * height, 150, -height}));
    Send(LB_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&rect));
    EXPECT_EQ(rect.top, 2 * height);
    EXPECT_EQ(Send(LB_GETITEMRECT, 20, reinterpret_cast<LPARAM>(&rect)), LB_ERR);
    // The point is just inside the second visible row, which is 3 + 1 = 4. The zero high word says
    // that it hit a row.
    EXPECT_EQ(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(5, static_cast<WORD>(height + 1))), MAKELRESULT(4, 0));
}

TEST_F(ListBoxTest, ItemFromPointFlagsPointsBelowTheLastRow) {
    MakeList(LBS_NOINTEGRALHEIGHT, 2, 100);
    const int height = static_cast<int>(Send(LB_GETITEMHEIGHT));
    EXPECT_EQ(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 1)), MAKELRESULT(0, 0));
    // The nearest row, 1, is still answered, and the high word is 1 because the point is not on
    // it.
    EXPECT_EQ(Send(LB_ITEMFROMPOINT, 0, MAKELPARAM(5, static_cast<WORD>(3 * height))), MAKELRESULT(1, 1));
}

TEST_F(ListBoxTest, TopIndexStopsWhereTheLastPageIsFull) {
    MakeList(LBS_NOINTEGRALHEIGHT, 30, 100);
    // The number of whole rows that fit. With a height of 13, for example, it is 7, so the top row
    // stops at 30 - 7 = 23, and selecting row 25 brings the top to 19.
    const int page = 100 / static_cast<int>(Send(LB_GETITEMHEIGHT));
    EXPECT_EQ(Send(LB_SETTOPINDEX, 29), LB_OKAY);
    EXPECT_EQ(TopIndex(), 30 - page);
    Send(LB_SETTOPINDEX, 2);
    EXPECT_EQ(TopIndex(), 2);
    Send(LB_SETCURSEL, 25);  // Below the page: scrolled up to the bottom of the page.
    EXPECT_EQ(TopIndex(), 25 - page + 1);
    Send(LB_SETCURSEL, 1);  // Above the top: it becomes the top.
    EXPECT_EQ(TopIndex(), 1);
    Send(LB_SETCURSEL, 2);  // Already in view: no scrolling.
    EXPECT_EQ(TopIndex(), 1);
    while (Send(LB_GETCOUNT) > 3) Send(LB_DELETESTRING, 0);
    EXPECT_EQ(TopIndex(), 0);  // All rows fit again.
}

TEST_F(ListBoxTest, WithoutNoIntegralHeightTheListShowsWholeRowsOnly) {
    MakeList(LBS_NOINTEGRALHEIGHT, 3, 100);
    const int height = static_cast<int>(Send(LB_GETITEMHEIGHT));
    // If the height divided 100 evenly, both styles would give a client height of 100 and the
    // comparison would show nothing.
    ASSERT_NE(100 % height, 0);
    RECT client;
    GetClientRect(m_list, &client);
    EXPECT_EQ(client.bottom, 100);
    MakeList(0, 3, 100);
    GetClientRect(m_list, &client);
    // Integer division drops the partial row: a height of 13 would give 7 * 13 = 91.
    EXPECT_EQ(client.bottom, 100 / height * height);
    MoveWindow(m_list, 10, 10, 150, 3 * height + 5, TRUE);
    GetClientRect(m_list, &client);
    EXPECT_EQ(client.bottom, 3 * height);
}

TEST_F(ListBoxTest, ItemHeightFollowsTheFontUnlessSet) {
    MakeList(0, 3);
    const int systemHeight = static_cast<int>(Send(LB_GETITEMHEIGHT));
    EXPECT_EQ(Send(WM_GETFONT), 0);
    LOGFONTA big;
    // A negative lfHeight asks for a character height of 30 rather than a cell height.
    big.lfHeight = -30;
    HFONT font = CreateFontIndirectA(&big);
    Send(WM_SETFONT, HandleToDword(font), TRUE);
    EXPECT_EQ(static_cast<DWORD>(Send(WM_GETFONT)), HandleToDword(font));
    EXPECT_GT(Send(LB_GETITEMHEIGHT), systemHeight);
    // A height set explicitly wins over the larger font selected above.
    EXPECT_EQ(Send(LB_SETITEMHEIGHT, 0, MAKELPARAM(12, 0)), LB_OKAY);
    EXPECT_EQ(Send(LB_GETITEMHEIGHT), 12);
    EXPECT_EQ(Send(LB_SETITEMHEIGHT, 0, MAKELPARAM(0, 0)), LB_ERR);
    EXPECT_EQ(Send(LB_SETITEMHEIGHT, 0, MAKELPARAM(300, 0)), LB_ERR);
    // The list goes first because it still uses the font, and a font should not be deleted while
    // in use. Clearing m_list then keeps the fixture from holding a handle to a destroyed window.
    DestroyWindow(m_list);
    m_list = HWND();
    DeleteObject(font);
}

TEST_F(ListBoxTest, AsksTheDialogManagerForArrowsAndCharacters) {
    MakeList(0);
    // The comparison is exact, so the list must not claim other keys, such as Tab, which the
    // dialog manager needs for moving between controls.
    EXPECT_EQ(Send(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

}  // namespace
}  // namespace listbox_test
