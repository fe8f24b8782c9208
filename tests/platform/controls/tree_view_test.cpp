// The tree view: its requests with checked item handles, the keyboard and
// mouse as a person uses them, lazy expansion through the parent, scrolling,
// and what it draws.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/api/builtin_classes.h"
#include "platform/controls/api/tree_view.h"
#include "tests/support/platform_test.h"

namespace {

// A colour as the screen's pixels hold it (0xRRGGBB).
std::uint32_t ScreenValue(COLORREF colour) {
    // Red and blue trade places and green stays: RGB(255, 214, 98) is 0x62D6FF as a COLORREF and
    // 0xFFD662 here.
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// A copy of the fields the tests check, because the notification's own record belongs to the
// sender and can't be kept after the handler returns.
struct Notice {
    UINT code = 0;
    UINT action = 0;
    HTREEITEM item;  // The new selection, or the item expanding.
};

class TreeViewTest : public testing_support::PlatformTest {
protected:
    explicit TreeViewTest(double scale = 1.0) : PlatformTest(scale) {
        RegisterBuiltInControls();
        m_parent = CreateTopLevel({50, 50, 450, 450}, [this](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m != WM_NOTIFY) return std::nullopt;
            return OnNotify(reinterpret_cast<NMHDR*>(l));
        });
        m_tree = MakeTree(m_parent, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    }

    // The style is added to a visible child with a vertical scroll bar. The height decides how
    // many rows fit on a page, and the font is set explicitly, since text rectangles depend on it.
    HWND MakeTree(HWND parent, DWORD style, int height = 200) {
        HWND tree = CreateWindowExA(0, WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, 10, 10, 250, height,
                                    parent, HMENU::FromValue(7), HINSTANCE(), nullptr);
        SendMessageA(tree, WM_SETFONT, HandleToDword(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        return tree;
    }

    LRESULT OnNotify(NMHDR* header) {
        if (m_parentActs && header->code == m_actsOn) std::exchange(m_parentActs, nullptr)(header);
        if (header->code == TVN_GETDISPINFOA) {
            auto* info = reinterpret_cast<NMTVDISPINFOA*>(header);
            ++m_childrenAsked;
            info->item.cChildren = m_childrenAnswer;
            return 0;
        }
        auto* change = reinterpret_cast<NMTREEVIEWA*>(header);
        m_notices.push_back({header->code, change->action, change->itemNew.hItem});
        if (header->code == TVN_ITEMEXPANDINGA && change->action == TVE_EXPAND) {
            const auto lazy = m_lazy.find(change->itemNew.hItem.Value());
            if (lazy != m_lazy.end()) {
                for (const std::string& name : lazy->second) Insert(change->itemNew.hItem, name.c_str());
                m_lazy.erase(lazy);
            }
            return m_refuseExpand;
        }
        return 0;
    }

    // Appends an item after its siblings, in m_tree unless another tree is given. A refused
    // insertion answers 0, which comes back as the null handle.
    HTREEITEM Insert(HTREEITEM parent, const char* text, int children = 0, HWND tree = {}) {
        TVINSERTSTRUCTA insert;
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_CHILDREN | TVIF_PARAM;
        insert.item.pszText = const_cast<char*>(text);
        insert.item.cChildren = children;
        // Grows with the notices recorded so far, so an item inserted before any notice gets
        // exactly 1000.
        insert.item.lParam = 1000 + static_cast<LPARAM>(m_notices.size());
        const LRESULT answer =
            SendMessageA(tree ? tree : m_tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
        return HandleFromDword<HTREEITEM>(static_cast<DWORD>(answer));
    }

    LRESULT Send(UINT message, WPARAM wParam, HTREEITEM item) const {
        return SendMessageA(m_tree, message, wParam, static_cast<LPARAM>(HandleToDword(item)));
    }
    HTREEITEM Next(WPARAM relation, HTREEITEM item = {}) const {
        return HandleFromDword<HTREEITEM>(static_cast<DWORD>(Send(TVM_GETNEXTITEM, relation, item)));
    }
    std::string TextOf(HTREEITEM item) const {
        char buffer[64] = "untouched";
        TVITEMA record;
        record.mask = TVIF_TEXT | TVIF_HANDLE;
        record.hItem = item;
        record.pszText = buffer;
        record.cchTextMax = sizeof(buffer);
        return SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record)) ? buffer : "(fails)";
    }
    std::string Caret() const { return TextOf(Next(TVGN_CARET)); }
    RECT ItemRect(HTREEITEM item, bool textOnly = true) const {
        RECT rect{};
        const std::uint32_t value = HandleToDword(item);
        std::memcpy(&rect.left, &value, sizeof(value));
        SendMessageA(m_tree, TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    POINT Middle(const RECT& rect) const { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
    // The texts of the items marked selected, the whole tree through.
    std::vector<std::string> Marked(HTREEITEM first) const {
        std::vector<std::string> marked;
        for (HTREEITEM item = first; item; item = Next(TVGN_NEXT, item)) {
            TVITEMA record;
            record.mask = TVIF_STATE;
            record.stateMask = TVIS_SELECTED;
            record.hItem = item;
            SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record));
            if (record.state & TVIS_SELECTED) marked.push_back(TextOf(item));
            for (const std::string& below : Marked(Next(TVGN_CHILD, item))) marked.push_back(below);
        }
        return marked;
    }
    std::vector<UINT> Codes() const {
        std::vector<UINT> codes;
        for (const Notice& n : m_notices) codes.push_back(n.code);
        return codes;
    }

    // Folders "alpha" (with "one", "two"), "beta" (children told on
    // expansion: "gamma", "delta") and "Bravo".
    void MakeFolders() {
        m_alpha = Insert(TVI_ROOT, "alpha");
        m_one = Insert(m_alpha, "one");
        m_two = Insert(m_alpha, "two");
        // The count of 1 promises children that don't exist yet; OnNotify inserts them from m_lazy
        // when the branch is expanded.
        m_beta = Insert(TVI_ROOT, "beta", 1);
        m_lazy[m_beta.Value()] = {"gamma", "delta"};
        m_bravo = Insert(TVI_ROOT, "Bravo");
        // Key and Type reach the tree through the focus.
        SetFocus(m_tree);
        RunUntilIdle();
        // Drops whatever the setup caused, so tests see their own notices only.
        m_notices.clear();
    }

    HWND m_parent;
    HWND m_tree;
    HTREEITEM m_alpha, m_one, m_two, m_beta, m_bravo;
    std::map<std::uint32_t, std::vector<std::string>> m_lazy;
    std::vector<Notice> m_notices;
    LRESULT m_refuseExpand = FALSE;
    // What the parent does, once, when the notification m_actsOn comes.
    UINT m_actsOn = 0;
    std::function<void(NMHDR*)> m_parentActs;
    int m_childrenAnswer = 1;
    int m_childrenAsked = 0;
};

TEST_F(TreeViewTest, NavigationFollowsTheHierarchyAndTheExpandedRows) {
    MakeFolders();
    // The rows are now alpha, one, two, beta, Bravo. That is what tells the visible relations from
    // the sibling ones: after "two" comes beta as a row, though "two" has no next sibling.
    Send(TVM_EXPAND, TVE_EXPAND, m_alpha);
    struct Case {
        WPARAM relation;
        HTREEITEM from;
        HTREEITEM expected;
    };
    const Case cases[] = {
        {TVGN_ROOT, {}, m_alpha},
        {TVGN_NEXT, m_alpha, m_beta},
        {TVGN_PREVIOUS, m_beta, m_alpha},
        {TVGN_PREVIOUS, m_alpha, {}},
        {TVGN_CHILD, m_alpha, m_one},
        {TVGN_PARENT, m_two, m_alpha},
        {TVGN_PARENT, m_alpha, {}},
        {TVGN_NEXTVISIBLE, m_alpha, m_one},
        {TVGN_NEXTVISIBLE, m_two, m_beta},
        {TVGN_PREVIOUSVISIBLE, m_beta, m_two},
        {TVGN_FIRSTVISIBLE, {}, m_alpha},
        {TVGN_LASTVISIBLE, {}, m_bravo},
        {TVGN_CARET, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Next(c.relation, c.from), c.expected) << "relation " << c.relation << " from " << TextOf(c.from);
    }
    // Collapsed or not, every inserted item counts. gamma and delta are missing because beta was
    // never expanded.
    EXPECT_EQ(Send(TVM_GETCOUNT, 0, {}), 5);
}

TEST_F(TreeViewTest, StaleAndForeignHandlesFailAndChangeNothing) {
    MakeFolders();
    const HWND other = MakeTree(m_parent, 0);
    // A live handle, but of another tree, so this tree must check ownership and not just whether
    // the handle is in use.
    const HTREEITEM foreign = Insert(TVI_ROOT, "foreign", 0, other);
    ASSERT_TRUE(Send(TVM_DELETEITEM, 0, m_two));
    // Three ways to be bad: deleted, owned by another tree, and never given out.
    for (HTREEITEM bad : {m_two, foreign, HTREEITEM::FromValue(0x12345678)}) {
        EXPECT_EQ(TextOf(bad), "(fails)");
        EXPECT_FALSE(Send(TVM_DELETEITEM, 0, bad));
        EXPECT_FALSE(Send(TVM_SELECTITEM, TVGN_CARET, bad));
        EXPECT_FALSE(Send(TVM_EXPAND, TVE_EXPAND, bad));
        EXPECT_FALSE(Send(TVM_ENSUREVISIBLE, 0, bad));
        EXPECT_EQ(Next(TVGN_NEXT, bad), HTREEITEM());
        TVINSERTSTRUCTA insert;
        insert.hParent = bad;
        insert.hInsertAfter = TVI_LAST;
        EXPECT_EQ(SendMessageA(m_tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)), 0);
    }
    // Five items less the one deleted on purpose; none of the refused requests removed or added
    // anything.
    EXPECT_EQ(Send(TVM_GETCOUNT, 0, {}), 4);
    EXPECT_EQ(Next(TVGN_CARET), HTREEITEM());
    EXPECT_EQ(TextOf(foreign), "(fails)");  // Asked of this tree, not of its own.
    EXPECT_TRUE(m_notices.empty());
}

TEST_F(TreeViewTest, GetItemCopiesWithinTheCallersBufferAndNeverSplitsACharacter) {
    // The é takes two bytes, C3 A9. The escape ends at the "s" because that is no hexadecimal
    // digit; a letter from a to f there would be taken into it.
    const HTREEITEM item = Insert(TVI_ROOT, "caf\xC3\xA9s", 1);
    char buffer[8];
    // A known filler shows any write past the size the caller states.
    std::memset(buffer, 'x', sizeof(buffer));
    TVITEMA record;
    record.mask = TVIF_TEXT | TVIF_HANDLE | TVIF_PARAM | TVIF_CHILDREN | TVIF_STATE;
    record.hItem = item;
    record.pszText = buffer;
    record.cchTextMax = 5;  // Room for "caf" and the zero only: the é would be cut.
    ASSERT_TRUE(SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record)));
    EXPECT_STREQ(buffer, "caf");
    // The first byte after the five the tree was told it may use.
    EXPECT_EQ(buffer[5], 'x');
    EXPECT_EQ(record.lParam, 1000);
    EXPECT_EQ(record.cChildren, 1);
    EXPECT_EQ(record.state & TVIS_SELECTED, 0u);

    TVITEMA change;
    // TVIF_CHILDREN is left out, so the record's child count plays no part in the change.
    change.mask = TVIF_TEXT | TVIF_PARAM;
    change.hItem = item;
    change.pszText = const_cast<char*>("renamed");
    change.lParam = 42;
    ASSERT_TRUE(SendMessageA(m_tree, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&change)));
    EXPECT_EQ(TextOf(item), "renamed");
    record.cchTextMax = sizeof(buffer);
    SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(record.lParam, 42);
}

