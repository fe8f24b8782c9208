// Text: metrics of the stock fonts, placement and clipping of DrawTextA,
// mnemonic prefixes, background modes.
#include <cstring>
#include <string>
#include <vector>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

// Draws text through the GDI calls onto the fixture's surface and checks it by comparing whole
// pixel copies, by the bounding box of the ink, or by arithmetic on measured extents. The
// constructor selects the GUI font, which stays in use until a test selects another. Render wipes
// the surface before it draws, so two results can be compared directly, and InkOf looks at what
// Render has just left there. Metrics and Extent answer for the font selected at that moment, so
// their place relative to SelectObject matters.
class TextTest : public GdiTest {
protected:
    TextTest() { SelectObject(m_dc, GetStockObject(DEFAULT_GUI_FONT)); }

    // The whole surface after drawing `text` in black on white.
    std::vector<std::uint32_t> Render(const char* text, UINT format, RECT rect = {4, 4, 60, 36}) {
        // The wipe covers the whole surface, not just `rect`, because the returned copy does too:
        // leftovers outside `rect` would make equal texts compare unequal.
        const RECT all{0, 0, kWidth, kHeight};
        FillRect(m_dc, &all, GetSysColorBrush(COLOR_WINDOW));
        SetBkMode(m_dc, TRANSPARENT);
        DrawTextA(m_dc, text, -1, &rect, format);
        return {m_surface.Pixels(), m_surface.Pixels() + kWidth * kHeight};
    }
    RECT InkOf(const char* text, UINT format, RECT rect = {4, 4, 60, 36}) {
        Render(text, format, rect);
        const std::optional<RECT> ink = InkBounds();
        EXPECT_TRUE(ink.has_value()) << text;
        // With no ink the failure is recorded and an empty RECT goes back, so the calling test
        // runs on.
        return ink.value_or(RECT{});
    }
    TEXTMETRICA Metrics() {
        TEXTMETRICA metrics;
        EXPECT_TRUE(GetTextMetricsA(m_dc, &metrics));
        return metrics;
    }
    SIZE Extent(const char* text) {
        SIZE size{};
        // The length is in bytes, not characters: "\xC3\xA9" passes 2 for one character.
        GetTextExtentPoint32A(m_dc, text, static_cast<int>(std::strlen(text)), &size);
        return size;
    }
};

TEST_F(TextTest, SystemFontIsVisiblyDifferentFromTheGuiFont) {
    // The GUI font has to be measured before SYSTEM_FONT is selected below.
    const TEXTMETRICA gui = Metrics();
    const SIZE guiExtent = Extent("Hello");
    SelectObject(m_dc, GetStockObject(SYSTEM_FONT));
    const TEXTMETRICA system = Metrics();
    EXPECT_EQ(system.tmHeight, 16);
    EXPECT_EQ(system.tmWeight, FW_BOLD);
    EXPECT_EQ(gui.tmHeight, gui.tmAscent + gui.tmDescent);
    EXPECT_EQ(gui.tmHeight - gui.tmInternalLeading, 11);  // -11: an 11-pixel em.
    EXPECT_NE(system.tmHeight, gui.tmHeight);
    EXPECT_GT(Extent("Hello").cx, guiExtent.cx);
    EXPECT_GT(gui.tmAveCharWidth, 0);
}

TEST_F(TextTest, UnknownFaceNamesFallBackToDejaVuSans) {
    const auto gui = Render("Fallback", DT_SINGLELINE);
    LOGFONTA logical;
    logical.lfHeight = -11;
    std::strcpy(logical.lfFaceName, "MS Sans Serif");
    HFONT named = CreateFontIndirectA(&logical);
    // Only the weight differs between the two fonts, so the wider extent and the FW_BOLD metric
    // below come from the bold face alone.
    logical.lfWeight = FW_BOLD;
    HFONT bold = CreateFontIndirectA(&logical);
    HGDIOBJ previous = SelectObject(m_dc, named);
    EXPECT_EQ(Render("Fallback", DT_SINGLELINE), gui);
    const int regularWidth = Extent("Fallback").cx;
    SelectObject(m_dc, bold);
    EXPECT_GT(Extent("Fallback").cx, regularWidth);
    EXPECT_EQ(Metrics().tmWeight, FW_BOLD);
    // GDI wants a font out of the DC before it is deleted, so the previous one goes back first.
    SelectObject(m_dc, previous);
    DeleteObject(named);
    DeleteObject(bold);
}

