// Popup menus driven by the keyboard and the mouse on the headless host: the
// item chosen or none, the owner told first and after, the menu window that
// never takes the focus and stays on the work area, and its pixels.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/platform_test.h"

namespace {

using testing_support::PlatformTest;

// Ids start at 1 because 0 is what TrackPopupMenu answers under TPM_RETURNCMD when nothing was
// chosen. They do not follow the order of the items: kFind is 4 but sits at position 3, kExit is 3
// but sits at position 5.
enum Command : UINT_PTR { kOpen = 1, kSave = 2, kExit = 3, kFind = 4, kFormat = 5 };

// Holds an owner window that records what it is told and a six-item menu. TrackPopupMenu returns
// only once the menu has closed, so a test queues its input and its measurements as host steps
// beforehand, and its last step must close the menu by a choice, a dismissal or DestroyMenu.
class MenuTest : public PlatformTest {
protected:
    MenuTest() {
        // The handler only records and returns an empty optional, so it supplies no answer of its
        // own to any message.
        owner = CreateTopLevel({100, 100, 500, 400}, [this](HWND, UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_INITMENUPOPUP) {
                // WM_INITMENUPOPUP carries the menu's handle in wParam; it is rebuilt from its
                // 32-bit value so that tests can compare it with `menu`.
                initialised.push_back(HMENU::FromValue(static_cast<std::uint32_t>(wParam)));
                menuShownAtInit = IsWindowVisible(MenuWindow());
                if (onInit) onInit();
            }
            // For a choice from a menu the high word of wParam is 0, so the whole value can be
            // compared with the item's id.
            if (message == WM_COMMAND) commands.push_back(wParam);
            if (message == WM_LBUTTONDOWN) ++ownerPresses;
            return std::optional<LRESULT>();
        });
        SetFocus(owner);
        RunUntilIdle();
        menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, kOpen, "&Open");
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING | MF_GRAYED, kSave, "&Save");
        AppendMenuA(menu, MF_STRING, kFind, "&Find");
        AppendMenuA(menu, MF_STRING, kFormat, "F&ormat");
        AppendMenuA(menu, MF_STRING, kExit, "E&xit");
    }
    // Destroys whatever handle `menu` holds at the end, so a test that destroys the menu itself
    // puts a new one in its place.
    ~MenuTest() override { DestroyMenu(menu); }

    // "#32768" is the system's class name for menu windows. The search is made afresh on each
    // call, so a test sees the menu's closing without keeping a handle to it.
    static HWND MenuWindow() { return FindWindowExA(HWND(), HWND(), "#32768", nullptr); }
    RECT MenuRect() const {
        RECT rect{};
        GetWindowRect(MenuWindow(), &rect);
        return rect;
    }
    // The rows of the menu's client area that show the highlight, as
    // [top, bottom); {-1, -1} when none does.
    std::pair<int, int> HighlightSpan() const {
        const int height = MenuRect().bottom - MenuRect().top;
        int top = -1, bottom = -1;
        for (int y = 0; y < height; ++y) {
            // Column 4 lies inside the frame and left of the text, so a lit row shows its plain
            // background there. Only the outermost rows are kept: if rows 3 to 20 match, the
            // answer is {3, 21}.
            if (ScreenPixel(MenuWindow(), {4, y}) != Colour(COLOR_HIGHLIGHT)) continue;
            if (top < 0) top = y;
            bottom = y + 1;
        }
        return {top, bottom};
    }
    // A COLORREF keeps red in its low byte, while the screen's pixels have it in the high one, as
    // 0xRRGGBB. The COLORREF 0x00800000, a pure blue of 0x80, therefore becomes 0x000080.
    static std::uint32_t Colour(int sysColour) {
        const COLORREF c = GetSysColor(sysColour);
        return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }

    // Runs the menu with `steps` done while it is shown; answers what TrackPopupMenu does.
    BOOL Track(UINT flags, POINT at, const std::vector<std::function<void()>>& steps) {
        // The steps must be queued before the call below, which does not come back until the menu
        // is closed. A step that has to see the effect of its own input queues a further step for
        // the look.
        for (const auto& step : steps) Host().AddStep(step);
        return TrackPopupMenu(menu, flags, at.x, at.y, 0, owner, nullptr);
    }
    // The keys are captured by value because the returned function runs later, when the parameter
    // is gone.
    std::function<void()> Keys(std::vector<unsigned> keys) {
        return [this, keys] {
            for (unsigned key : keys) Host().Key(key);
        };
    }

    HWND owner;
    HMENU menu;
    std::vector<HMENU> initialised;
    // Starts true, so that a false can only come from the handler having run while no menu was
    // visible.
    bool menuShownAtInit = true;
    // Runs inside WM_INITMENUPOPUP when set, for tests that change the menu at that moment.
    std::function<void()> onInit;
    std::vector<WPARAM> commands;
    int ownerPresses = 0;
};

