// The list's window set-up on both roads and its in-place children.
#include <gtest/gtest.h>

#include "inplace/in_place_edit.h"
#include "tests/application/list_fixture.h"

namespace {

// Checks how the list prepares its window and its two in-place children, whether it is attached to
// an existing list box or creates its own. Both roads must end with the same styles, a client edge
// and exactly one edit and one button. The style word is tested as a mask, so further bits may be
// set. The later tests cover the font given to the edit and the way SetEditStyle replaces the pair
// or, before there is a window, only stores its word.
constexpr DWORD kListStyles = 0x50201D51;

struct Children {
    int edits = 0, buttons = 0, others = 0;
    HWND edit, button;
};

// Walks the direct children of the list and sorts them by window class and control id together: an
// edit with id 1, a button with id 2. Whatever fails either test counts among the others, so a
// stray child shows up. If there were two edits, the count would be 2 and the handle that of the
// last one found.
Children ChildrenOf(HWND list) {
    Children children;
    for (HWND child = GetWindow(list, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassNameA(child, name, sizeof name);
        const int id = GetDlgCtrlID(child);
        if (std::string(name) == WC_EDIT && id == 1) {
            ++children.edits, children.edit = child;
        } else if (std::string(name) == WC_BUTTON && id == 2) {
            ++children.buttons, children.button = child;
        } else {
            ++children.others;
        }
    }
    return children;
}

TEST_F(ListTest, AttachingGivesTheListItsStylesAndOneHiddenEditAndButton) {
    const HWND list = m_list.GetSafeHwnd();
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(list, GWL_STYLE)) & kListStyles, kListStyles);
    EXPECT_TRUE(GetWindowLongA(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(IsWindowVisible(list));

    const Children children = ChildrenOf(list);
    EXPECT_EQ(children.edits, 1);
    EXPECT_EQ(children.buttons, 1);
    EXPECT_EQ(children.others, 0);
    EXPECT_FALSE(IsWindowVisible(children.edit));
    EXPECT_FALSE(IsWindowVisible(children.button));

    const DWORD editStyle = static_cast<DWORD>(GetWindowLongA(children.edit, GWL_STYLE));
    // Masking and comparing with the full set requires all three bits; a plain truth test would
    // pass with just one of them.
    EXPECT_EQ(editStyle & (WS_CHILD | WS_BORDER | SLS_BROWSEBUTTON), WS_CHILD | WS_BORDER | SLS_BROWSEBUTTON);
    EXPECT_EQ(editStyle & 0x40001184u, 0x40001184u) << "the in-place edit's own bits";
    EXPECT_FALSE(editStyle & WS_VISIBLE);
    char caption[8] = {};
    GetWindowTextA(children.button, caption, sizeof caption);
    EXPECT_STREQ(caption, "...");
    EXPECT_EQ(SendMessageA(children.edit, WM_GETFONT, 0, 0), SendMessageA(list, WM_GETFONT, 0, 0));
}

TEST_F(ListTest, CreatingItsOwnWindowRunsBothSetUpRoadsAndStillMakesOnePair) {
    RecordingSlatline own;
    // The style argument is 0, so the bits checked below are not supplied by the caller. As both
    // set-up roads run here, the second must notice the pair made by the first, or the counts
    // would be 2.
    ASSERT_TRUE(own.Create(WC_LISTBOX, "", 0, CRect(10, 10, 200, 150), &m_parent, 3000));
    const HWND list = own.GetSafeHwnd();
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(list, GWL_STYLE)) & kListStyles, kListStyles);
    EXPECT_TRUE(GetWindowLongA(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    const Children children = ChildrenOf(list);
    EXPECT_EQ(children.edits, 1);
    EXPECT_EQ(children.buttons, 1);
    EXPECT_EQ(children.others, 0);
}

TEST_F(ListTest, TheEditTakesTheListsFontAndTheButtonKeepsItsOwn) {
    LOGFONTA logFont{};
    logFont.lfHeight = -20;
    CFont font;
    font.CreateFontIndirect(&logFont);
    RecordingSlatline own;
    const HWND listBox = CreateWindowExA(0, WC_LISTBOX, "", kTemplateListStyle, 10, 10, 200, 150,
                                         m_parent.GetSafeHwnd(), HMENU::FromValue(3001), HINSTANCE(), nullptr);
    // The font is set before the list is attached, because the edit takes over the font that the
    // box has at that moment.
    SendMessageA(listBox, WM_SETFONT, font.GetSafeHandle().Value(), FALSE);
    own.SubclassWindow(listBox);
    const Children children = ChildrenOf(listBox);
    EXPECT_EQ(static_cast<std::uint32_t>(SendMessageA(children.edit, WM_GETFONT, 0, 0)), font.GetSafeHandle().Value());
    EXPECT_NE(static_cast<std::uint32_t>(SendMessageA(children.button, WM_GETFONT, 0, 0)),
              font.GetSafeHandle().Value());
}

TEST_F(ListTest, SetEditStyleRemakesThePairOnlyForANewWord) {
    const HWND list = m_list.GetSafeHwnd();
    const HWND edit = ChildrenOf(list).edit;
    // This is the word the list already has, so keeping the same edit handle shows that nothing
    // was destroyed and remade.
    m_list.SetEditStyle(SLS_BROWSEBUTTON);
    EXPECT_EQ(ChildrenOf(list).edit, edit) << "the same word changes nothing";

    // The new word replaces the old one rather than adding to it, which is why SLS_BROWSEBUTTON is
    // gone from the new edit's style below.
    m_list.SetEditStyle(ES_UPPERCASE);
    const Children children = ChildrenOf(list);
    EXPECT_EQ(children.edits, 1);
    EXPECT_EQ(children.buttons, 1) << "the button exists without SLS_BROWSEBUTTON";
    // The earlier edit must be destroyed and not just hidden, so window handles kept from before
    // the call are no longer valid.
    EXPECT_FALSE(IsWindow(edit));
    const DWORD style = static_cast<DWORD>(GetWindowLongA(children.edit, GWL_STYLE));
    EXPECT_TRUE(style & ES_UPPERCASE);
    EXPECT_FALSE(style & SLS_BROWSEBUTTON);
}

TEST(SlatlineWithoutWindow, SetEditStyleStoresTheWordAndCreatesNothing) {
    host::HeadlessHost host;
    framework::Platform platform(host);
    RecordingSlatline list;
    SlatlineTestApi api(list);
    // Without a window there is no parent for the children, so the word can only be kept until
    // Create builds the pair with it.
    list.SetEditStyle(ES_UPPERCASE);
    EXPECT_EQ(api.EditStyle(), ES_UPPERCASE);
    EXPECT_EQ(api.Edit(), nullptr);

    CWnd parent;
    parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, HWND(), HMENU());
    list.Create(WC_LISTBOX, "", 0, CRect(0, 0, 200, 100), &parent, 1);
    ASSERT_NE(api.Edit(), nullptr);
    EXPECT_TRUE(GetWindowLongA(api.Edit()->GetSafeHwnd(), GWL_STYLE) & ES_UPPERCASE) << "made with the stored word";
}

}  // namespace