TEST_F(TextTest, ExpandedTabsStopEveryEightAverageCharacters) {
    const int stop = 8 * Metrics().tmAveCharWidth;
    RECT tabbed{0, 0, kWidth + stop, 20};
    DrawTextA(m_dc, "i\tW", -1, &tabbed, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
    // "i" is narrower than one stop, so the tab carries "W" to the first stop. The rectangle
    // starts at 0, which makes `right` the width itself: an average width of 6 puts the stop at
    // 48, and a "W" of 11 then ends at 59.
    EXPECT_EQ(tabbed.right, stop + Extent("W").cx);
}

TEST_F(TextTest, ANewDCDrawsInTheSystemFont) {
    // The fixture has already changed the font of `m_dc`, so the default can be seen only on a new
    // DC.
    HDC fresh = CreateCompatibleDC(m_dc);
    EXPECT_EQ(GetCurrentObject(fresh, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    DeleteDC(fresh);
}

TEST_F(TextTest, AlignmentMovesTheInkByTheExtent) {
    const RECT rect{4, 4, 60, 36};
    const int width = Extent("Hi").cx;
    const int height = Metrics().tmHeight;
    const RECT left = InkOf("Hi", DT_SINGLELINE);
    const RECT centre = InkOf("Hi", DT_SINGLELINE | DT_CENTER);
    const RECT right = InkOf("Hi", DT_SINGLELINE | DT_RIGHT);
    const RECT middle = InkOf("Hi", DT_SINGLELINE | DT_VCENTER);
    const RECT bottom = InkOf("Hi", DT_SINGLELINE | DT_BOTTOM);
    EXPECT_LE(left.left - rect.left, 2);
    // Subtracting the left-aligned ink cancels the blank margin inside the first glyph and leaves
    // the pure shift. For a width of 10, centring moves the ink by (4 + 60 - 10) / 2 - 4 = 23 and
    // right alignment by 60 - 10 - 4 = 46.
    EXPECT_EQ(centre.left - left.left, (rect.left + rect.right - width) / 2 - rect.left);
    EXPECT_EQ(right.left - left.left, rect.right - width - rect.left);
    EXPECT_LE(right.right, rect.right);
    // The halving is an integer division, so an odd remainder rounds down: a height of 13 gives (4
    // + 36 - 13) / 2 - 4 = 9.
    EXPECT_EQ(middle.top - left.top, (rect.top + rect.bottom - height) / 2 - rect.top);
    EXPECT_EQ(bottom.top - left.top, rect.bottom - height - rect.top);
    EXPECT_EQ(middle.left, left.left);
}

TEST_F(TextTest, TextIsCutAtTheRectangleUnlessNoClip) {
    const RECT rect{4, 4, 20, 36};
    const RECT clipped = InkOf("WWWWWWWW", DT_SINGLELINE, rect);
    EXPECT_LE(clipped.right, 20);
    EXPECT_GE(clipped.right, 18);  // Ink reaches the edge: cut, no ellipsis.
    EXPECT_GT(InkOf("WWWWWWWW", DT_SINGLELINE | DT_NOCLIP, rect).right, 20);
}

TEST_F(TextTest, AmpersandUnderlinesTheNextCharacter) {
    const TEXTMETRICA metrics = Metrics();
    const int underline = 4 + metrics.tmAscent + 1;  // The row under the baseline.
    const auto plain = Render("x", DT_SINGLELINE);
    const auto marked = Render("&x", DT_SINGLELINE);
    EXPECT_NE(plain, marked);
    // Everything above the bar must match pixel for pixel, so the prefix may neither shift nor
    // reshape the letter. ASSERT stops at the first difference instead of reporting each pixel.
    for (int y = 0; y < underline; ++y) {
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(plain[y * kWidth + x], marked[y * kWidth + x]) << x << "," << y;
    }
    // Reads the surface as the last Render left it, so "&x" has to be drawn last. "x" has no
    // descender, which leaves the bar as the sole ink from this row down.
    const std::optional<RECT> bar = InkBounds(RECT{0, underline, kWidth, kHeight});
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->left, 4);
    // The bar spans the character's full advance, not just its ink.
    EXPECT_EQ(bar->right, 4 + Extent("x").cx);

    // Doubling the prefix yields one literal ampersand, with no bar.
    EXPECT_EQ(Render("&&", DT_SINGLELINE), Render("&", DT_SINGLELINE | DT_NOPREFIX));
    EXPECT_EQ(Render("&x", DT_SINGLELINE | DT_HIDEPREFIX), plain);
    EXPECT_NE(Render("&x", DT_SINGLELINE | DT_NOPREFIX), marked);
}

TEST_F(TextTest, CalcRectMeasuresWithoutDrawing) {
    const TEXTMETRICA metrics = Metrics();
    RECT rect{3, 2, 3, 2};
    EXPECT_EQ(DrawTextA(m_dc, "Hello", -1, &rect, DT_SINGLELINE | DT_CALCRECT), metrics.tmHeight);
    EXPECT_EQ(rect, (RECT{3, 2, 3 + Extent("Hello").cx, 2 + metrics.tmHeight}));
    // Holds only while nothing has been drawn in this test, so keep Render calls out of the lines
    // above.
    EXPECT_EQ(InkBounds(), std::nullopt);

    // The width is an exact fit for two words, so the boundary itself must not force a break: "aaa
    // bbb" stays on the first line and "ccc" goes to the second.
    RECT wrapped{0, 0, Extent("aaa bbb").cx, 0};
    EXPECT_EQ(DrawTextA(m_dc, "aaa bbb ccc", -1, &wrapped, DT_WORDBREAK | DT_CALCRECT), 2 * metrics.tmHeight);
    EXPECT_EQ(wrapped.right, Extent("aaa bbb").cx);
}

TEST_F(TextTest, WordBreakWrapsOntoLinesBelow) {
    const RECT narrow{0, 0, Extent("aaa bbb").cx + 1, kHeight};
    const RECT ink = InkOf("aaa bbb ccc", DT_WORDBREAK, narrow);
    // The rectangle starts at row 0, so ink below one line height must belong to a second line.
    EXPECT_GT(ink.bottom, Metrics().tmHeight);
    EXPECT_LE(ink.right, narrow.right);
}

TEST_F(TextTest, EllipsisOnlyWhenAsked) {
    const RECT rect{0, 0, 30, 20};
    const auto cut = Render("WWWWWWWW", DT_SINGLELINE, rect);
    const auto ellipsis = Render("WWWWWWWW", DT_SINGLELINE | DT_END_ELLIPSIS, rect);
    EXPECT_NE(cut, ellipsis);
    // 30 pixels hold one "W" and the three dots, so the ellipsis replaces whole characters rather
    // than being drawn over a cut one.
    EXPECT_EQ(ellipsis, Render("W...", DT_SINGLELINE, rect));
}

// A caption of a megabyte is measured once, not once per character dropped
// (which took minutes): the suite would not finish otherwise.
TEST_F(TextTest, EllipsisOfAMegabyteLineIsTheSameAsOfAShortOne) {
    const RECT rect{0, 0, 60, 20};
    // The leading two-byte character makes byte and character positions differ by one, so a cut
    // that mixes them up would show.
    const std::string huge = "\xC3\xA9" + std::string(1 << 20, 'W');
    EXPECT_EQ(Render(huge.c_str(), DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, rect),
              Render("\xC3\xA9WWWWWWWWWWWW", DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, rect));
}

TEST_F(TextTest, OpaqueModeFillsTheCellAndTransparentDoesNot) {
    SetBkColor(m_dc, RGB(0, 255, 0));
    SetBkMode(m_dc, TRANSPARENT);
    TextOutA(m_dc, 2, 2, " ", 1);
    // A space has no ink of its own, so whatever the next check finds is background fill. This
    // check must come before the opaque drawing.
    EXPECT_EQ(InkBounds(), std::nullopt);
    SetBkMode(m_dc, OPAQUE);
    TextOutA(m_dc, 2, 2, " ", 1);
    EXPECT_EQ(InkBounds(), (RECT{2, 2, 2 + Extent(" ").cx, 2 + Metrics().tmHeight}));
    EXPECT_EQ(At(2, 2), RGB(0, 255, 0));
}

TEST_F(TextTest, InkTakesTheTextColourAndUtf8IsOneCharacter) {
    SetBkMode(m_dc, TRANSPARENT);
    SetTextColor(m_dc, RGB(200, 0, 0));
    TextOutA(m_dc, 2, 2, "H", 1);
    // One pixel of exactly the text colour is enough; blended pixels at the edges of strokes
    // neither help nor fail the test.
    bool solid = false;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) solid = solid || At(x, y) == RGB(200, 0, 0);
    }
    EXPECT_TRUE(solid);
    EXPECT_EQ(Extent("\xC3\xA9").cx, Extent("e").cx);  // U+00E9 is one glyph as wide as "e".
}