TEST_F(TreeViewTest, KeysMoveTheCaretAsAPersonExpects) {
    MakeFolders();
    struct Step {
        unsigned key;  // Or a character typed, when `typed` is set.
        const char* typed;
        const char* caret;
    };
    const Step steps[] = {
        {VK_DOWN, nullptr, "alpha"},   // No caret yet: the first item.
        {VK_RIGHT, nullptr, "alpha"},  // Expands.
        {VK_RIGHT, nullptr, "one"},    // Into the first child.
        {VK_DOWN, nullptr, "two"},
        {VK_LEFT, nullptr, "alpha"},  // Up to the parent.
        {VK_LEFT, nullptr, "alpha"},  // Collapses.
        {VK_DOWN, nullptr, "beta"},
        {0, "+", "beta"},  // Expands through the parent's answer.
        {VK_DOWN, nullptr, "gamma"},
        {VK_END, nullptr, "Bravo"},
        {VK_HOME, nullptr, "alpha"},
        {0, "b", "beta"},
        {0, "b", "Bravo"},  // One letter again: the next one.
        {0, "d", "delta"},
        {VK_UP, nullptr, "gamma"},
        {VK_PRIOR, nullptr, "alpha"},
        {VK_NEXT, nullptr, "Bravo"},
    };
    // The steps are one walk, each starting from the caret and the open branches the earlier ones
    // left. "d" finds delta, for example, only because "+" opened beta before.
    for (const Step& step : steps) {
        Host().AdvanceTime(1500);  // Each letter starts a new name.
        if (step.typed) {
            Type(step.typed);
        } else {
            Key(step.key);
        }
        EXPECT_EQ(Caret(), step.caret) << "after " << (step.typed ? step.typed : std::to_string(step.key));
    }
    m_notices.clear();
    // The last step left the caret on Bravo, so Home really moves it and produces the pair of
    // notices.
    Key(VK_HOME);
    Type("-");  // On a collapsed item without children: nothing.
    // An ASSERT, because the next lines index the second notice.
    ASSERT_EQ(Codes(), (std::vector<UINT>{TVN_SELCHANGINGA, TVN_SELCHANGEDA}));
    EXPECT_EQ(m_notices[1].action, TVC_BYKEYBOARD);
    EXPECT_EQ(m_notices[1].item, m_alpha);
}

