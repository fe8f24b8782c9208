// The caption toolbar by its pixels: the label from window x 2, the strip on
// the window's last 88 columns with its 3-D colours, the edge exactly on the
// hot button, the first two columns left alone, and low bars.
#include <cstdlib>
#include <functional>
#include <string>

#include "res/button_strip.h"
#include "tests/application/toolbar_fixture.h"

namespace {

class ToolbarPaintTest : public ToolbarTest {
protected:
    static std::uint32_t Sys(int index) { return ScreenColour(GetSysColor(index)); }
    // The strip's colour at (x, y) as loaded: its grey and face mapped to the
    // 3-D colours of the moment it was loaded.
    static std::uint32_t StripColour(int x, int y, std::uint32_t shadow, std::uint32_t face) {
        const std::uint8_t index = button_strip::ColourAt(x, y);
        if (index == 7) return shadow;
        if (index == 8) return face;
        const auto& c = button_strip::kColours[index];
        return (std::uint32_t{c[0]} << 16) | (std::uint32_t{c[1]} << 8) | c[2];
    }
    // Every strip pixel that shows, for a bar `width` wide whose buttons start at `top`.
    void ExpectStrip(int width, int top, int height, std::uint32_t shadow, std::uint32_t face) {
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < button_strip::kWidth; ++x) {
                if (y - top < 0 || y - top >= button_strip::kHeight) continue;
                wrong += ToolbarPixel(width - 88 + x, y) != StripColour(x, y - top, shadow, face);
            }
        }
        EXPECT_EQ(wrong, 0) << "strip pixels that differ";
    }
    // Every strip pixel that shows in a bar 300 wide and `height` high: the
    // strip's own colours, apart from the sides of a raised edge on `hot`
    // (none for kNoHot). The edge's corners are the edge drawing's business.
    void ExpectEdgeOn(int hot, int height = 20) {
        const int top = (height - 20) / 2;
        const std::uint32_t light = Sys(COLOR_3DHIGHLIGHT), dark = Sys(COLOR_3DSHADOW), face = Sys(COLOR_3DFACE);
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < button_strip::kWidth; ++x) {
                const int sy = y - top;
                if (sy < 0 || sy >= button_strip::kHeight) continue;
                const int bx = x - 22 * hot;
                const bool inHot = hot != kNoHot && bx >= 0 && bx < 22;
                const bool left = inHot && bx == 0, right = inHot && bx == 21;
                const bool upper = inHot && sy == 0, lower = inHot && sy == 19;
                if ((left || right) && (upper || lower)) continue;
                const std::uint32_t expected = left || upper    ? light
                                               : right || lower ? dark
                                                                : StripColour(x, sy, dark, face);
                wrong += ToolbarPixel(212 + x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "strip pixels that differ, hot " << hot;
    }
    static constexpr int kNoHot = 4;
    // A screen point over none of the program's windows.
    POINT OffTheWindows() const {
        RECT window;
        GetWindowRect(m_parent.GetSafeHwnd(), &window);
        return {window.right + 40, window.top + 10};
    }

    // The first inked column of `text` drawn at x 0 in the stock GUI font.
    static int InkStart(const char* text) {
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateBitmap(200, 20, 1, 32, nullptr);
        CBitmap* replaced = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, 200, 20, RGB(255, 255, 255));
        memory.SelectStockObject(DEFAULT_GUI_FONT);
        memory.SetBkMode(TRANSPARENT);
        memory.SetTextColor(RGB(0, 0, 0));
        CRect box(0, 0, 200, 20);
        memory.DrawText(text, -1, &box, DT_VCENTER | DT_SINGLELINE);
        int start = -1;
        for (int x = 0; x < 200 && start < 0; ++x) {
            for (int y = 0; y < 20; ++y) {
                if (memory.GetPixel(x, y) == RGB(0, 0, 0)) {
                    start = x;
                    break;
                }
            }
        }
        memory.SelectObject(replaced);
        return start;
    }
    void Repaint() {
        m_toolbar.Invalidate(FALSE);
        m_toolbar.UpdateWindow();
        RunUntilIdle();
    }
    // The leftmost and rightmost column holding `colour` in rows 0 to height - 1.
    std::pair<int, int> ColumnsOf(std::uint32_t colour, int width, int height) {
        int left = width, right = -1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (ToolbarPixel(x, y) != colour) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        return {left, right};
    }
};