// DejaVu Sans has "é" and "€" but no Chinese or Japanese: those characters
// come from the face the font configuration picks for them (the set-up's
// CJK fallback face), drawn and measured exactly as that face draws them.
TEST_F(TextTest, CharactersTheFaceLacksComeFromAFaceThatHasThem) {
    const auto fontOf = [](const char* face) {
        LOGFONTA logFont{};
        logFont.lfHeight = -13;
        // The structure is zeroed and the last byte is never written, so a name of any length
        // stays terminated.
        std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
        return CreateFontIndirectA(&logFont);
    };
    HFONT main = fontOf("DejaVu Sans");
    HFONT cjk = fontOf("Droid Sans Fallback");
    const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
    const char* kanji = "\xE6\x97\xA5\xE6\x9C\xAC";  // U+65E5 U+672C.

    // Each glyph stands on the baseline of the face it is drawn with.
    HGDIOBJ old = SelectObject(m_dc, cjk);
    const SIZE cjkExtent = Extent(kanji);
    const RECT cjkInk = InkOf(kanji, format);
    const int cjkAscent = Metrics().tmAscent;
    SelectObject(m_dc, main);
    const RECT mainInk = InkOf(kanji, format);
    const int mainAscent = Metrics().tmAscent;
    const SIZE mixed = Extent("\xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC\xE2\x82\xAC");  // "é日本€"
    const SIZE latin = Extent("\xC3\xA9\xE2\x82\xAC");
    SelectObject(m_dc, old);
    DeleteObject(main);
    DeleteObject(cjk);

    // With a zero extent the sum at the end could hold without the characters being measured at
    // all.
    ASSERT_GT(cjkExtent.cx, 0);
    RECT shifted = cjkInk;
    // Both renderings start at the same top, so the baselines differ by the ascents: with 13 for
    // the main face and 12 for the fallback, the ink sits one pixel lower.
    OffsetRect(&shifted, 0, mainAscent - cjkAscent);
    EXPECT_EQ(mainInk, shifted) << "the characters are not the fallback face's glyphs";
    EXPECT_EQ(mixed.cx, latin.cx + cjkExtent.cx);
}

