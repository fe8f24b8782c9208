// How the list draws its rows, asserted on the pixels the screen shows.
#include <gtest/gtest.h>

#include <optional>

#include "tests/application/list_fixture.h"

namespace {

// The box around every pixel of `area` that differs from `background`.
struct Ink {
    // Stays empty when no pixel differs, so tests assert it before reading it. Right and bottom
    // are exclusive: a lone pixel at (5, 7) gives the box (5, 7, 6, 8).
    std::optional<CRect> box;
    // One entry per differing pixel, repeats kept, so a search finds a colour if even one pixel
    // has it exactly.
    std::vector<std::uint32_t> colours;
};

class ListDrawingTest : public ListTest {
protected:
    // The background must be in the form ListPixel returns, which is why callers pass a
    // GetSysColor value through ScreenColour first.
    Ink InkIn(const CRect& area, std::uint32_t background) {
        Ink ink;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const std::uint32_t pixel = ListPixel(x, y);
                if (pixel == background) continue;
                ink.colours.push_back(pixel);
                // The first differing pixel seeds the box, because an empty starting rectangle at
                // (0, 0) would drag the box to the origin. Later pixels only widen it: (5, 7) and
                // then (3, 8) give (3, 7, 6, 9).
                if (!ink.box) ink.box = CRect(x, y, x + 1, y + 1);
                ink.box->left = std::min<LONG>(ink.box->left, x),
                ink.box->right = std::max<LONG>(ink.box->right, x + 1);
                ink.box->top = std::min<LONG>(ink.box->top, y),
                ink.box->bottom = std::max<LONG>(ink.box->bottom, y + 1);
            }
        }
        return ink;
    }
    // The row without its outermost pixels, where the focus rectangle lies.
    static CRect Inside(CRect row) {
        // The row arrives by value, so the caller's rectangle keeps its size: (0, 0, 100, 16)
        // comes back as (1, 1, 99, 15).
        row.DeflateRect(1, 1);
        return row;
    }
};

TEST_F(ListDrawingTest, TheSelectedRowIsACaptionColouredBandWithLightTextAndAFocusFrame) {
    // The default palette gives captions and highlights one colour, and
    // highlighted text the window's: made distinct, each can be told apart.
    const int indexes[] = {COLOR_ACTIVECAPTION, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_CAPTIONTEXT};
    const COLORREF colours[] = {RGB(0, 96, 0), RGB(128, 0, 0), RGB(255, 255, 0), RGB(0, 255, 255)};
    SetSysColors(4, indexes, colours);
    AddRows({"first", "second"});
    m_list.SendMessage(LB_SETCURSEL, 1, 0);
    RunUntilIdle();
    const std::uint32_t caption = ScreenColour(GetSysColor(COLOR_ACTIVECAPTION));
    const std::uint32_t window = ScreenColour(GetSysColor(COLOR_WINDOW));

    const CRect selected = RowRect(1);
    // Four pixels in from the right at mid-height is past the short text and inside the frame, so
    // the sample sees only the band.
    EXPECT_EQ(ListPixel(selected.right - 4, (selected.top + selected.bottom) / 2), caption);
    const Ink text = InkIn(Inside(selected), caption);
    ASSERT_TRUE(text.box);
    EXPECT_NE(std::find(text.colours.begin(), text.colours.end(), ScreenColour(GetSysColor(COLOR_HIGHLIGHTTEXT))),
              text.colours.end());
    // This works only because the highlighted text was made yellow above; text in the window's own
    // colour would look like a box behind the letters.
    EXPECT_EQ(std::find(text.colours.begin(), text.colours.end(), window), text.colours.end())
        << "the text is drawn straight on the band, with no box behind it";
    int framePixels = 0;
    for (int x = selected.left; x < selected.right; ++x) framePixels += ListPixel(x, selected.top) != caption;
    // A dotted line covers about every other pixel. For a row 180 wide that is some 90, so a
    // threshold of 60 accepts the dots and rejects stray pixels.
    EXPECT_GT(framePixels, selected.Width() / 3) << "a dotted focus frame along the top edge";

    const CRect plain = RowRect(0);
    EXPECT_EQ(ListPixel(plain.right - 4, (plain.top + plain.bottom) / 2), window);
    const Ink plainText = InkIn(Inside(plain), window);
    ASSERT_TRUE(plainText.box);
    EXPECT_NE(
        std::find(plainText.colours.begin(), plainText.colours.end(), ScreenColour(GetSysColor(COLOR_WINDOWTEXT))),
        plainText.colours.end());
    for (int x = plain.left; x < plain.right; ++x) ASSERT_EQ(ListPixel(x, plain.top), window) << "no frame at " << x;
}

