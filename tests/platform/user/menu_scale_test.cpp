// The window menu on a scaled desktop: at 2 its rows, its separator and the
// room left of the text are twice their size at 1, as its font is.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/host/headless/headless_host.h"
#include "platform/user/instance.h"
#include "platform/user/user.h"

namespace {

struct MenuSizes {
    int row = 0;        // The highlight of the first item, top to bottom.
    int separator = 0;  // Between the first item's highlight and the next item's.
    int textLeft = 0;   // From the menu's left to the first item's text.
};

std::uint32_t PixelOf(COLORREF colour) {
    return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// The first and last rows of the menu's middle column in the highlight colour.
std::pair<int, int> Highlight(const host::HeadlessHost& host, const RECT& menu) {
    const std::uint32_t highlight = PixelOf(GetSysColor(COLOR_HIGHLIGHT));
    const int x = (menu.left + menu.right) / 2;
    int first = -1, last = -1;
    for (int y = menu.top; y < menu.bottom; ++y) {
        if (host.ScreenPixel({x, y}) != highlight) continue;
        if (first < 0) first = y;
        last = y;
    }
    return {first - menu.top, last + 1 - menu.top};
}

// The first column of the highlighted band that holds the text's colour.
int TextLeft(const host::HeadlessHost& host, const RECT& menu, std::pair<int, int> band) {
    const std::uint32_t text = PixelOf(GetSysColor(COLOR_HIGHLIGHTTEXT));
    for (int x = menu.left; x < menu.right; ++x)
        for (int y = menu.top + band.first; y < menu.top + band.second; ++y)
            if (host.ScreenPixel({x, y}) == text) return x - menu.left;
    return -1;
}

// Opens the window menu of a framed window (Move, a separator, Close) with
// Alt+Space and moves the highlight down the items with the arrow keys.
MenuSizes MeasureAt(double scale) {
    host::HeadlessHost host({1024, 768});
    host.SetDesktopScale(scale);
    user::Instance instance(host);
    WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &DefWindowProcA;
    windowClass.lpszClassName = "MenuScaleTest";
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowExA(0, "MenuScaleTest", "Menu", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                        100, 100, 300, 200, HWND(), HMENU(), HINSTANCE(), nullptr);
    SetFocus(window);
    instance.RunUntilIdle();

    MenuSizes sizes;
    RECT menu{};
    std::pair<int, int> move, close;
    host.AddStep([&] { host.Key(VK_DOWN); });
    host.AddStep([&] {
        GetWindowRect(FindWindowExA(HWND(), HWND(), "#32768", nullptr), &menu);
        move = Highlight(host, menu);
        sizes.textLeft = TextLeft(host, menu, move);
        host.Key(VK_DOWN);
    });
    host.AddStep([&] {
        close = Highlight(host, menu);
        host.Key(VK_ESCAPE);
    });
    host.Key(VK_SPACE, host::kAlt);
    instance.RunUntilIdle();
    sizes.row = move.second - move.first;
    sizes.separator = close.first - move.second;
    DestroyWindow(window);
    return sizes;
}

TEST(MenuScale, AtTwoRowsSeparatorsAndTheRoomBeforeTheTextAreTwiceTheirSize) {
    const MenuSizes once = MeasureAt(1.0);
    const MenuSizes twice = MeasureAt(2.0);
    ASSERT_GT(once.row, 10) << "the first item is highlighted";
    ASSERT_GT(once.separator, 0) << "the separator lies between Move and Close";
    ASSERT_GT(once.textLeft, 0) << "the text is drawn";
    EXPECT_LE(std::abs(twice.row - 2 * once.row), 1);
    EXPECT_LE(std::abs(twice.separator - 2 * once.separator), 1);
    EXPECT_LE(std::abs(twice.textLeft - 2 * once.textLeft), 2) << "the glyph's own bearing rounds apart";
}

}  // namespace