TEST_F(TreeViewTest, TypingSeveralLettersFindsTheWholeName) {
    MakeFolders();
    // Needed first: delta is not inserted until beta is expanded.
    Send(TVM_EXPAND, TVE_EXPAND, m_beta);
    // No time passes between the letters, so they are searched as one name and not as two single
    // letters.
    Type("de");
    EXPECT_EQ(Caret(), "delta");
    Type("x");  // "dex" matches nothing: the caret stays.
    EXPECT_EQ(Caret(), "delta");
}

TEST_F(TreeViewTest, ExpansionAsksTheParentWhichMayFillOrRefuse) {
    MakeFolders();
    m_refuseExpand = TRUE;
    Send(TVM_EXPAND, TVE_EXPAND, m_beta);
    // With beta still closed, the next row is its sibling.
    EXPECT_EQ(Next(TVGN_NEXTVISIBLE, m_beta), m_bravo);
    m_refuseExpand = FALSE;
    Send(TVM_EXPAND, TVE_EXPAND, m_beta);
    EXPECT_EQ(TextOf(Next(TVGN_NEXTVISIBLE, m_beta)), "gamma");
    // The refused attempt gives the asking notice alone; the accepted one gives both.
    EXPECT_EQ(Codes(), (std::vector<UINT>{TVN_ITEMEXPANDINGA, TVN_ITEMEXPANDINGA, TVN_ITEMEXPANDEDA}));

    // A caret inside a collapsing branch comes up to the branch.
    Send(TVM_SELECTITEM, TVGN_CARET, Next(TVGN_CHILD, m_beta));
    Send(TVM_EXPAND, TVE_COLLAPSE, m_beta);
    EXPECT_EQ(Caret(), "beta");

    // An item said to have children that turn out to be none loses its button.
    const HTREEITEM empty = Insert(TVI_ROOT, "empty", 1);
    Send(TVM_EXPAND, TVE_EXPAND, empty);
    TVITEMA record;
    record.mask = TVIF_CHILDREN | TVIF_STATE;
    record.hItem = empty;
    SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(record.cChildren, 0);
    EXPECT_EQ(record.state & TVIS_EXPANDED, 0u);
}