TEST_F(ToolbarPaintTest, TheLabelStartsAtXTwoAndTheStripFillsTheLast88Columns) {
    MakeToolbar(300, 20);
    ExpectStrip(300, 0, 20, Sys(COLOR_3DSHADOW), Sys(COLOR_3DFACE));
    const auto [inkLeft, inkRight] = ColumnsOf(Sys(COLOR_WINDOWTEXT), 212, 20);
    EXPECT_EQ(inkLeft, 2 + InkStart("Directories:"));
    EXPECT_LT(inkRight, 100);
    EXPECT_EQ(ToolbarPixel(150, 10), Sys(COLOR_BTNFACE));
}

// Every pixel of the label, in a bar taller than the text: the window text
// in the stock GUI font and the window-text colour straight on the face
// (no background of its own), one line centred vertically, from window x 2.
TEST_F(ToolbarPaintTest, TheLabelIsTheWindowTextInTheGuiFontCentredOnTheFace) {
    const int width = 300, height = 26, labelWidth = width - 90;
    MakeToolbar(width, height);
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(labelWidth, height, 1, 32, nullptr);
    CBitmap* replaced = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, labelWidth, height, GetSysColor(COLOR_BTNFACE));
    memory.SelectStockObject(DEFAULT_GUI_FONT);
    memory.SetBkMode(TRANSPARENT);
    memory.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    CRect box(0, 0, width, height);
    memory.DrawText("Directories:", -1, &box, DT_VCENTER | DT_SINGLELINE);
    int wrong = 0, inkTop = height, inkBottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < labelWidth; ++x) {
            const std::uint32_t expected = ScreenColour(memory.GetPixel(x, y));
            wrong += ToolbarPixel(2 + x, y) != expected;
            if (expected == Sys(COLOR_WINDOWTEXT)) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    memory.SelectObject(replaced);
    EXPECT_EQ(wrong, 0) << "label pixels that differ";
    ASSERT_LE(inkTop, inkBottom) << "the label has ink";
    EXPECT_LE(std::abs(inkTop - (height - 1 - inkBottom)), 3) << "centred: rows " << inkTop << " to " << inkBottom;
}

TEST_F(ToolbarPaintTest, TheWindowsFirstTwoColumnsAreNotPainted) {
    MakeToolbar(300, 20);
    {
        CClientDC dc(&m_toolbar);
        dc.FillSolidRect(0, 0, 2, 20, RGB(1, 2, 3));
    }
    Repaint();
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(ToolbarPixel(0, y), 0x010203u) << y;
        EXPECT_EQ(ToolbarPixel(1, y), 0x010203u) << y;
    }
    EXPECT_EQ(ToolbarPixel(2, 0), Sys(COLOR_BTNFACE));
}

// The bar is a tab stop, so its focus shows: a dotted frame around the
// label and nowhere else, gone again with the focus.
TEST_F(ToolbarPaintTest, TheFocusedBarFramesItsLabelAndLosingTheFocusRestoresThePicture) {
    const int width = 300, height = 26;
    MakeToolbar(width, height);
    const auto picture = [&] {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(ToolbarPixel(x, y));
        return pixels;
    };
    const std::vector<std::uint32_t> unfocused = picture();
    ::SetFocus(m_toolbar.GetSafeHwnd());
    RunUntilIdle();  // The bar repaints itself when the focus comes and goes.
    const std::vector<std::uint32_t> focused = picture();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (focused[y * width + x] == unfocused[y * width + x]) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    ASSERT_LE(left, right) << "the focus shows";
    const auto [inkLeft, inkRight] = ColumnsOf(Sys(COLOR_WINDOWTEXT), width - 90, height);
    EXPECT_EQ(left, 2) << "from the label's first column";
    EXPECT_GT(right, inkRight) << "past the label's last ink";
    EXPECT_LT(right, width - 90) << "clear of the strip";
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, height - 1);
    ::SetFocus(m_list.GetSafeHwnd());
    RunUntilIdle();
    EXPECT_EQ(picture(), unfocused);
}

TEST_F(ToolbarPaintTest, ALongLabelIsCoveredByTheStrip) {
    MakeToolbar(300, 20, "A label far too long for the bar, running on and on under every button");
    ExpectStrip(300, 0, 20, Sys(COLOR_3DSHADOW), Sys(COLOR_3DFACE));
    const auto [inkLeft, inkRight] = ColumnsOf(Sys(COLOR_WINDOWTEXT), 212, 20);
    EXPECT_GT(inkRight, 200) << "the label reaches the strip";
}

