// The list box's drawing: owner-drawn rows measured once when first needed,
// WM_DRAWITEM only for the visible rows of the update area with the right
// action and state, text rows in the selection colours, and WM_SETREDRAW.
#include <cstdint>
#include <functional>
#include <ostream>

#include "tests/platform/controls/listbox_fixture.h"

namespace listbox_test {
namespace {

// Causes repaints and reads the outcome in two ways: owner-drawn lists through the draw records in
// the parent's log, text lists through pixels on the screen. Most tests bring the list to a known
// state, make a change and let Idle deliver the paint before looking. DrawnRows and Summary reduce
// the records to values that compare as a whole. The style below leaves out integral height, so a
// client of 5 * kOwnerRowHeight shows exactly five rows.
inline constexpr DWORD kOwnerDrawn = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;

// A COLORREF keeps red in its lowest byte, while the screen pixels compared here have it on top.
// RGB(0, 120, 215) is 0x00D77800 as a COLORREF and comes out as 0x0078D7.
std::uint32_t Pixel(int colourIndex) {
    const COLORREF c = GetSysColor(colourIndex);
    return (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

// Keeps order and duplicates, so a row drawn twice or out of turn fails the comparison.
std::vector<UINT> DrawnRows(const std::vector<DRAWITEMSTRUCT>& draws) {
    std::vector<UINT> rows;
    for (const DRAWITEMSTRUCT& draw : draws) rows.push_back(draw.itemID);
    return rows;
}

TEST_F(ListBoxTest, OwnerIsAskedForTheRowHeightOnceWhenFirstNeeded) {
    // Made by hand because MakeList clears the log, which would hide a WM_MEASUREITEM sent too
    // early.
    m_list = CreateWindowExA(0, WC_LISTBOX, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | kOwnerDrawn, 10, 10, 150, 100,
                             m_parent, HMENU::FromValue(kListId), HINSTANCE(), nullptr);
    Idle();
    EXPECT_TRUE(Messages(WM_MEASUREITEM).empty()) << "not while the window is made or first painted";
    Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("first"));
    RECT rect;
    // The rectangle cannot be worked out without the row height, so the owner must have been asked
    // by now.
    Send(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
    EXPECT_EQ(rect.bottom - rect.top, kOwnerRowHeight);
    AddRows(5);
    InvalidateRect(m_list, nullptr, TRUE);
    Idle();
    const std::vector<ParentMessage> measures = Messages(WM_MEASUREITEM);
    // Five more rows and a full repaint did not ask again, so the height is remembered.
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_EQ(measures[0].wParam, static_cast<WPARAM>(kListId));
    EXPECT_EQ(Send(LB_GETITEMHEIGHT), kOwnerRowHeight);
}

TEST_F(ListBoxTest, AListMadeOwnerDrawnLaterAsksItsOwnerThen) {
    MakeList(LBS_NOINTEGRALHEIGHT, 3, 100);
    const LRESULT fontHeight = Send(LB_GETITEMHEIGHT);
    // If the font gave the same height as the owner, the switch below could not be seen.
    ASSERT_NE(fontHeight, kOwnerRowHeight);
    SetWindowLongA(m_list, GWL_STYLE, GetWindowLongA(m_list, GWL_STYLE) | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    // Asking for the height is enough to make the list consult its new owner; the paint that
    // follows reuses the answer.
    EXPECT_EQ(Send(LB_GETITEMHEIGHT), kOwnerRowHeight);
    InvalidateRect(m_list, nullptr, TRUE);
    Idle();
    EXPECT_EQ(Messages(WM_MEASUREITEM).size(), 1u);
    EXPECT_EQ(DrawnRows(Draws()), (std::vector<UINT>{0, 1, 2}));
}

TEST_F(ListBoxTest, PaintAsksTheOwnerForTheVisibleRowsOfTheUpdateAreaOnly) {
    MakeList(kOwnerDrawn, 50, 5 * kOwnerRowHeight);
    Send(LB_SETITEMDATA, 2, 0x45424558);
    ClearLog();
    RECT row2;
    Send(LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row2));
    // Only this rectangle needs painting, so the other four visible rows must not be asked for.
    InvalidateRect(m_list, &row2, TRUE);
    Idle();
    std::vector<DRAWITEMSTRUCT> draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].itemID, 2u);
    EXPECT_EQ(draws[0].CtlType, ODT_LISTBOX);
    EXPECT_EQ(draws[0].CtlID, static_cast<UINT>(kListId));
    EXPECT_EQ(draws[0].itemAction, ODA_DRAWENTIRE);
    // No row is selected and the list lacks the focus, so no state bit is set.
    EXPECT_EQ(draws[0].itemState, 0u);
    EXPECT_EQ(draws[0].itemData, 0x45424558u);
    EXPECT_EQ(draws[0].hwndItem, m_list);
    EXPECT_EQ(draws[0].rcItem, row2);

    ClearLog();
    Send(LB_SETTOPINDEX, 30);
    InvalidateRect(m_list, nullptr, TRUE);
    Idle();
    // Five rows fit, so with row 30 on top the last one drawn is 34.
    EXPECT_EQ(DrawnRows(Draws()), (std::vector<UINT>{30, 31, 32, 33, 34}));
}

// What a step should have asked the owner to draw, in order.
struct Draw {
    UINT row;
    UINT action;
    UINT state;
    // Needed by EXPECT_EQ, which compares whole vectors of Draw.
    friend bool operator==(const Draw&, const Draw&) = default;
};

// Leaves out the device context, rectangle and item data, which the steps below do not state.
std::vector<Draw> Summary(const std::vector<DRAWITEMSTRUCT>& draws) {
    std::vector<Draw> out;
    for (const DRAWITEMSTRUCT& draw : draws) out.push_back({draw.itemID, draw.itemAction, draw.itemState});
    return out;
}

// GoogleTest finds this through the namespace of Draw, so it has to stay beside that type. It
// makes failures show the fields by name.
void PrintTo(const Draw& draw, std::ostream* out) {
    *out << "{row " << draw.row << ", action " << draw.action << ", state " << draw.state << "}";
}

TEST_F(ListBoxTest, SelectionAndFocusChangesRedrawJustTheirRows) {
    MakeList(kOwnerDrawn | LBS_EXTENDEDSEL, 10, 5 * kOwnerRowHeight);
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<Draw> expected;
    };
    // Each step starts from what the one before left. Selecting row 3 also put the caret there, so
    // the focus arrives on row 3; moving the caret then takes the focus mark off row 3 and leaves
    // it selected. Row 8 lies below visible rows 0 to 4, so selecting it draws nothing.
    const Step steps[] = {
        {"select row 1", [&] { Send(LB_SETCURSEL, 1); }, {{1, ODA_SELECT, ODS_SELECTED}}},
        {"select row 3", [&] { Send(LB_SETCURSEL, 3); }, {{1, ODA_SELECT, 0}, {3, ODA_SELECT, ODS_SELECTED}}},
        {"focus", [&] { SetFocus(m_list); }, {{3, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS}}},
        {"caret to row 4",
         [&] { Send(LB_SETCARETINDEX, 4); },
         {{3, ODA_FOCUS, ODS_SELECTED}, {4, ODA_FOCUS, ODS_FOCUS}}},
        {"focus away", [&] { SetFocus(m_parent); }, {{4, ODA_FOCUS, 0}}},
        {"select off screen", [&] { Send(LB_SETSEL, TRUE, 8); }, {}},
    };
    for (const Step& step : steps) {
        ClearLog();
        step.act();
        // There is no Idle before this check, so the draws must come during the call itself and
        // not from a later paint.
        EXPECT_EQ(Summary(Draws()), step.expected) << step.what;
    }
}

TEST_F(ListBoxTest, AnEmptyFocusedListAsksOnceForRowMinusOne) {
    MakeList(kOwnerDrawn);
    SetFocus(m_list);
    InvalidateRect(m_list, nullptr, TRUE);
    Idle();
    for (const DRAWITEMSTRUCT& draw : Draws()) {
        // With no rows to draw, -1 tells the owner that only the focus of the empty list is to be
        // shown.
        EXPECT_EQ(draw.itemID, static_cast<UINT>(-1));
        EXPECT_EQ(draw.itemAction, ODA_FOCUS);
        EXPECT_EQ(draw.itemState, ODS_FOCUS);
    }
    EXPECT_EQ(Draws().size(), 2u);  // Once as the focus came, once for the paint.
}

TEST_F(ListBoxTest, RedrawOffDrawsNothingThenShowsJustTheChangedRow) {
    MakeList(kOwnerDrawn, 10, 5 * kOwnerRowHeight);
    Send(WM_SETREDRAW, FALSE);
    // Deleting and inserting at the same index leaves the other rows in place, so row 2 alone
    // differs at the end.
    Send(LB_DELETESTRING, 2);
    Send(LB_INSERTSTRING, 2, reinterpret_cast<LPARAM>("changed"));
    Send(LB_SETITEMDATA, 2, 5);
    Send(LB_SETCURSEL, 2);
    Idle();
    RECT update;
    // Even the update area stays empty: the changes are held back until redraw is turned on again.
    EXPECT_FALSE(GetUpdateRect(m_list, &update, FALSE));
    EXPECT_TRUE(Draws().empty());
    Send(WM_SETREDRAW, TRUE);
    Idle();
    const std::vector<DRAWITEMSTRUCT> draws = Draws();
    // Four changes to the row come out as one draw that carries their final result, selection and
    // item data included.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].itemID, 2u);
    EXPECT_EQ(draws[0].itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(draws[0].itemState, ODS_SELECTED);
    EXPECT_EQ(draws[0].itemData, 5u);
}

TEST_F(ListBoxTest, TextRowsShowTheSelectionAndTheFocus) {
    MakeList(LBS_NOINTEGRALHEIGHT, 4, 100);
    Send(LB_SETCURSEL, 1);
    Idle();
    RECT row;
    Send(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    // Three pixels from the right edge is well past the short text, so this pixel shows the plain
    // background.
    const POINT inside = ClientPoint(row.right - 3, (row.top + row.bottom) / 2);
    // The focus rectangle runs along the row's edge, so this is where it can be seen.
    const POINT corner = ClientPoint(row.left, row.top);
    EXPECT_EQ(m_host.ScreenPixel(inside), Pixel(COLOR_HIGHLIGHT));
    EXPECT_EQ(m_host.ScreenPixel(RowPoint(2)), Pixel(COLOR_WINDOW));
    EXPECT_EQ(m_host.ScreenPixel(corner), Pixel(COLOR_HIGHLIGHT));
    SetFocus(m_list);
    Idle();
    EXPECT_NE(m_host.ScreenPixel(corner), Pixel(COLOR_HIGHLIGHT)) << "the focus rectangle lies on the caret row";
    EXPECT_EQ(m_host.ScreenPixel(inside), Pixel(COLOR_HIGHLIGHT));
}

TEST_F(ListBoxTest, RedrawOffKeepsTheScreenUntilItIsOn) {
    MakeList(LBS_NOINTEGRALHEIGHT, 1, 100);
    // Row 1 does not exist yet, so its middle is computed: one and a half row heights, or y = 24
    // for 16 pixel rows.
    const POINT row1 = ClientPoint(140, static_cast<int>(Send(LB_GETITEMHEIGHT)) * 3 / 2);
    Send(WM_SETREDRAW, FALSE);
    Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("new"));
    Send(LB_SETCURSEL, 1);
    Idle();
    // The new row is already selected, yet the screen still shows the empty background.
    EXPECT_EQ(m_host.ScreenPixel(row1), Pixel(COLOR_WINDOW));
    Send(WM_SETREDRAW, TRUE);
    Idle();
    EXPECT_EQ(m_host.ScreenPixel(row1), Pixel(COLOR_HIGHLIGHT));
}

}  // namespace
}  // namespace listbox_test
