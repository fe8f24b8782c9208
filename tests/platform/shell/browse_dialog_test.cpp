// The folder-browse dialog, driven on the headless host by a script: its
// window and texts, the callback, selection by path, keys and the close box.
#include <cstring>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "tests/platform/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Runs the modal folder dialog from a script. A test queues steps with AddStep and then calls
// Browse, which blocks in SHBrowseForFolderA while the steps press keys, send messages and check
// the window. The last step must close the dialog, or Browse would not return. Meanwhile the
// callback records its messages in m_calls and makes the first selection from m_initial, so that
// must be set before Browse.
struct Call {
    UINT message;
    std::string path;  // Of the selection, for BFFM_SELCHANGED.
};

class BrowseDialogTest : public ShellTest {
protected:
    BrowseDialogTest() {
        m_tree = m_temp.Make("tree");
        m_temp.Make("tree/alpha/deep");
        m_temp.Make("tree/beta");
    }

    // A plain function pointer carries no object, so Browse passes the fixture through lParam and
    // it arrives here as data.
    static int Callback(HWND dialog, UINT message, LPARAM lParam, LPARAM data) {
        auto* self = reinterpret_cast<BrowseDialogTest*>(data);
        // The lParam is an item list just for BFFM_SELCHANGED; reading it as one for another
        // message would be wrong.
        self->m_calls.push_back(
            {message, message == BFFM_SELCHANGED ? PathOf(reinterpret_cast<LPCITEMIDLIST>(lParam)) : ""});
        // The tree exists by the time of BFFM_INITIALIZED, so a selection can be made here. TRUE
        // says that lParam is a path; an empty m_initial leaves the dialog at the desktop.
        if (message == BFFM_INITIALIZED && !self->m_initial.empty()) {
            SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(self->m_initial.c_str()));
        }
        return 0;
    }

    // Browses with the steps given, and answers the chosen path ("" for none
    // or an item without a path) and whether something was chosen.
    std::pair<bool, std::string> Browse(UINT flags = BIF_STATUSTEXT, HWND owner = {}) {
        BROWSEINFOA info;
        info.hwndOwner = owner;
        info.pszDisplayName = m_name;
        info.lpszTitle = "\nPick one:";
        info.ulFlags = flags;
        info.lpfn = &Callback;
        info.lParam = reinterpret_cast<LPARAM>(this);
        LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
        // The path is read before the list is freed, as the caller owns it. A cancelled browse
        // gives a null list, for which the pair is false and "".
        const std::pair<bool, std::string> result{chosen != nullptr, PathOf(chosen)};
        Free(chosen);
        return result;
    }

    // Looked up afresh at each use, since each Browse makes a new dialog; outside a step there is
    // none to find.
    HWND Item(int id) const { return GetDlgItem(BrowseWindow(), id); }
    HWND Tree() const { return FindWindowExA(BrowseWindow(), HWND(), WC_TREEVIEW, nullptr); }
    std::string Text(HWND hwnd) const {
        char text[MAX_PATH] = "";
        GetWindowTextA(hwnd, text, sizeof(text));
        return text;
    }
    std::string CaretText() const {
        char text[MAX_PATH] = "";
        TVITEMA item;
        item.mask = TVIF_TEXT | TVIF_HANDLE;
        // Item handles travel through messages as 32-bit values, so the result is turned back into
        // a handle rather than cast to a pointer.
        item.hItem =
            HandleFromDword<HTREEITEM>(static_cast<DWORD>(SendMessageA(Tree(), TVM_GETNEXTITEM, TVGN_CARET, 0)));
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        SendMessageA(Tree(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        return text;
    }

    HTREEITEM Next(HTREEITEM item, WPARAM relation) const {
        return HandleFromDword<HTREEITEM>(static_cast<DWORD>(
            SendMessageA(Tree(), TVM_GETNEXTITEM, relation, static_cast<LPARAM>(HandleToDword(item)))));
    }
    HTREEITEM Caret() const { return Next(HTREEITEM(), TVGN_CARET); }
    std::vector<std::string> ChildTexts(HTREEITEM parent) const {
        std::vector<std::string> texts;
        for (HTREEITEM child = Next(parent, TVGN_CHILD); child; child = Next(child, TVGN_NEXT)) {
            char text[MAX_PATH] = "";
            TVITEMA item;
            item.mask = TVIF_TEXT | TVIF_HANDLE;
            item.hItem = child;
            item.pszText = text;
            item.cchTextMax = sizeof(text);
            SendMessageA(Tree(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
            texts.push_back(text);
        }
        return texts;
    }
    // A folder of `count` sub-folders named f1 to f<count>, made in reverse.
    void MakeBigFolder(int count) {
        for (int i = count; i >= 1; --i) m_temp.Make("tree/big/f" + std::to_string(i));
    }

    std::string m_tree;
    std::string m_initial;
    std::vector<Call> m_calls;
    char m_name[MAX_PATH] = "";
};

TEST_F(BrowseDialogTest, OpensAtTheDesktopWithItsTitleAndConfirmsWithEnter) {
    const std::size_t before = shell::LiveTaskBlocks();
    const HWND other = CreateTopLevel();
    Host().AddStep([&] {
        const HWND dialog = BrowseWindow();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(Text(dialog), "Browse for Folder");
        EXPECT_EQ(Text(GetDlgItem(dialog, 0x3742)), "\nPick one:");
        EXPECT_EQ(CaretText(), "Desktop");
        EXPECT_EQ(GetFocus(), Tree());
        EXPECT_TRUE(IsWindowEnabled(other));  // Without an owner, nothing is disabled.
        SendMessageA(dialog, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>("status"));
        EXPECT_EQ(Text(GetDlgItem(dialog, 0x3743)), "status");
        Host().Key(VK_RETURN);
    });
    const auto [chosen, path] = Browse();
    EXPECT_TRUE(chosen);
    EXPECT_EQ(path, "");  // The desktop has no path, but a name.
    EXPECT_STREQ(m_name, "Desktop");
    // Exactly two calls: neither the status text nor Enter adds a report.
    ASSERT_EQ(m_calls.size(), 2u);
    EXPECT_EQ(m_calls[0].message, BFFM_INITIALIZED);
    EXPECT_EQ(m_calls[1].message, BFFM_SELCHANGED);
    EXPECT_EQ(shell::LiveTaskBlocks(), before);
}

TEST_F(BrowseDialogTest, ASelectionByPathExpandsDownToItAndKeysWalkOnFromThere) {
    m_initial = m_tree + "/alpha";
    Host().AddStep([&] {
        EXPECT_EQ(CaretText(), "alpha");
        Host().Key(VK_RIGHT);  // Expands "alpha", read now.
        Host().Key(VK_DOWN);
    });
    // A second step, so that the keys queued by the first have been handled before the caret is
    // read.
    Host().AddStep([&] {
        EXPECT_EQ(CaretText(), "deep");
        Host().Key(VK_RETURN);
    });
    const auto [chosen, path] = Browse();
    EXPECT_TRUE(chosen);
    EXPECT_EQ(path, m_tree + "/alpha/deep");
    EXPECT_STREQ(m_name, "deep");
    // One report after the initialisation, then one per move.
    std::vector<std::string> reported;
    for (const Call& call : m_calls) {
        if (call.message == BFFM_SELCHANGED) reported.push_back(call.path);
    }
    // Two reports for three keys: expanding "alpha" with the right arrow leaves the selection
    // where it is, and Enter only confirms.
    EXPECT_EQ(reported, (std::vector<std::string>{m_tree + "/alpha", m_tree + "/alpha/deep"}));
}

// Repeated separators count as one; a relative path, one through "." or
// "..", or one naming no folder selects nothing, and the dialog goes on.
TEST_F(BrowseDialogTest, APathAskedForCountsRepeatedSeparatorsAsOneAndARelativeOrUnknownOneSelectsNothing) {
    struct Case {
        std::string asked;
        const char* caret;  // The caret's item once asked; the desktop where nothing is selected.
    };
    const std::string tree = m_tree;
    const Case cases[] = {
        {tree + "//alpha", "alpha"},
        {tree + "/alpha//deep//", "deep"},
        {"/" + tree, "tree"},
        {"/", "File System"},
        {"xusr", "Desktop"},
        {"tree/alpha", "Desktop"},
        {tree + "/./alpha", "Desktop"},
        {tree + "/alpha/../beta", "Desktop"},
        {tree + "/missing/deeper", "Desktop"},
        {tree + "/alpha/deep/none", "Desktop"},
    };
    for (const Case& c : cases) {
        std::string caret;
        Host().AddStep([&] {
            SendMessageA(BrowseWindow(), BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(c.asked.c_str()));
            caret = CaretText();
            Host().Key(VK_ESCAPE);
        });
        Browse();
        EXPECT_EQ(caret, c.caret) << c.asked;
    }
}

// A large folder shows its first rows at once; the rest follow from a timer,
// in their order, and keys act on the rows there are meanwhile.
TEST_F(BrowseDialogTest, ALargeFolderListsItsFirstRowsAtOnceAndTheRestWithoutHoldingInput) {
    MakeBigFolder(600);
    m_initial = m_tree + "/big";
    HTREEITEM big;
    Host().AddStep([&] {
        big = Caret();
        Host().Key(VK_RIGHT);  // Expands "big".
        Host().Key(VK_DOWN);
    });
    Host().AddStep([&] {
        const std::vector<std::string> first = ChildTexts(big);
        EXPECT_GT(first.size(), 20u);  // More than the view holds.
        EXPECT_LT(first.size(), 600u);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first[0], "f1");
        EXPECT_EQ(first[9], "f10");
        EXPECT_EQ(CaretText(), "f1");
        Host().AdvanceTime(100);
    });
    Host().AddStep([&] {
        const std::vector<std::string> all = ChildTexts(big);
        ASSERT_EQ(all.size(), 600u);
        for (int i = 0; i < 600; ++i) EXPECT_EQ(all[i], "f" + std::to_string(i + 1));
        EXPECT_EQ(CaretText(), "f1");
        Host().Key(VK_ESCAPE);
    });
    EXPECT_FALSE(Browse().first);
}

// A path beyond the first rows is found at once, and listed once.
TEST_F(BrowseDialogTest, ASelectionByPathBeyondTheFirstRowsFindsItsFolder) {
    MakeBigFolder(600);
    m_initial = m_tree + "/big/f599";
    Host().AddStep([&] {
        EXPECT_EQ(CaretText(), "f599");
        Host().AdvanceTime(100);
    });
    Host().AddStep([&] {
        EXPECT_EQ(ChildTexts(Next(Caret(), TVGN_PARENT)).size(), 600u);
        Host().Key(VK_RETURN);
    });
    EXPECT_EQ(Browse().second, m_tree + "/big/f599");
}

TEST_F(BrowseDialogTest, ASelectionByItemListFindsItsItem) {
    LPITEMIDLIST documents = nullptr;
    ASSERT_EQ(SHGetSpecialFolderLocation(HWND(), CSIDL_PERSONAL, &documents), S_OK);
    Host().AddStep([&] {
        // FALSE marks lParam as an item list instead of a path.
        SendMessageA(BrowseWindow(), BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(documents));
        EXPECT_EQ(CaretText(), "Documents");
        Host().Key(VK_RETURN);
    });
    EXPECT_EQ(Browse().second, m_home + "/Documents");
    // Freed only after Browse, because the step reads the list while the dialog runs.
    Free(documents);
}

TEST_F(BrowseDialogTest, AHiddenFolderOnTheWayIsAddedToBeSelected) {
    // Listings leave dot folders out, so ".hidden" has no tree item until the selection by path
    // needs one.
    m_initial = m_temp.Make(".hidden/inner");
    Host().AddStep([&] {
        EXPECT_EQ(CaretText(), "inner");
        Host().Key(VK_RETURN);
    });
    EXPECT_EQ(Browse().second, m_initial);
}

TEST_F(BrowseDialogTest, EscapeTheCloseBoxAndCancelChooseNothing) {
    const std::size_t before = shell::LiveTaskBlocks();
    for (int way = 0; way < 3; ++way) {
        // Capturing the loop variable by reference works because Browse runs the step before the
        // round ends.
        Host().AddStep([&] {
            if (way == 0) Host().Key(VK_ESCAPE);
            if (way == 1) SendMessageA(BrowseWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
            if (way == 2) Host().Click(ScreenPoint(Item(IDCANCEL), {5, 5}));
        });
        EXPECT_FALSE(Browse().first) << way;
    }
    // Choosing nothing must leave no task block behind either, over all three ways.
    EXPECT_EQ(shell::LiveTaskBlocks(), before);
}

TEST_F(BrowseDialogTest, TheCallbackMayDisableOkAndOnlyFileSystemFoldersMayBeAskedFor) {
    Host().AddStep([&] {
        // With BIF_RETURNONLYFSDIRS, OK follows the selection: off at the desktop, on at a real
        // folder, until the callback's message overrides it.
        EXPECT_FALSE(IsWindowEnabled(Item(IDOK)));  // The desktop has no path.
        SendMessageA(BrowseWindow(), BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(m_tree.c_str()));
        EXPECT_TRUE(IsWindowEnabled(Item(IDOK)));
        SendMessageA(BrowseWindow(), BFFM_ENABLEOK, 0, FALSE);
        EXPECT_FALSE(IsWindowEnabled(Item(IDOK)));
        EXPECT_FALSE(IsWindowVisible(Item(0x3743)));  // No status line without BIF_STATUSTEXT.
        Host().Key(VK_ESCAPE);
    });
    Browse(BIF_RETURNONLYFSDIRS);
}

TEST_F(BrowseDialogTest, AClickOnAFolderSelectsItAndOkConfirms) {
    m_initial = m_tree;
    // A step of its own: the children must be in the tree before the next step can ask for them.
    Host().AddStep([&] { Host().Key(VK_RIGHT); });
    Host().AddStep([&] {
        // "beta" is the second child of the tree folder.
        const HWND tree = Tree();
        const LRESULT caret = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
        const LRESULT first = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, caret);
        const LRESULT beta = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, first);
        RECT rect{};
        const std::uint32_t value = static_cast<std::uint32_t>(beta);
        // TVM_GETITEMRECT takes its item through the start of the rectangle that it then fills.
        // The handle is 32 bits wide here, so it fits rect.left exactly.
        std::memcpy(&rect.left, &value, sizeof(value));
        ASSERT_TRUE(SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)));
        // TRUE above asked for the text's rectangle alone, so its middle lies on the name and not
        // on the expand button.
        Click(tree, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    });
    Host().AddStep([&] {
        EXPECT_EQ(CaretText(), "beta");
        // The click runs the loop itself, and no input comes after it.
        Click(Item(IDOK), {5, 5});
    });
    const auto [chosen, path] = Browse();
    EXPECT_TRUE(chosen);
    EXPECT_EQ(path, m_tree + "/beta");
}

}  // namespace
}  // namespace shell_test