// Part of the example: hot button 3 in a bar 300 wide shows on window x 278 to 299.
TEST_F(ToolbarPaintTest, TheHotButtonIsRaisedAndThePressedOneSunkenExactlyOnItsRectangle) {
    MakeToolbar(300, 20);
    const std::uint32_t light = Sys(COLOR_3DHIGHLIGHT), dark = Sys(COLOR_3DSHADOW);
    MoveTo({290, 10});
    ASSERT_EQ(m_toolbar.Hot(), 3);
    const struct {
        POINT at;
        bool raisedLight;  // Light when raised, dark when sunken.
    } sides[] = {{{278, 5}, true}, {{290, 0}, true}, {{299, 5}, false}, {{290, 19}, false}};
    for (const auto& side : sides) {
        EXPECT_EQ(ToolbarPixel(side.at.x, side.at.y), side.raisedLight ? light : dark) << side.at.x << "," << side.at.y;
    }
    EXPECT_EQ(ToolbarPixel(277, 5), StripColour(65, 5, dark, Sys(COLOR_3DFACE))) << "the edge stays on its button";

    Press({290, 10});
    MoveTo({100, 10});  // Wherever the pointer goes, the pressed button stays sunken.
    for (const auto& side : sides) {
        EXPECT_EQ(ToolbarPixel(side.at.x, side.at.y), side.raisedLight ? dark : light) << side.at.x << "," << side.at.y;
    }
    Release({100, 10});
    ExpectStrip(300, 0, 20, dark, Sys(COLOR_3DFACE));  // No button hot: no edge.
}

// The edge is on the button under the pointer and nowhere else: the old hot
// button is repainted when the pointer moves on, and no edge stays once the
// pointer has gone, however it went.
TEST_F(ToolbarPaintTest, TheEdgeFollowsThePointerAndGoesWithIt) {
    MakeToolbar(300, 20);
    const POINT list = RowScreenPoint(1);
    const struct {
        const char* what;
        std::function<void()> step;
        int hot;
    } steps[] = {
        {"onto Move Down",
         [&] {
             MoveTo({290, 10});
         },
         3},
        {"on to Move Up",
         [&] {
             MoveTo({270, 10});
         },
         2},
        {"on to New",
         [&] {
             MoveTo({220, 10});
         },
         0},
        {"onto the label",
         [&] {
             MoveTo({100, 10});
         },
         kNoHot},
        {"back onto Delete",
         [&] {
             MoveTo({240, 10});
         },
         1},
        {"over the border",
         [&] {
             MoveTo({300, 10});
         },
         kNoHot},
        {"back onto Move Up",
         [&] {
             MoveTo({270, 10});
         },
         2},
        {"in one jump to the list", [&] { m_host.MouseMove(list); }, kNoHot},
        {"back onto New",
         [&] {
             MoveTo({220, 10});
         },
         0},
        {"in one jump off the window", [&] { m_host.MouseMove(OffTheWindows()); }, kNoHot},
    };
    for (const auto& s : steps) {
        s.step();
        RunUntilIdle();
        EXPECT_EQ(m_toolbar.Hot(), s.hot) << s.what;
        ExpectEdgeOn(s.hot);
    }
}

// Buttons taller than the bar reach over its border, which is still not a button.
TEST_F(ToolbarPaintTest, InALowBarLeavingOverTheBorderLeavesNoEdge) {
    MakeToolbar(300, 15);
    for (const int border : {15, -1}) {  // Below and above the client area.
        MoveTo({270, 7});
        ExpectEdgeOn(2, 15);
        MoveTo({270, border});
        EXPECT_EQ(m_toolbar.Hot(), kNoHot) << border;
        ExpectEdgeOn(kNoHot, 15);
    }
}

TEST_F(ToolbarPaintTest, InALowBarTheStripsTopAndBottomRowsFallOutside) {
    MakeToolbar(300, 15);
    ExpectStrip(300, -2, 15, Sys(COLOR_3DSHADOW), Sys(COLOR_3DFACE));
}

// The strip's colours are fixed when it is loaded; the bar's face follows the system.
TEST_F(ToolbarPaintTest, AfterASystemColourChangeTheFaceFollowsAndTheStripKeepsItsColours) {
    MakeToolbar(300, 20);
    const std::uint32_t oldShadow = Sys(COLOR_3DSHADOW), oldFace = Sys(COLOR_3DFACE);
    const ScopedSysColors changed({{COLOR_BTNFACE, RGB(200, 220, 240)}, {COLOR_3DSHADOW, RGB(10, 20, 30)}});
    Repaint();
    EXPECT_EQ(ToolbarPixel(150, 10), 0xC8DCF0u);
    ExpectStrip(300, 0, 20, oldShadow, oldFace);
}

}  // namespace