TEST_F(MenuTest, TheKeyboardMovesPastSeparatorsAndUnavailableItemsAndChooses) {
    struct Case {
        const char* what;
        std::vector<unsigned> keys;
        std::string typed;
        UINT_PTR chosen;
    };
    // The items are Open, a separator, Save (grayed), Find, Format, Exit. Two presses of Down
    // light Open at position 0 and then, passing positions 1 and 2, Find at 3. Cases whose input
    // leaves the menu open, such as Enter with nothing lit or the grayed mnemonic, need the
    // closing Escape or the call would not return.
    const Case cases[] = {
        {"down, enter", {VK_DOWN, VK_RETURN}, "", kOpen},
        {"past the separator and the grayed item", {VK_DOWN, VK_DOWN, VK_RETURN}, "", kFind},
        {"up from none is the last", {VK_UP, VK_RETURN}, "", kExit},
        {"down wraps to the first", {VK_END, VK_DOWN, VK_RETURN}, "", kOpen},
        {"up wraps to the last", {VK_HOME, VK_UP, VK_RETURN}, "", kExit},
        {"enter with nothing highlighted chooses nothing", {VK_RETURN, VK_ESCAPE}, "", 0},
        {"escape", {VK_DOWN, VK_ESCAPE}, "", 0},
        {"alt", {VK_DOWN, VK_MENU}, "", 0},
        {"a mnemonic chooses", {}, "x", kExit},
        {"upper case too", {}, "X", kExit},
        {"a grayed item's mnemonic does nothing", {VK_ESCAPE}, "s", 0},
    };
    for (const Case& c : cases) {
        const auto keys = c.keys;
        const std::string typed = c.typed;
        const BOOL chosen = Track(TPM_RETURNCMD, {150, 150}, {[&, keys, typed] {
                                      // Typed characters go in ahead of the keys, so in the grayed
                                      // mnemonic's case "s" meets an open menu and Escape then
                                      // closes it.
                                      if (!typed.empty()) Host().Type(typed);
                                      for (unsigned key : keys) Host().Key(key);
                                  }});
        EXPECT_EQ(static_cast<UINT_PTR>(chosen), c.chosen) << c.what;
        EXPECT_FALSE(IsWindow(MenuWindow())) << c.what;
    }
    EXPECT_TRUE(commands.empty()) << "TPM_RETURNCMD answers instead of posting";
}

TEST_F(MenuTest, ASharedMnemonicHighlightsTheNextItemWithItUntilEnter) {
    // Added at position 6 with id 6. The first "f" lights Find, the second moves on to Fold, and
    // Enter chooses it. Had the first "f" chosen at once, or the second not moved on, the answer
    // would be kFind, 4.
    AppendMenuA(menu, MF_STRING, 6, "&Fold");  // "Find" and "Fold" share F; "F&ormat" has O.
    const BOOL chosen = Track(TPM_RETURNCMD, {150, 150}, {[this] {
                                  Host().Type("f");
                                  Host().Type("f");
                                  Host().Key(VK_RETURN);
                              }});
    EXPECT_EQ(static_cast<UINT_PTR>(chosen), 6u);
}