TEST_F(TreeViewTest, SelectingAHiddenItemExpandsDownToIt) {
    MakeFolders();
    ASSERT_TRUE(Send(TVM_SELECTITEM, TVGN_CARET, m_two));
    EXPECT_EQ(Next(TVGN_NEXTVISIBLE, m_alpha), m_one);
    EXPECT_EQ(Caret(), "two");
    // Opening alpha sends notices of its own, so the selection is looked for at the end of the
    // list.
    EXPECT_EQ(m_notices.back().code, TVN_SELCHANGEDA);
    // The action for a change made by request, neither by key nor by mouse.
    EXPECT_EQ(m_notices.back().action, TVC_UNKNOWN);
}

// The parent may delete any item, or select one, from any notification; the
// tree finds what it works on again afterwards and never uses a deleted item.
// The list: what the tree is asked, the notification in which the parent
// acts and what it does; then the answer, and where the caret is (the one
// item marked selected).
TEST_F(TreeViewTest, WhatTheParentDoesInANotificationNeverLeavesTheTreeWithAStaleItem) {
    struct Case {
        const char* what;
        std::function<LRESULT()> request;
        UINT actsOn;
        std::function<void(NMHDR*)> parentActs;
        LRESULT answer;
        const char* caret;
    };
    HTREEITEM deep;  // Under "one", under "alpha": two collapsed ancestors.
    const auto itemOf = [](NMHDR* header) { return reinterpret_cast<NMTREEVIEWA*>(header)->itemNew.hItem; };
    const auto itemAsked = [](NMHDR* header) { return reinterpret_cast<NMTVDISPINFOA*>(header)->item.hItem; };
    const Case cases[] = {
        {"selecting an item whose ancestor being expanded is deleted",
         [&] { return Send(TVM_SELECTITEM, TVGN_CARET, deep); }, TVN_ITEMEXPANDINGA,
         [&](NMHDR* header) { Send(TVM_DELETEITEM, 0, itemOf(header)); }, FALSE, "two"},
        {"selecting an item whose outer ancestor is deleted while the inner expands",
         [&] { return Send(TVM_SELECTITEM, TVGN_CARET, deep); }, TVN_ITEMEXPANDINGA,
         [&](NMHDR*) { Send(TVM_DELETEITEM, 0, m_alpha); }, FALSE, "beta"},
        {"showing an item deleted while an ancestor expands", [&] { return Send(TVM_ENSUREVISIBLE, 0, deep); },
         TVN_ITEMEXPANDINGA, [&](NMHDR*) { Send(TVM_DELETEITEM, 0, deep); }, FALSE, "beta"},
        {"painting an item its owner deletes when asked about its children",
         [&] {
             Insert(TVI_ROOT, "asks", I_CHILDRENCALLBACK);
             RunUntilIdle();
             return Send(TVM_GETCOUNT, 0, {});
         },
         TVN_GETDISPINFOA, [&](NMHDR* header) { Send(TVM_DELETEITEM, 0, itemAsked(header)); }, 6, "beta"},
        {"a selection made while the parent is asked about another",
         [&] { return Send(TVM_SELECTITEM, TVGN_CARET, m_alpha); }, TVN_SELCHANGINGA,
         [&](NMHDR*) { Send(TVM_SELECTITEM, TVGN_CARET, m_bravo); }, TRUE, "alpha"},
    };
    for (const Case& c : cases) {
        Send(TVM_DELETEITEM, 0, TVI_ROOT);
        MakeFolders();
        deep = Insert(m_one, "deep");
        Send(TVM_SELECTITEM, TVGN_CARET, m_beta);
        m_actsOn = c.actsOn;
        m_parentActs = c.parentActs;
        EXPECT_EQ(c.request(), c.answer) << c.what;
        EXPECT_TRUE(m_parentActs == nullptr) << c.what << ": the parent was never asked";
        RunUntilIdle();
        EXPECT_EQ(Caret(), c.caret) << c.what;
        EXPECT_EQ(Marked(Next(TVGN_ROOT)), std::vector<std::string>{c.caret}) << c.what;
    }
}

