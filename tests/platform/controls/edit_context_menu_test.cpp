// The edit's context menu as a person opens and uses it: the right button,
// Shift+F10 and the menu key; which items are available in which state;
// choosing one does what its keys do; the focus stays with the edit.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/api/edit.h"
#include "platform/user/accessible.h"
#include "tests/platform/controls/edit_fixture.h"
#include "tests/platform/controls/recording_listener.h"

namespace edit_test {
namespace {

// Opens the edit's popup menu by mouse or keyboard and checks its items, its effects on text,
// selection and clipboard, and where the focus is. The menu runs until it is dismissed or an item
// is chosen, so what a test does with it open is queued as a host step before the click or key
// that opens it. Results are captured by reference in that step and checked after the menu has
// closed. Item availability comes from a subclass on the edit that reads the menu as it is about
// to open.
enum Item { kUndo, kCut, kCopy, kPaste, kDelete, kSelectAll };

class EditContextMenuTest : public EditTest {
protected:
    // Watches the edit for the menu it shows and records each item's availability.
    void WatchMenus() { SetWindowSubclass(m_edit, &Watch, 1, reinterpret_cast<DWORD_PTR>(this)); }
    static LRESULT Watch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
        // Sent just before the menu appears, with its handle in wParam, so the states read here
        // are the ones the user will see.
        if (message == WM_INITMENUPOPUP) {
            auto* test = reinterpret_cast<EditContextMenuTest*>(self);
            const HMENU menu = HMENU::FromValue(static_cast<std::uint32_t>(wParam));
            // Drops the previous menu's entries, which would otherwise pile up in front of the new
            // ones.
            test->available.clear();
            for (int position = 0; position < GetMenuItemCount(menu); ++position) {
                // GetMenuItemID gives -1 for a position without a command of its own, such as a
                // submenu. Counting one would shift the later entries against the expected list.
                if (GetMenuItemID(menu, position) == static_cast<UINT>(-1)) continue;
                test->available.push_back(
                    !(GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)));
            }
        }
        // Passed on in every case, so watching does not change how the edit behaves.
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    // "#32768" is the system's window class for menus. The result is null when no menu is open.
    static HWND MenuWindow() { return FindWindowExA(HWND(), HWND(), "#32768", nullptr); }

    // Right-clicks the edit's middle; `whileShown` runs with the menu open.
    void RightClick(std::function<void()> whileShown) {
        // Queued before the click, since the step has to be waiting by the time the menu opens.
        Host().AddStep(std::move(whileShown));
        Click(m_edit, {100, 10}, host::MouseButton::Right);
    }