// Right-to-left text is drawn from the right: "של" shows ל at the left and
// ש after it, as the two letters drawn one by one in that order. With the
// reading flag a neutral end goes to the left too.
TEST_F(TextTest, RightToLeftTextIsDrawnFromTheRight) {
    const std::vector<std::uint32_t> word = Render("של", DT_SINGLELINE | DT_NOCLIP);
    const RECT all{0, 0, kWidth, kHeight};
    // Builds the expected picture by hand, on the same background and at the same corner (4, 4)
    // that Render uses. The transparent mode Render set is still in force, so the second letter
    // cannot paint over the first.
    FillRect(m_dc, &all, GetSysColorBrush(COLOR_WINDOW));
    TextOutA(m_dc, 4, 4, "ל", -1);
    TextOutA(m_dc, 4 + Extent("ל").cx, 4, "ש", -1);
    const std::vector<std::uint32_t> byLetter(m_surface.Pixels(), m_surface.Pixels() + kWidth * kHeight);
    EXPECT_EQ(word, byLetter);

    // Only the neutral "!" changes sides; the Latin letters keep their left-to-right order.
    EXPECT_EQ(Render("abc!", DT_SINGLELINE | DT_RTLREADING), Render("!abc", DT_SINGLELINE));
    EXPECT_NE(Render("abc!", DT_SINGLELINE), Render("!abc", DT_SINGLELINE));
    EXPECT_EQ(Extent("שלום").cx, Extent("ש").cx + Extent("ל").cx + Extent("ו").cx + Extent("ם").cx);
}

// Emoji come from the colour bitmap face, in their own colours, scaled to
// the line: "📁✅" and the ZWJ sequence of the rainbow flag are coloured pictures no taller than
// the line, not the empty boxes of a face without them.
TEST_F(TextTest, EmojiAreDrawnInColourWithinTheLine) {
    const TEXTMETRICA metrics = Metrics();
    for (const char* text : {"\U0001F4C1\u2705", "\U0001F3F3\uFE0F\u200D\U0001F308"}) {
        SCOPED_TRACE(text);
        Render(text, DT_SINGLELINE | DT_NOCLIP);
        const std::optional<RECT> ink = InkBounds();
        ASSERT_TRUE(ink.has_value());
        EXPECT_LE(ink->bottom - ink->top, metrics.tmHeight);
        EXPECT_GE(ink->bottom - ink->top, metrics.tmAscent / 2) << "scaled to the line, not to a dot";
        int coloured = 0;
        for (int y = ink->top; y < ink->bottom; ++y) {
            for (int x = ink->left; x < ink->right; ++x) {
                const COLORREF c = At(x, y);
                // Black text on white gives equal channels even where it is blended to grey, so
                // (128, 128, 128) adds 0 while (200, 0, 0) adds 1.
                coloured += GetRValue(c) != GetGValue(c) || GetGValue(c) != GetBValue(c);
            }
        }
        EXPECT_GT(coloured, 10) << "drawn in the emoji's colours, not in the text colour";
    }
    EXPECT_EQ(Extent("\U0001F468\u200D\U0001F469\u200D\U0001F467").cx, Extent("\U0001F468").cx)
        << "a ZWJ sequence (a family) is one picture";
}

}  // namespace