TEST_F(TreeViewTest, DeletingTheCaretMovesItToANeighbour) {
    MakeFolders();
    Send(TVM_SELECTITEM, TVGN_CARET, m_beta);
    Send(TVM_DELETEITEM, 0, m_beta);
    // beta stood between alpha and Bravo: the caret goes to the next sibling.
    EXPECT_EQ(Caret(), "Bravo");
    // TVI_ROOT stands for the whole tree, so this empties it.
    Send(TVM_DELETEITEM, 0, TVI_ROOT);
    EXPECT_EQ(Send(TVM_GETCOUNT, 0, {}), 0);
    EXPECT_EQ(Next(TVGN_CARET), HTREEITEM());
}

TEST_F(TreeViewTest, MousePressSelectsAndButtonsOrDoubleClicksExpand) {
    MakeFolders();
    RunUntilIdle();
    const RECT beta = ItemRect(m_beta);
    Click(m_tree, Middle(beta));
    EXPECT_EQ(Caret(), "beta");
    ASSERT_FALSE(m_notices.empty());
    EXPECT_EQ(m_notices.back().action, TVC_BYMOUSE);

    // The button sits half an indent left of the picture.
    const RECT alpha = ItemRect(m_alpha);
    // Adds up from the text leftwards: the picture's 16 pixels, gaps of 3 and 2, half the 19-pixel
    // indent (9) and 1 more, 31 pixels in all.
    Click(m_tree, {alpha.left - 16 - 3 - 2 - 19 / 2 - 1, Middle(alpha).y});
    EXPECT_EQ(Next(TVGN_NEXTVISIBLE, m_alpha), m_one);
    EXPECT_EQ(Caret(), "beta");  // A button press leaves the caret.

    // alpha was opened by its button just before, so the double click closes it, and its first
    // press moves the caret there.
    Host().DoubleClick(ScreenPoint(m_tree, Middle(ItemRect(m_alpha))));
    RunUntilIdle();
    EXPECT_EQ(Caret(), "alpha");
    EXPECT_EQ(Next(TVGN_NEXTVISIBLE, m_alpha), m_beta);  // Collapsed again.
}