TEST_F(MenuTest, TheOwnerIsToldBeforeShowingAndCanMakeAnItemAvailable) {
    // EnableMenuItem answers the item's former state, hence MF_GRAYED although the call enables
    // it.
    onInit = [this] { EXPECT_EQ(EnableMenuItem(menu, kSave, MF_ENABLED), MF_GRAYED); };
    // The same keys choose Find in the keyboard test; with Save available the second Down stops
    // there instead.
    const BOOL chosen = Track(TPM_RETURNCMD, {150, 150}, {Keys({VK_DOWN, VK_DOWN, VK_RETURN})});
    EXPECT_EQ(static_cast<UINT_PTR>(chosen), kSave);
    EXPECT_EQ(initialised, std::vector<HMENU>{menu});
    EXPECT_FALSE(menuShownAtInit);
}

TEST_F(MenuTest, WithoutReturnCmdTheChoiceIsPostedAsACommand) {
    // Without TPM_RETURNCMD the answer says only whether something was chosen. The id comes as a
    // posted WM_COMMAND, so the queue must be run before `commands` is looked at.
    EXPECT_TRUE(Track(0, {150, 150}, {Keys({VK_DOWN, VK_RETURN})}));
    RunUntilIdle();
    EXPECT_EQ(commands, std::vector<WPARAM>{kOpen});
    EXPECT_FALSE(Track(0, {150, 150}, {Keys({VK_ESCAPE})}));
    RunUntilIdle();
    // Still the one command from the first run: Escape posted none.
    EXPECT_EQ(commands.size(), 1u);
}

TEST_F(MenuTest, ThePointerHighlightsAndAReleaseOnAnItemChoosesIt) {
    UINT_PTR highlighted = 0;
    const BOOL chosen =
        Track(TPM_RETURNCMD, {150, 150}, {[&] {
                  const RECT rect = MenuRect();
                  // The rectangle's bottom is exclusive, so 8 pixels above it falls within the
                  // last row, past the frame.
                  const POINT over{rect.left + 20, rect.bottom - 8};  // The last item.
                  Host().MouseMove(over);
                  // The colour is read in a step of its own, after the menu has had the pointer's
                  // move. `rect` and `over` are copied because the outer step's locals are gone by
                  // then.
                  Host().AddStep([&, rect, over] {
                      highlighted = ScreenPixel(MenuWindow(), {4, over.y - rect.top}) == Colour(COLOR_HIGHLIGHT);
                      Host().Click(over);
                  });
              }});
    EXPECT_TRUE(highlighted);
    EXPECT_EQ(static_cast<UINT_PTR>(chosen), kExit);
}

TEST_F(MenuTest, AClickOutsideDismissesAndGoesNowhere) {
    // The point lies within the owner but away from the menu, so a press that was passed on would
    // be counted in ownerPresses.
    const BOOL chosen = Track(TPM_RETURNCMD, {150, 150}, {[&] { Host().Click(ScreenPoint(owner, {350, 250})); }});
    EXPECT_EQ(chosen, 0);
    EXPECT_FALSE(IsWindow(MenuWindow()));
    // Lets any press still waiting reach the owner, so that the zero below means something.
    RunUntilIdle();
    EXPECT_EQ(ownerPresses, 0);
}