// A list reached by the keyboard before any row is selected, or with no
// rows, still shows that it has the focus; the mark goes with the focus.
TEST_F(ListDrawingTest, AFocusedListWithoutASelectionFramesItsFocusRowUntilTheFocusLeaves) {
    const std::uint32_t window = ScreenColour(GetSysColor(COLOR_WINDOW));
    // Counts along the top edge only, against the window colour. On a selected row the band itself
    // would count, so this tells a frame only where the row has no band.
    const auto framePixels = [&](const CRect& row) {
        int count = 0;
        for (int x = row.left; x < row.right; ++x) count += ListPixel(x, row.top) != window;
        return count;
    };
    CRect first;  // An empty list's focus stands where its first row would be.
    // The filled pass has to come first: it records where the first row lies, and the empty pass,
    // which has no row to ask, measures the same place.
    for (const bool empty : {false, true}) {
        if (!empty) AddRows({"first", "second"});
        m_list.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        RunUntilIdle();
        if (!empty) first = RowRect(0);
        ASSERT_EQ(framePixels(first), 0) << empty;
        m_list.SetFocus();
        RunUntilIdle();
        EXPECT_GT(framePixels(first), first.Width() / 3) << "a dotted focus frame, empty " << empty;
        // Repainting the whole list catches a frame that was drawn only at the moment the focus
        // arrived, which this would wipe out.
        m_list.InvalidateRect(nullptr);
        RunUntilIdle();
        EXPECT_GT(framePixels(first), first.Width() / 3) << "and again when the list is painted, empty " << empty;
        ::SetFocus(HWND());
        RunUntilIdle();
        EXPECT_EQ(framePixels(first), 0) << "gone with the focus, empty " << empty;
        // Leaves no rows for the empty pass, and after that pass a clean start for the three rows
        // added below.
        m_list.ResetContent();
    }

    // The last row deleted: the caret moves up a row, and the focus with it.
    AddRows({"first", "second", "third"});
    m_list.SetFocus();
    m_list.SendMessage(LB_SETCURSEL, 2, 0);
    RunUntilIdle();
    m_list.DeleteString(2);
    RunUntilIdle();
    EXPECT_GT(framePixels(RowRect(1)), RowRect(1).Width() / 3) << "the focus on the row above";
}

TEST_F(ListDrawingTest, TextStartsEightPixelsInAndIsCentredVertically) {
    AddRows({"Hxy", "lower"});
    RunUntilIdle();
    const std::uint32_t window = ScreenColour(GetSysColor(COLOR_WINDOW));
    for (int row = 0; row < 2; ++row) {
        const CRect rect = RowRect(row);
        const Ink ink = InkIn(rect, window);
        ASSERT_TRUE(ink.box) << row;
        EXPECT_GE(ink.box->left, rect.left + 8) << row;
        // The two pixels of slack allow for the blank space a glyph may carry on its left side:
        // with the row at 0, ink may start at 8, 9 or 10.
        EXPECT_LE(ink.box->left, rect.left + 10) << row;
        if (row == 0) {  // "Hxy" spans cap height to descender: its middle is the line's.
            const int inkMiddle = (ink.box->top + ink.box->bottom) / 2;
            EXPECT_NEAR(inkMiddle, (rect.top + rect.bottom) / 2, 2);
        }
    }
}