TEST_F(TreeViewTest, ScrollsByKeysWheelAndBarAndAsksOnlyAboutTheRowsItDraws) {
    m_childrenAnswer = 0;
    for (int i = 0; i < 2000; ++i) Insert(TVI_ROOT, ("folder " + std::to_string(i)).c_str(), I_CHILDRENCALLBACK);
    // Anything asked during the insertions is left out; the painting that follows is what is
    // measured.
    m_childrenAsked = 0;
    RunUntilIdle();
    const int page = static_cast<int>(Send(TVM_GETVISIBLECOUNT, 0, {}));
    ASSERT_GT(page, 3);
    EXPECT_GT(m_childrenAsked, 0);
    // One more than a page allows for a last row that is only partly in view.
    EXPECT_LE(m_childrenAsked, page + 1);  // Drawn rows only, never all 2000.

    SetFocus(m_tree);
    Key(VK_END);
    EXPECT_EQ(Caret(), "folder 1999");
    // The last row sits at the bottom of the page. With a page of 10, rows 1990 to 1999 show and
    // the first is 2000 - 10.
    EXPECT_EQ(TextOf(Next(TVGN_FIRSTVISIBLE)), "folder " + std::to_string(2000 - page));
    SCROLLINFO bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(m_tree, SB_VERT, &bar);
    EXPECT_EQ(bar.nMax, 1999);
    EXPECT_EQ(bar.nPos, 2000 - page);

    Host().Wheel(ScreenPoint(m_tree, {50, 50}), WHEEL_DELTA);
    RunUntilIdle();
    // One notch of the wheel moves three rows up.
    EXPECT_EQ(TextOf(Next(TVGN_FIRSTVISIBLE)), "folder " + std::to_string(2000 - page - 3));
    SendMessageA(m_tree, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(TextOf(Next(TVGN_FIRSTVISIBLE)), "folder 0");
    // Scrolling left the caret on folder 1999, so asking for it brings the last page back.
    Send(TVM_ENSUREVISIBLE, 0, Next(TVGN_CARET));
    EXPECT_EQ(TextOf(Next(TVGN_FIRSTVISIBLE)), "folder " + std::to_string(2000 - page));
}

// Items wider than the view get a horizontal bar; the caret's picture and
// text are kept in view sideways as well as up and down, at depth 40 too.
TEST_F(TreeViewTest, ItemsWiderThanTheViewScrollSidewaysAndTheCaretStaysInView) {
    DestroyWindow(m_tree);
    m_tree = MakeTree(m_parent, TVS_HASBUTTONS | TVS_HASLINES | WS_HSCROLL, 120);
    const HTREEITEM top = Insert(TVI_ROOT, "top");
    RunUntilIdle();
    EXPECT_EQ(GetWindowLongA(m_tree, GWL_STYLE) & WS_HSCROLL, 0) << "everything fits: no bar";

    HTREEITEM deepest = top;
    for (int depth = 1; depth <= 40; ++depth) {
        deepest = Insert(deepest, ("level " + std::to_string(depth)).c_str());
    }
    Send(TVM_SELECTITEM, TVGN_CARET, deepest);
    RunUntilIdle();
    EXPECT_NE(GetWindowLongA(m_tree, GWL_STYLE) & WS_HSCROLL, 0u) << "the deep items are wider than the view";
    RECT client;
    GetClientRect(m_tree, &client);
    const RECT shown = ItemRect(deepest);
    EXPECT_GE(shown.left, 0);
    EXPECT_LE(shown.right, client.right);
    EXPECT_GE(shown.top, 0);
    EXPECT_LE(shown.bottom, client.bottom);

    // The bar's arrow moves the content by its step; the top comes back whole.
    SendMessageA(m_tree, WM_HSCROLL, SB_LINELEFT, 0);
    EXPECT_EQ(ItemRect(deepest).left, shown.left + 8);
    Send(TVM_SELECTITEM, TVGN_CARET, top);
    RunUntilIdle();
    const RECT topShown = ItemRect(top, false);
    const RECT topText = ItemRect(top);
    EXPECT_EQ(topShown.top, 0);
    EXPECT_GE(topText.left, 0);
    EXPECT_LT(topText.left, 40) << "back at the left";

    // Collapsed, everything fits again and the bar goes.
    Send(TVM_EXPAND, TVE_COLLAPSE, top);
    RunUntilIdle();
    EXPECT_EQ(GetWindowLongA(m_tree, GWL_STYLE) & WS_HSCROLL, 0);
}

// A name holding control characters is drawn on its row as the same name
// with their marks (U+240A for a line break, U+2409 for a tab), and keeps
// its characters.
TEST_F(TreeViewTest, ControlCharactersInANameAreDrawnAsMarks) {
    const HTREEITEM raw = Insert(TVI_ROOT, "two\nlines\tand a tab");
    const HTREEITEM marked = Insert(TVI_ROOT,
                                    "two\xE2\x90\x8Alines\xE2\x90\x89"
                                    "and a tab");
    RunUntilIdle();
    EXPECT_EQ(TextOf(raw), "two\nlines\tand a tab");
    const RECT rawRect = ItemRect(raw);
    const RECT markedRect = ItemRect(marked);
    ASSERT_EQ(rawRect.right - rawRect.left, markedRect.right - markedRect.left);
    const int height = rawRect.bottom - rawRect.top;
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < rawRect.right - rawRect.left; ++x) {
            differing += ScreenPixel(m_tree, {rawRect.left + x, rawRect.top + y}) !=
                         ScreenPixel(m_tree, {markedRect.left + x, markedRect.top + y});
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(TreeViewTest, DrawsTheCaretHighlightedAndAFolderPerItem) {
    MakeFolders();
    Send(TVM_SELECTITEM, TVGN_CARET, m_beta);
    RunUntilIdle();
    const RECT beta = ItemRect(m_beta);
    // Close to the corner of the text's rectangle, where the background shows and not a letter.
    const std::uint32_t shown = ScreenPixel(m_tree, {beta.left + 1, beta.top + 2});
    EXPECT_EQ(shown, ScreenValue(GetSysColor(COLOR_HIGHLIGHT)));
    // The folder's fill left of each text, and nothing highlighted elsewhere.
    for (HTREEITEM item : {m_alpha, m_beta, m_bravo}) {
        const RECT text = ItemRect(item);
        // 3 pixels of gap and half of the 16-pixel picture: 11 left of the text is the picture's
        // middle.
        EXPECT_EQ(ScreenPixel(m_tree, {text.left - 3 - 8, (text.top + text.bottom) / 2}),
                  ScreenValue(RGB(255, 214, 98)))
            << TextOf(item);
    }
    const RECT alpha = ItemRect(m_alpha);
    EXPECT_NE(ScreenPixel(m_tree, {alpha.left + 1, alpha.top + 2}), shown);
}

// At scale 2 the tree's lines, buttons and pictures are drawn at twice
// their size, their lines two pixels wide.
class TreeViewAtTwoTest : public TreeViewTest {
protected:
    TreeViewAtTwoTest() : TreeViewTest(2.0) {}
};

TEST_F(TreeViewAtTwoTest, ButtonsLinesAndPicturesAreTwiceTheirSize) {
    MakeFolders();
    const RECT alpha = ItemRect(m_alpha);
    EXPECT_EQ(alpha.left, 2 * (19 + 2 + 16 + 3)) << "indent, margin, picture and gap, each twice";
    // The row through alpha's collapsed button a quarter of the box above
    // its middle: the box's 2-pixel outline, its inside and the plus's
    // 2-pixel upright.
    const int y = (alpha.top + alpha.bottom) / 2 - 4;
    const std::uint32_t grey = ScreenValue(RGB(128, 128, 128));
    const std::uint32_t white = ScreenValue(GetSysColor(COLOR_WINDOW));
    const std::uint32_t black = ScreenValue(GetSysColor(COLOR_WINDOWTEXT));
    const std::vector<std::uint32_t> expected{white, grey,  grey,  white, white, white, white, white, white, black,
                                              black, white, white, white, white, white, white, grey,  grey,  white};
    std::vector<std::uint32_t> row;
    for (int x = 9; x < 29; ++x) row.push_back(ScreenPixel(m_tree, {x, y}));
    EXPECT_EQ(row, expected);
    // The folder's edge is two pixels wide on its left.
    const int folder = alpha.left - 2 * (3 + 16);
    EXPECT_EQ(ScreenPixel(m_tree, {folder + 1, (alpha.top + alpha.bottom) / 2}), ScreenValue(RGB(176, 132, 36)));
    EXPECT_EQ(ScreenPixel(m_tree, {folder + 2, (alpha.top + alpha.bottom) / 2}), ScreenValue(RGB(255, 214, 98)));
}

}  // namespace
