// The window menu: opened by Alt+Space and by a press on the caption's left
// end, its items by the window's styles, Close and the keyboard move, and
// the menu going with its window.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/platform_test.h"

namespace {

using testing_support::PlatformTest;
using testing_support::WindowSpec;

// Drives the window menu with simulated input and checks the items it shows, the system commands
// it produces and the state it leaves its window in. MakeWindow creates and focuses a window whose
// handler records commands and closes in the fixture, then lets the default procedure act on them.
// What a test does inside an open menu goes into a host step, queued before the input that opens
// the menu; the expectations after that input read the finished result.
constexpr DWORD kFramed = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

class WindowMenuTest : public PlatformTest {
protected:
    // Each call overwrites `window`, so a test that loops destroys the old one first. The handler
    // only observes: returning nullopt leaves SC_CLOSE and WM_CLOSE to DefWindowProcA, which
    // carries them out.
    HWND MakeWindow(DWORD style, DWORD exStyle = 0) {
        WindowSpec windowSpec;
        windowSpec.style = style;
        windowSpec.exStyle = exStyle;
        windowSpec.rect = {100, 100, 400, 300};
        windowSpec.handler = [this](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            // The low four bits of a WM_SYSCOMMAND wParam are for the system's own use, so they
            // are masked off before comparing: 0xF012 is recorded as 0xF010, SC_MOVE.
            if (message == WM_SYSCOMMAND) commands.push_back(wParam & 0xFFF0);
            if (message == WM_CLOSE) ++closes;
            return std::nullopt;
        };
        window = CreateTestWindow(windowSpec);
        SetFocus(window);
        RunUntilIdle();
        return window;
    }
    // "#32768" is the system's window class for menus. The result is null when no menu is open,
    // which the tests read as the menu being closed.
    static HWND MenuWindow() { return FindWindowExA(HWND(), HWND(), "#32768", nullptr); }
    std::vector<std::string> Items() const {
        const HMENU menu = GetSystemMenu(window, FALSE);
        std::vector<std::string> items;
        for (int position = 0; position < GetMenuItemCount(menu); ++position) {
            char text[32] = {};
            GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
            const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
            items.push_back(state & MF_SEPARATOR ? "-" : std::string(text) + (state & MF_GRAYED ? " (grayed)" : ""));
        }
        return items;
    }
    // Opens the window menu with Alt+Space; `whileShown` runs with it open.
    void AltSpace(std::function<void()> whileShown) {
        // The step has to be waiting before the key opens the menu.
        Host().AddStep(std::move(whileShown));
        Key(VK_SPACE, host::kAlt);
    }

    HWND window;
    std::vector<WPARAM> commands;
    int closes = 0;
};

TEST_F(WindowMenuTest, TheItemsFollowTheWindowsStylesAndState) {
    struct Case {
        const char* what;
        DWORD style;
        DWORD exStyle;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"a dialog's frame", kFramed, 0, {"&Move", "-", "&Close"}},
        {"with a minimize box",
         kFramed | WS_MINIMIZEBOX,
         0,
         {"&Restore (grayed)", "&Move", "Mi&nimize", "-", "&Close"}},
        {"listed on the task bar",
         kFramed,
         WS_EX_APPWINDOW,
         {"&Restore (grayed)", "&Move", "Mi&nimize", "-", "&Close"}},
    };
    for (const Case& c : cases) {
        MakeWindow(c.style, c.exStyle);
        RECT shown{}, frame{};
        GetWindowRect(window, &frame);
        POINT clientTop{0, 0};
        ClientToScreen(window, &clientTop);
        // The menu's rectangle is read inside the step because the menu is gone afterwards. Escape
        // closes it without choosing an item, so `commands` must stay empty.
        AltSpace([&] {
            GetWindowRect(MenuWindow(), &shown);
            Host().Key(VK_ESCAPE);
        });
        EXPECT_EQ(Items(), c.items) << c.what;
        EXPECT_EQ(shown.left, frame.left) << c.what;
        EXPECT_EQ(shown.top, clientTop.y) << "just below the caption: " << c.what;
        EXPECT_FALSE(IsWindow(MenuWindow()));
        EXPECT_TRUE(commands.empty());
        DestroyWindow(window);
    }
}