// The program destroys the menu while it is shown: the menu closes at once,
// and the pointer and a click where it was choose nothing.
TEST_F(MenuTest, DestroyingTheShownMenuClosesIt) {
    bool goneAtOnce = false;
    const BOOL chosen = Track(TPM_RETURNCMD, {150, 150}, {[&] {
                                  // Taken first, since the menu's window, and with it the place to
                                  // click, is gone after DestroyMenu.
                                  const RECT rect = MenuRect();
                                  ASSERT_TRUE(DestroyMenu(menu));
                                  goneAtOnce = !IsWindow(MenuWindow());
                                  const POINT over{rect.left + 20, rect.bottom - 8};
                                  Host().MouseMove(over);
                                  Host().Click(over);
                              }});
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(goneAtOnce);
    EXPECT_FALSE(IsWindow(MenuWindow()));
    RunUntilIdle();
    EXPECT_TRUE(commands.empty());
    menu = CreatePopupMenu();  // Shown again, the new menu works.
    AppendMenuA(menu, MF_STRING, kOpen, "&Open");
    EXPECT_EQ(static_cast<UINT_PTR>(Track(TPM_RETURNCMD, {150, 150}, {Keys({VK_DOWN, VK_RETURN})})), kOpen);
}

TEST_F(MenuTest, AReleaseOnASeparatorOrAGrayedItemChoosesNothingAndLeavesNothingLit) {
    // These outlive the nested steps, which fill them by reference while Track runs; `rect` is
    // local to the first step and so is copied into the later ones.
    std::pair<int, int> first, overSeparator, overGrayed;
    const BOOL chosen = Track(TPM_RETURNCMD, {150, 150}, {[&] {
                                  const RECT rect = MenuRect();
                                  Host().MouseMove({rect.left + 20, rect.top + 6});
                                  Host().AddStep([&, rect] {
                                      first = HighlightSpan();
                                      // Below the first item: the separator, then Save (grayed).
                                      Host().Click({rect.left + 20, rect.top + first.second + 3});
                                      Host().AddStep([&, rect] {
                                          overSeparator = HighlightSpan();
                                          Host().Click({rect.left + 20, rect.top + first.second + 12});
                                          Host().AddStep([&] {
                                              overGrayed = HighlightSpan();
                                              Host().Key(VK_ESCAPE);
                                          });
                                      });
                                  });
                              }});
    EXPECT_EQ(chosen, 0);
    EXPECT_GT(first.second - first.first, 10) << "the first item lit under the pointer";
    EXPECT_EQ(overSeparator, std::make_pair(-1, -1));
    EXPECT_EQ(overGrayed, std::make_pair(-1, -1));
}

TEST_F(MenuTest, TheMenuIsAPopupThatNeverTakesTheFocusAndStaysOnTheWorkArea) {
    // Leaves only 10 pixels to the right of and below the point {630, 470}, too few for the menu
    // to open in its usual direction.
    Host().SetWorkArea({0, 0, 640, 480});
    struct Seen {
        bool visible = false;
        HWND focus, active;
        RECT rect{};
    } seen;
    const BOOL chosen =
        Track(TPM_RETURNCMD, {630, 470}, {[&] {
                  // Gathered while the menu is up, as its window no longer exists once Track
                  // returns. The comparison with FALSE makes a bool of the BOOL, which braces
                  // would otherwise refuse as narrowing.
                  seen = {IsWindowVisible(MenuWindow()) != FALSE, GetFocus(), GetActiveWindow(), MenuRect()};
                  Host().Key(VK_ESCAPE);
              }});
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.focus, owner);
    EXPECT_EQ(seen.active, owner);
    // Opened up and to the left of a point near the corner, whole on the work area.
    EXPECT_EQ(seen.rect.right, 630);
    EXPECT_EQ(seen.rect.bottom, 470);
    EXPECT_GE(seen.rect.left, 0);
    EXPECT_GE(seen.rect.top, 0);
    EXPECT_EQ(GetFocus(), owner);
}