    std::vector<bool> available;  // Undo, Cut, Copy, Paste, Delete, Select All.
};

// Selection {0, -1} is EM_SETSEL's way to select everything, which leaves Select All nothing to
// do. A read-only edit keeps only Copy and Select All; a password edit refuses Cut and Copy but
// still allows Paste and Delete.
TEST_F(EditContextMenuTest, EachItemIsAvailableOnlyWhenTheEditCanDoIt) {
    struct Case {
        const char* what;
        DWORD style;
        const char* text;
        std::pair<int, int> selection;
        const char* clipboard;
        bool typedFirst;
        std::vector<bool> expected;  // Undo, Cut, Copy, Paste, Delete, Select All.
    };
    const Case cases[] = {
        {"empty, nothing to paste", 0, "", {0, 0}, "", false, {false, false, false, false, false, false}},
        {"text, caret only, something to paste",
         0,
         "hello",
         {2, 2},
         "x",
         false,
         {false, false, false, true, false, true}},
        {"a selection", 0, "hello", {1, 3}, "", false, {false, true, true, false, true, true}},
        {"all selected", 0, "hello", {0, -1}, "", false, {false, true, true, false, true, false}},
        {"after typing", 0, "", {0, 0}, "", true, {true, false, false, false, false, true}},
        {"read-only", ES_READONLY, "hello", {1, 3}, "x", false, {false, false, true, false, false, true}},
        {"password", ES_PASSWORD, "hello", {1, 3}, "x", false, {false, false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        MakeFocusedEdit(c.style | ES_AUTOHSCROLL, c.text);
        WatchMenus();
        // Typing gives Undo something to take back; text set at creation does not, as the "hello"
        // cases expect.
        if (c.typedFirst) Type("ab");
        Send(EM_SETSEL, static_cast<WPARAM>(c.selection.first), c.selection.second);
        Host().SetClipboardText(c.clipboard);
        // Taken after the clipboard is set, so that only reads caused by opening the menu show up
        // as a difference.
        const int reads = Host().ClipboardReads();
        // Stays false if the step never runs, which also exposes a case where `available` still
        // holds the previous menu's states.
        bool shown = false;
        RightClick([&] {
            shown = IsWindowVisible(MenuWindow()) != FALSE;
            // Closes the menu without choosing anything, so the edit's state is left alone.
            Host().Key(VK_ESCAPE);
        });
        EXPECT_TRUE(shown) << c.what;
        EXPECT_EQ(available, c.expected) << c.what;
        // Another program's clipboard may be large or slow to hand over.
        EXPECT_EQ(Host().ClipboardReads(), reads) << c.what << ": Paste asks whether text is offered, fetching none";
        DestroyWindow(m_edit);
    }
}

TEST_F(EditContextMenuTest, ChoosingAnItemDoesWhatItsKeysDo) {
    struct Case {
        const char* what;
        std::string keys;  // Typed with the menu open: a mnemonic.
        std::string text;
        std::pair<DWORD, DWORD> selection;
        std::string clipboard;
    };
    // Bytes 1 to 4 of "hello" are "ell". Cutting leaves "ho" with the caret at 1; pasting "XY"
    // over it gives "hXYo" with the caret at 1 + 2 = 3. Delete leaves the clipboard at "XY", while
    // Cut and Copy replace it with "ell".
    const Case cases[] = {
        {"cut", "t", "ho", {1, 1}, "ell"},          {"copy", "c", "hello", {1, 4}, "ell"},
        {"paste", "p", "hXYo", {3, 3}, "XY"},       {"delete", "d", "ho", {1, 1}, "XY"},
        {"select all", "a", "hello", {0, 5}, "XY"},
    };
    for (const Case& c : cases) {
        MakeFocusedEdit(ES_AUTOHSCROLL, "hello");
        Host().SetClipboardText("XY");
        Send(EM_SETSEL, 1, 4);
        RightClick([&] { Host().Type(c.keys); });
        EXPECT_FALSE(IsWindow(MenuWindow())) << c.what;
        EXPECT_EQ(Text(), c.text) << c.what;
        EXPECT_EQ(Selection(), c.selection) << c.what;
        EXPECT_EQ(Host().ClipboardText(), c.clipboard) << c.what;
        DestroyWindow(m_edit);
    }
}

// As a screen reader works it: the open menu is a menu of named items,
// available or not; the highlight is announced as the focus; an item's
// action chooses it, and an unavailable one refuses.
TEST_F(EditContextMenuTest, AnAssistiveProgramReadsTheMenuAndChoosesAnItemThroughItsAction) {
    using user::AccessibleEvent;
    MakeFocusedEdit(ES_AUTOHSCROLL, "hello");
    Send(EM_SETSEL, 1, 4);
    // An empty clipboard makes Paste unavailable, which gives the expected list a second disabled
    // item beside Undo.
    Host().SetClipboardText("");
    control_test::RecordingListener listener;
    HWND menu = HWND();
    user::AccessibleRole role = user::AccessibleRole::Unknown;
    std::vector<std::string> names;
    std::vector<bool> enabled;
    std::vector<user::AccessibleRole> itemRoles;
    bool undoRefused = false;
    bool selectAllChosen = false;
    // Queued ahead of the step that RightClick adds, so the highlight has already moved when the
    // items are read.
    Host().AddStep([&] { Host().Key(VK_DOWN); });
    RightClick([&] {
        menu = MenuWindow();
        user::WithAccessible(menu, [&](user::Accessible& described) {
            role = described.Role(user::kWindowItem);
            const auto items = described.Items(user::kWindowItem);
            for (const user::AccessibleItem item : items) {
                names.push_back(described.Name(item));
                enabled.push_back(described.States(item) & user::kStateEnabled);
                itemRoles.push_back(described.Role(item));
            }
            // front and back below need at least one item. An empty menu then fails on the names
            // instead.
            if (items.empty()) return 0;
            // Undo comes first and is unavailable, as nothing has been typed. The refusal must
            // leave the menu open, because Select All is chosen from it next.
            undoRefused = !described.DoAction(items.front(), 0);
            selectAllChosen = described.DoAction(items.back(), 0);
            return 0;
        });
    });
    EXPECT_EQ(role, user::AccessibleRole::Menu);
    EXPECT_EQ(names, (std::vector<std::string>{"Undo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, true, false, true, true}));
    EXPECT_EQ(itemRoles, std::vector<user::AccessibleRole>(6, user::AccessibleRole::MenuItem));
    EXPECT_TRUE(undoRefused);
    EXPECT_TRUE(selectAllChosen);
    EXPECT_FALSE(IsWindow(MenuWindow()));
    EXPECT_EQ(Selection(), (std::pair<DWORD, DWORD>{0, 5}));

    // The menu's own announcements, in order: shown, Down highlights Cut (row 2), hidden.
    std::vector<control_test::Heard> ofMenu;
    // heard and windows run in parallel, one entry per announcement. Other windows announce
    // themselves too, so the menu's handle picks out its own. Undo is disabled, which is why the
    // first Down lands on Cut.
    for (std::size_t i = 0; i < listener.heard.size(); ++i) {
        if (listener.windows[i] == menu) ofMenu.push_back(listener.heard[i]);
    }
    EXPECT_EQ(ofMenu, (std::vector<control_test::Heard>{{AccessibleEvent::Shown, user::kWindowItem, 0, ""},
                                                        {AccessibleEvent::Focused, 2, 0, ""},
                                                        {AccessibleEvent::Hidden, user::kWindowItem, 0, ""}}));
}

// The three typed characters come back as a single undo step, leaving the edit empty.
TEST_F(EditContextMenuTest, UndoFromTheMenuTakesBackTheTyping) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "");
    Type("abc");
    RightClick([&] { Host().Type("u"); });
    EXPECT_EQ(Text(), "");
}

TEST_F(EditContextMenuTest, ShiftF10AndTheMenuKeyOpenItAtTheCaretAndTheFocusStays) {
    for (const bool menuKey : {false, true}) {
        MakeFocusedEdit(ES_AUTOHSCROLL, "hello");
        Send(EM_SETSEL, 5, 5);
        RECT shown{};
        HWND focusWhileShown;
        // The focus and the menu's rectangle can only be read while the menu is open, so they are
        // saved here for the checks below.
        Host().AddStep([&] {
            GetWindowRect(MenuWindow(), &shown);
            focusWhileShown = GetFocus();
            Host().Key(VK_ESCAPE);
        });
        if (menuKey)
            Key(VK_APPS);
        else
            Key(VK_F10, host::kShift);
        RECT edit;
        GetWindowRect(m_edit, &edit);
        POINT caret;
        // GetCaretPos answers in client coordinates while the menu's rectangle is in screen
        // coordinates, so the point is converted before comparing. The caret has not moved, since
        // Escape went to the menu.
        GetCaretPos(&caret);
        ClientToScreen(m_edit, &caret);
        EXPECT_EQ(shown.left, caret.x) << menuKey;
        EXPECT_GT(shown.top, edit.top) << menuKey;
        EXPECT_LT(shown.top, edit.bottom) << menuKey;
        EXPECT_EQ(focusWhileShown, m_edit) << menuKey;
        EXPECT_EQ(GetFocus(), m_edit) << menuKey;
        EXPECT_EQ(Text(), "hello") << "the keys went to the menu, not the edit";
        DestroyWindow(m_edit);
    }
}

TEST_F(EditContextMenuTest, ARightClickOnAnEditWithoutTheFocusGivesItTheFocus) {
    MakeEdit(ES_AUTOHSCROLL, "hello");
    // Puts the focus on the parent explicitly, so that only the right click can have brought it to
    // the edit.
    SetFocus(m_parent);
    RunUntilIdle();
    HWND focusWhileShown;
    RightClick([&] {
        focusWhileShown = GetFocus();
        Host().Key(VK_ESCAPE);
    });
    EXPECT_EQ(focusWhileShown, m_edit);
}

}  // namespace
}  // namespace edit_test