TEST_F(WindowMenuTest, ClosePostsItsSystemCommandAndTheWindowCloses) {
    MakeWindow(kFramed);
    AltSpace([&] { Host().Type("c"); });
    EXPECT_EQ(commands, std::vector<WPARAM>{SC_CLOSE});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowMenuTest, APressOnTheCaptionsLeftEndOpensItAndElsewhereOnTheCaptionDoesNot) {
    MakeWindow(kFramed);
    RECT frame;
    GetWindowRect(window, &frame);
    bool shownAtLeftEnd = false;
    // The step runs during the first click only. StepsLeft() being 0 proves it was used up, so
    // nothing would close a menu that the second click opened by mistake.
    Host().AddStep([&] {
        shownAtLeftEnd = IsWindowVisible(MenuWindow()) != FALSE;
        Host().Key(VK_ESCAPE);
    });
    Click(POINT{frame.left + 8, frame.top + 10});
    EXPECT_TRUE(shownAtLeftEnd);
    EXPECT_EQ(Host().StepsLeft(), 0u);

    Click(POINT{frame.left + 100, frame.top + 10});
    EXPECT_FALSE(IsWindow(MenuWindow()));
    EXPECT_TRUE(commands.empty());
}

TEST_F(WindowMenuTest, MoveTakesTheArrowsThenEnterKeepsOrEscapePutsBack) {
    for (const bool keep : {true, false}) {
        MakeWindow(kFramed);
        AltSpace([&] {
            Host().Type("m");
            // Queued from inside the first step, so the arrows come after "m" has picked Move and
            // go to the move, not to the menu.
            Host().AddStep([&] {
                for (unsigned key : {VK_RIGHT, VK_RIGHT, VK_DOWN}) Host().Key(key);
                Host().Key(keep ? VK_RETURN : VK_ESCAPE);
            });
        });
        RECT rect;
        GetWindowRect(window, &rect);
        EXPECT_EQ(commands, std::vector<WPARAM>{SC_MOVE}) << keep;
        // Each arrow moves the window 8 pixels: two to the right take left from 100 to 116, one
        // down takes top from 100 to 108. Escape gives back 100 and 100.
        EXPECT_EQ(rect.left, keep ? 116 : 100) << keep;
        EXPECT_EQ(rect.top, keep ? 108 : 100) << keep;
        EXPECT_EQ(Host().StepsLeft(), 0u);
        // The keys went to the move, and the keyboard is the window's again.
        EXPECT_EQ(GetFocus(), window);
        // The fixture lives through both passes; without this the second would find two SC_MOVE
        // entries.
        commands.clear();
        DestroyWindow(window);
    }
}

TEST_F(WindowMenuTest, MinimizeAndRestoreFromTheMenu) {
    MakeWindow(kFramed, WS_EX_APPWINDOW);
    RECT before;
    GetWindowRect(window, &before);
    AltSpace([&] { Host().Type("n"); });
    EXPECT_TRUE(IsIconic(window));
    // The icon takes the keyboard again when it is clicked.
    RECT icon;
    GetWindowRect(window, &icon);
    Click(POINT{icon.left + 4, icon.top + 4});
    std::vector<std::string> itemsWhileIconic;
    AltSpace([&] {
        // Read while the window is still an icon, since the graying follows its present state:
        // Restore is available, Move and Minimize are not.
        itemsWhileIconic = Items();
        Host().Type("r");
    });
    EXPECT_EQ(itemsWhileIconic,
              (std::vector<std::string>{"&Restore", "&Move (grayed)", "Mi&nimize (grayed)", "-", "&Close"}));
    EXPECT_EQ(commands, (std::vector<WPARAM>{SC_MINIMIZE, SC_RESTORE}));
    EXPECT_FALSE(IsIconic(window));
    RECT after;
    GetWindowRect(window, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(WindowMenuTest, TheMenuGoesWithItsWindow) {
    MakeWindow(kFramed);
    // The handle is fetched before the window is destroyed so that IsMenu can test the same menu
    // afterwards.
    const HMENU menu = GetSystemMenu(window, FALSE);
    EXPECT_TRUE(IsMenu(menu));
    EXPECT_EQ(GetSystemMenu(window, FALSE), menu);
    DestroyWindow(window);
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_FALSE(GetSystemMenu(window, FALSE));
}

}  // namespace