// Rows are found by their highlight: Open lit by Down, then Find; Save
// (grayed) lies just above Find.
TEST_F(MenuTest, TheDrawnMenuShowsTheLitItemTheOthersAndTheGrayedOneInTheirColours) {
    std::pair<int, int> open, find;
    struct Count {
        int text = 0, gray = 0, lit = 0, menu = 0;
    };
    Count openRow, saveRow, findRow;
    // Tallies exact matches only, so a blended pixel at a glyph's edge counts for none of the
    // four. The rows are half-open, as HighlightSpan gives them.
    const auto count = [this](std::pair<int, int> rows) {
        Count c;
        const int width = MenuRect().right - MenuRect().left;
        for (int y = rows.first; y < rows.second; ++y) {
            for (int x = 3; x < width - 3; ++x) {  // Inside the frame, whose edges are black and white.
                const std::uint32_t pixel = ScreenPixel(MenuWindow(), {x, y});
                c.text += pixel == Colour(COLOR_MENUTEXT);
                c.gray += pixel == Colour(COLOR_GRAYTEXT);
                c.lit += pixel == Colour(COLOR_HIGHLIGHTTEXT);
                c.menu += pixel == Colour(COLOR_MENU);
            }
        }
        return c;
    };
    Track(TPM_RETURNCMD, {150, 150}, {[&] {
              Host().Key(VK_DOWN);
              Host().AddStep([&] {
                  open = HighlightSpan();
                  openRow = count(open);
                  Host().Key(VK_DOWN);
                  Host().AddStep([&] {
                      find = HighlightSpan();
                      const int height = open.second - open.first;
                      // Save cannot be lit, so its rows are worked out from its neighbours: with
                      // Open at {3, 21} and Find at {43, 61}, the height is 18 and Save is {25,
                      // 43}. This relies on text rows being equally high, which is checked below
                      // for Open and Find.
                      saveRow = count({find.first - height, find.first});
                      // Moves the highlight back to Open, so that Find's rows can be counted again
                      // in their ordinary colours.
                      Host().Key(VK_UP);
                      Host().AddStep([&] {
                          findRow = count(find);
                          Host().Key(VK_ESCAPE);
                      });
                  });
              });
          }});
    ASSERT_GT(open.second - open.first, 10);
    EXPECT_EQ(find.second - find.first, open.second - open.first);
    EXPECT_GT(openRow.lit, 10) << "the lit item's text";
    EXPECT_EQ(openRow.text, 0);
    EXPECT_GT(saveRow.gray, 10);
    EXPECT_EQ(saveRow.text, 0);
    EXPECT_GT(saveRow.menu, 0);
    EXPECT_GT(findRow.text, 10) << "Find, no longer lit";
    EXPECT_EQ(findRow.lit, 0);
}

TEST_F(MenuTest, MenusAreHandlesOfTheirOwnWithItemsByCommandOrPosition) {
    // The separator counts as an item and takes up position 1.
    EXPECT_EQ(GetMenuItemCount(menu), 6);
    EXPECT_EQ(GetMenuItemID(menu, 1), static_cast<UINT>(-1)) << "a separator";
    EXPECT_EQ(GetMenuItemID(menu, 5), kExit);
    EXPECT_EQ(GetMenuState(menu, kSave, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION), MF_SEPARATOR);
    // No item has the id 99, and the answer for an unknown item is -1, which cannot be mistaken
    // for a former state.
    EXPECT_EQ(EnableMenuItem(menu, 99, MF_GRAYED), static_cast<UINT>(-1));
    char text[16];
    // The length counts the ampersand but not the terminating null: "F&ormat" is 7 characters.
    EXPECT_EQ(GetMenuStringA(menu, 4, text, sizeof text, MF_BYPOSITION), 7);
    EXPECT_STREQ(text, "F&ormat");

    const HMENU gone = CreatePopupMenu();
    EXPECT_TRUE(DestroyMenu(gone));
    EXPECT_FALSE(IsMenu(gone));
    EXPECT_FALSE(DestroyMenu(gone));
    EXPECT_FALSE(AppendMenuA(gone, MF_STRING, 1, "x"));
    // No steps are queued here, so the call has to fail at once instead of waiting on a menu.
    EXPECT_FALSE(TrackPopupMenu(gone, TPM_RETURNCMD, 0, 0, 0, owner, nullptr));
    EXPECT_NE(CreatePopupMenu(), gone) << "a stale handle never names a newcomer";
}

}  // namespace
