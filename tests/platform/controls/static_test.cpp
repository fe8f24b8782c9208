// The static control on the screen: where its text stands for each
// alignment, the mnemonic prefix (and SS_NOPREFIX), word breaks, repaint on
// a new text, and an icon named by its text.
#include <string>

#include "platform/controls/static.h"
#include "platform/user/resources.h"
#include "tests/platform/controls/control_fixture.h"

namespace control_test {
namespace {

inline constexpr DWORD kVisibleChild = WS_CHILD | WS_VISIBLE;
// The tests write this width as a literal 200 when they work out where text starts and where lines
// must break, so a change here has to be made there too.
inline constexpr RECT kLabelRect{10, 10, 210, 60};  // 200 x 50.

class StaticTest : public ControlTest {
protected:
    HWND MakeLabel(LPCSTR text, DWORD style) { return MakeControl(WC_STATIC, text, kVisibleChild | style, kLabelRect); }
    COLORREF Ink() const { return GetSysColor(COLOR_WINDOWTEXT); }
    // Measures on a memory DC, so no window is needed. The result matches a label's text only
    // while the label draws in DEFAULT_GUI_FONT as well.
    int TextWidth(const char* text) const {
        HDC dc = CreateCompatibleDC(HDC());
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SIZE size;
        GetTextExtentPoint32A(dc, text, static_cast<int>(std::string(text).size()), &size);
        SelectObject(dc, old);
        DeleteDC(dc);
        return size.cx;
    }
};

TEST_F(StaticTest, TextStandsLeftCentredOrRight) {
    const int width = TextWidth("Label");
    HWND left = MakeLabel("Label", SS_LEFT);
    const RECT leftInk = BoxOf(left, Ink());
    // A box of zeros would pass both upper bounds below, so the test stops here unless some ink
    // was found.
    ASSERT_GT(leftInk.right, 0);
    EXPECT_LE(leftInk.left, 2);  // The text's cell starts at the left edge.
    EXPECT_LT(leftInk.top, 4);   // The first line at the top.
    DestroyWindow(left);
    // The same ink, moved by where the cell starts.
    for (auto [style, cellLeft] : {std::pair{SS_CENTER, (200 - width) / 2}, std::pair{SS_RIGHT, 200 - width}}) {
        HWND label = MakeLabel("Label", style);
        // For a text 30 pixels wide the left label's box moves by 85 when centred and by 170 when
        // right-aligned. Comparing whole boxes also checks that the ink keeps its size and its
        // top.
        RECT expected = leftInk;
        OffsetRect(&expected, cellLeft, 0);
        EXPECT_EQ(BoxOf(label, Ink()), expected) << style;
        DestroyWindow(label);
    }
}

TEST_F(StaticTest, AnAmpersandUnderlinesTheNextLetterUnlessNoPrefix) {
    HWND prefixed = MakeLabel("&Name", SS_LEFT);
    const RECT withPrefix = BoxOf(prefixed, Ink());
    EXPECT_LE(withPrefix.right, TextWidth("Name"));  // The ampersand takes no room.
    HWND plain = MakeLabel("Name", SS_LEFT);
    const RECT withoutPrefix = BoxOf(plain, Ink());
    // Both labels draw the same four letters, and none of them has a descender that could hide the
    // underline, so only the underline can lower the box.
    EXPECT_GT(withPrefix.bottom, withoutPrefix.bottom);  // The underline below the letters.
    DestroyWindow(prefixed);
    DestroyWindow(plain);

    HWND literal = MakeLabel("&Name", SS_LEFT | SS_NOPREFIX);
    const RECT shown = BoxOf(literal, Ink());
    EXPECT_GT(shown.right, TextWidth("Name"));  // The ampersand is drawn.
    EXPECT_EQ(shown.bottom, withoutPrefix.bottom);
}

TEST_F(StaticTest, LongTextBreaksBetweenWords) {
    HWND label = MakeLabel("alpha beta gamma delta epsilon zeta eta theta iota kappa", SS_LEFT);
    const RECT ink = BoxOf(label, Ink());
    TEXTMETRICA metrics;
    HDC dc = GetDC(label);
    // A DC from GetDC starts with the system font, so the GUI font has to be selected before its
    // line height is read.
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    EXPECT_GT(ink.bottom, metrics.tmHeight);  // A second line.
    EXPECT_LE(ink.right, 200);
}

TEST_F(StaticTest, NewTextIsShown) {
    HWND label = MakeLabel("", SS_LEFT);
    EXPECT_FALSE(Shows(label, Ink()));
    SetWindowTextA(label, "Now");
    RunUntilIdle();
    EXPECT_TRUE(Shows(label, Ink()));
    EXPECT_EQ(SendMessageA(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(StaticTest, ADisabledLabelIsGrey) {
    HWND label = MakeLabel("Grey", SS_LEFT);
    EnableWindow(label, FALSE);
    RunUntilIdle();
    EXPECT_FALSE(Shows(label, Ink()));
    EXPECT_TRUE(Shows(label, GetSysColor(COLOR_GRAYTEXT)));
}

TEST_F(StaticTest, AnIconLabelDrawsTheIconItsTextNames) {
    // The row pointers refer to the buffers of these strings, so the strings must stay unchanged
    // and outlive the group that uses them.
    std::vector<std::string> large(32, std::string(32, 'C')), small(16, std::string(16, 'C'));
    std::vector<const char*> largeRows, smallRows;
    for (const auto& row : large) largeRows.push_back(row.c_str());
    for (const auto& row : small) smallRows.push_back(row.c_str());
    const user::IconGroup group{321, {32, largeRows.data()}, {16, smallRows.data()}};
    const user::ResourceRegistrar registrar(group);
    // Taken before the control exists, so the check after DestroyWindow shows that the control
    // leaves no GDI object behind.
    const std::size_t before = gdi::Engine::Current().LiveObjectCount();
    HWND icon = MakeControl(WC_STATIC, "#321", kVisibleChild | SS_ICON, {10, 10, 60, 60});
    EXPECT_EQ(Pixel(icon, 0, 0), RGB(0, 0, 255));
    // Pixel 31 is the last of the 32-pixel image and lies outside the 16-pixel one, so this tells
    // which size was drawn. Pixel 32 is still inside the 50 x 50 label and shows the background.
    EXPECT_EQ(Pixel(icon, 31, 31), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(icon, 32, 32), GetSysColor(COLOR_BTNFACE));
    DestroyWindow(icon);
    EXPECT_EQ(gdi::Engine::Current().LiveObjectCount(), before);
}

}  // namespace
}  // namespace control_test