TEST_F(ListDrawingTest, APlaceholderRowShowsLastItemWhateverItsText) {
    AddRow("--- Last Item");
    AddRow("anything else", SL_LASTITEM_DATA);
    AddRow("own text", 0x45424559);
    // A comparison cut to 32 bits would take this row for a placeholder. The shift needs a
    // DWORD_PTR of 64 bits.
    AddRow("a pointer", (DWORD_PTR{1} << 32) | SL_LASTITEM_DATA);  // The placeholder's value in its low half only.
    RunUntilIdle();
    const CRect real = RowRect(0), placeholder = RowRect(1);
    ASSERT_EQ(real.Height(), placeholder.Height());
    // Compares a row with row 0 pixel by pixel at equal offsets from their tops. It walks row 0's
    // height, hence the check above that the placeholder is as tall.
    const auto differencesFromReal = [&](const CRect& row) {
        int differences = 0;
        for (int y = 0; y < real.Height(); ++y) {
            for (int x = real.left; x < real.right; ++x)
                differences += ListPixel(x, real.top + y) != ListPixel(x, row.top + y);
        }
        return differences;
    };
    EXPECT_EQ(differencesFromReal(placeholder), 0);
    EXPECT_GT(differencesFromReal(RowRect(2)), 0) << "any other item data shows the row's own text";
    EXPECT_GT(differencesFromReal(RowRect(3)), 0) << "item data is compared whole";
}

TEST_F(ListDrawingTest, AnAmpersandIsHiddenAndUnderlinesTheNextLetter) {
    AddRows({"&File", "File"});
    RunUntilIdle();
    const std::uint32_t window = ScreenColour(GetSysColor(COLOR_WINDOW));
    const CRect prefixed = RowRect(0), plain = RowRect(1);
    const Ink withPrefix = InkIn(prefixed, window), without = InkIn(plain, window);
    ASSERT_TRUE(withPrefix.box && without.box);
    // The underline may start a pixel left of the letter's ink.
    EXPECT_NEAR(withPrefix.box->left, without.box->left, 1) << "the ampersand takes no room";
    // Grows to enclose each pixel where the two rows disagree. Had the ampersand taken room, the
    // letters would be shifted and the box would be as tall as the text, not two pixels at most.
    std::optional<CRect> changed;
    for (int y = 0; y < prefixed.Height(); ++y) {
        for (int x = prefixed.left; x < prefixed.right; ++x) {
            if (ListPixel(x, prefixed.top + y) == ListPixel(x, plain.top + y)) continue;
            if (!changed) changed = CRect(x, y, x + 1, y + 1);
            changed->UnionRect(&*changed, CRect(x, y, x + 1, y + 1));
        }
    }
    ASSERT_TRUE(changed) << "an underline is drawn";
    EXPECT_LE(changed->Height(), 2) << "only the underline differs";
    EXPECT_LE(changed->right, without.box->left + 12) << "under the first letter only";
}

// Drawing requests made as the list box makes them, into a memory bitmap.
class DirectDrawTest : public ListTest {
protected:
    DirectDrawTest() {
        m_dc.CreateCompatibleDC(nullptr);
        CDC* screen = m_list.GetDC();
        // The bitmap is made to match the list's DC, not the memory DC: a new memory DC holds a
        // one-pixel monochrome bitmap, and a match for that would have no colours.
        m_bitmap.CreateCompatibleBitmap(screen, kWidth, kHeight);
        m_list.ReleaseDC(screen);
        m_previous = m_dc.SelectObject(&m_bitmap);
        CRect all(0, 0, kWidth, kHeight);
        m_dc.FillSolidRect(&all, kFill);
    }
    // The old bitmap goes back first, since members are destroyed in reverse order: m_bitmap goes
    // before m_dc, and GDI does not delete a bitmap that is still selected.
    ~DirectDrawTest() override { m_dc.SelectObject(m_previous); }

    // Calls the handler directly, with no message loop between, so the bitmap can be read as soon
    // as this returns. The rectangle is in bitmap coordinates.
    void Draw(UINT itemId, UINT action, UINT state, RECT rect, DWORD_PTR data = 0) {
        DRAWITEMSTRUCT item;
        item.CtlType = ODT_LISTBOX;
        item.itemID = itemId;
        item.itemAction = action;
        item.itemState = state;
        item.hwndItem = m_list.GetSafeHwnd();
        item.hDC = m_dc.GetSafeHdc();
        item.rcItem = rect;
        item.itemData = data;
        m_api.DrawItem(&item);
    }
    // GetPixel returns a COLORREF, so colours compare here without ScreenColour. The area must lie
    // within the bitmap, as a pixel outside reads as CLR_INVALID and would be counted.
    int CountNot(COLORREF colour, RECT area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) count += m_dc.GetPixel(x, y) != colour;
        return count;
    }

    static constexpr int kWidth = 200, kHeight = 24;
    static constexpr COLORREF kFill = RGB(1, 2, 3);
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_previous = nullptr;
};

TEST_F(DirectDrawTest, FocusRequestsAndEmptyListsDrawNothing) {
    AddRows({"row"});
    Draw(0, ODA_FOCUS, ODS_FOCUS | ODS_SELECTED, {0, 0, kWidth, kHeight});
    // Item -1 is how a list box without rows asks for its focus to be drawn; used as a row index
    // it would name no row.
    Draw(static_cast<UINT>(-1), ODA_DRAWENTIRE, 0, {0, 0, kWidth, kHeight});
    // The focus bit decides even when a full draw is asked for in the same request.
    Draw(0, ODA_DRAWENTIRE | ODA_FOCUS, 0, {0, 0, kWidth, kHeight});
    EXPECT_EQ(CountNot(kFill, {0, 0, kWidth, kHeight}), 0);
}

TEST_F(DirectDrawTest, TextWiderThanTheRowIsCutAtItsRightEdge) {
    AddRows({"a row text far too wide for the little rectangle it is given"});
    Draw(0, ODA_DRAWENTIRE, 0, {0, 0, 100, 20});
    // The bitmap is 200 wide and the row only 100, so any text running over would land on the
    // untouched fill in columns 100 to 199.
    EXPECT_EQ(CountNot(kFill, {100, 0, kWidth, kHeight}), 0);
    EXPECT_GT(CountNot(GetSysColor(COLOR_WINDOW), {8, 0, 100, 20}), 0) << "text up to the edge";
}

TEST_F(ListTest, RowHeightComesFromTheDefaultFontEvenWhenTheListHasAnother) {
    // A DC fresh from GetDC has the system font selected, whatever font the window was given, so
    // these metrics are the default font's.
    CDC* screen = CWnd::FromHandle(m_list.GetSafeHwnd())->GetDC();
    TEXTMETRIC metrics{};
    screen->GetTextMetrics(&metrics);
    m_list.ReleaseDC(screen);
    const int expected = metrics.tmHeight + metrics.tmExternalLeading;

    LOGFONTA large{};
    // A negative height asks for characters 30 pixels tall, so a row that followed this font would
    // be clearly taller than expected.
    large.lfHeight = -30;
    std::snprintf(large.lfFaceName, sizeof large.lfFaceName, "DejaVu Serif");
    CFont font;
    font.CreateFontIndirect(&large);
    RecordingSlatline other;
    other.Create(WC_LISTBOX, "", WS_CHILD | WS_VISIBLE, CRect(20, 20, 200, 200), &m_parent, 2000);
    other.SendMessage(WM_SETFONT, static_cast<WPARAM>(font.GetSafeHandle().Value()), FALSE);
    other.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("row"));
    CRect rect;
    other.SendMessage(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect)));
    EXPECT_EQ(rect.Height(), expected);
    // The window is destroyed while the font it was given still exists.
    other.DestroyWindow();
}

}  // namespace
