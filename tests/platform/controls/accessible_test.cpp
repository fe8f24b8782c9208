// What the built-in controls say of themselves to assistive technology and
// the changes they announce, read as the bridge reads them (WM_GETOBJECT,
// then the description's answers) and heard through a recording listener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/api/builtin_classes.h"
#include "platform/controls/api/tree_view.h"
#include "platform/user/accessible.h"
#include "tests/platform/controls/control_fixture.h"
#include "tests/platform/controls/recording_listener.h"

namespace {

using user::AccessibleEvent;
using user::AccessibleItem;
using user::AccessibleRole;
using user::kWindowItem;

using control_test::Heard;
using control_test::RecordingListener;

// Puts short questions to a window's description. Each helper goes through Ask, and the item
// defaults to kWindowItem, which stands for the window itself and not for a row or tree item in
// it.
class AccessibleTest : public control_test::ControlTest {
protected:
    // The windows go while the log their notifications reach is still there.
    ~AccessibleTest() override { DestroyWindow(m_parent); }

    // Runs the callable on the window's description and returns its answer, so the description is
    // looked up anew for each question.
    template <class Use>
    auto Ask(HWND hwnd, Use&& use) {
        return user::WithAccessible(hwnd, std::forward<Use>(use));
    }
    AccessibleRole Role(HWND hwnd, AccessibleItem item = kWindowItem) {
        return Ask(hwnd, [&](user::Accessible& a) { return a.Role(item); });
    }
    std::string Name(HWND hwnd, AccessibleItem item = kWindowItem) {
        return Ask(hwnd, [&](user::Accessible& a) { return a.Name(item); });
    }
    std::uint32_t States(HWND hwnd, AccessibleItem item = kWindowItem) {
        return Ask(hwnd, [&](user::Accessible& a) { return a.States(item); });
    }
    std::vector<AccessibleItem> Items(HWND hwnd, AccessibleItem parent = kWindowItem) {
        return Ask(hwnd, [&](user::Accessible& a) { return a.Items(parent); });
    }
    // The index counts into the list that Actions gives for the same item.
    bool DoAction(HWND hwnd, AccessibleItem item, int index) {
        return Ask(hwnd, [&](user::Accessible& a) { return a.DoAction(item, index); });
    }
};

TEST_F(AccessibleTest, TopLevelWindowsAreFramesOrDialogsByTheirOwnerAndShowTheirStates) {
    EXPECT_EQ(Role(m_parent), AccessibleRole::Frame);
    char className[64];
    // Reusing the parent's class leaves the owner as the difference that matters: m_parent has
    // none and is a frame, while the new window is owned by it and is a dialog.
    GetClassNameA(m_parent, className, sizeof className);
    const HWND owned = CreateWindowExA(0, className, "Owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 80,
                                       m_parent, HMENU(), HINSTANCE(), nullptr);
    RunUntilIdle();
    EXPECT_EQ(Role(owned), AccessibleRole::Dialog);
    // Only one of the two can be active, so activating the owned window must also take the state
    // from its owner.
    SetActiveWindow(owned);
    EXPECT_TRUE(States(owned) & user::kStateActive);
    EXPECT_FALSE(States(m_parent) & user::kStateActive);
    EnableWindow(m_parent, FALSE);
    EXPECT_FALSE(States(m_parent) & user::kStateEnabled);
    DestroyWindow(owned);
}

TEST_F(AccessibleTest, ButtonsArePushButtonsNamedByTheirTextWhoseActionClicks) {
    // A single ampersand marks the access key and is dropped from the name, while a doubled one
    // stands for a literal ampersand: "&Save && go" reads "Save & go".
    const HWND ok = MakeControl(WC_BUTTON, "&Save && go", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                {10, 10, 90, 35}, 42);
    EXPECT_EQ(Role(ok), AccessibleRole::PushButton);
    EXPECT_EQ(Name(ok), "Save & go");
    const std::uint32_t states = States(ok);
    EXPECT_TRUE(states & user::kStateDefault);
    EXPECT_TRUE(states & user::kStateFocusable);
    EXPECT_TRUE(states & user::kStateShowing);
    EXPECT_EQ(Ask(ok, [](user::Accessible& a) { return a.Actions(kWindowItem); }), std::vector<std::string>{"click"});

    // Action 0 is the "click" listed above. It has to reach the parent as the command a mouse
    // click sends, with the control's id 42 in the low word and BN_CLICKED in the high word.
    ASSERT_TRUE(DoAction(ok, kWindowItem, 0));
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(42, BN_CLICKED));

    EnableWindow(ok, FALSE);
    // The earlier click is still in the log and would hide whether the disabled button sent one.
    m_log.clear();
    EXPECT_FALSE(DoAction(ok, kWindowItem, 0));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(AccessibleTest, AnEditIsEditableTextNamedByTheLabelBeforeIt) {
    const HWND label = MakeControl(WC_STATIC, "&Folder:", WS_CHILD | WS_VISIBLE, {10, 10, 60, 25}, 1);
    const HWND edit =
        MakeControl(WC_EDIT, "h\xC3\xA9llo", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, {70, 10, 200, 30}, 2);
    // As in a dialog: the edit follows its label in the tab order.
    SetWindowPos(edit, label, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    MakeControl(WC_EDIT, "h\xC3\xA9llo", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, {70, 10, 200, 30}, 2);
    EXPECT_EQ(Role(edit), AccessibleRole::Text);
    EXPECT_EQ(Name(edit), "Folder:");
    EXPECT_TRUE(States(edit) & user::kStateEditable);
    EXPECT_TRUE(States(edit) & user::kStateSingleLine);

    // Created after the controls, so that the events of their creation do not mix with those of
    // the edit below.
    RecordingListener listener;
    user::AccessibleText* text = Ask(edit, [](user::Accessible& a) { return a.Text(); });
    ASSERT_NE(text, nullptr);
    // "é" (two bytes at 1) becomes "e": the change is told on whole characters.
    ASSERT_TRUE(text->Replace(1, 3, "e"));
    // Replace takes byte offsets: in "h\xC3\xA9llo" the accented letter fills bytes 1 and 2, so
    // the range is 1 to 3. It is told as a removal and an insertion, both at 1, and the caret ends
    // behind the new "e", at 2.
    EXPECT_EQ(text->Content(), "hello");
    EXPECT_EQ(listener.Of(AccessibleEvent::TextRemoved),
              (std::vector<Heard>{{AccessibleEvent::TextRemoved, kWindowItem, 1, "\xC3\xA9"}}));
    EXPECT_EQ(listener.Of(AccessibleEvent::TextInserted),
              (std::vector<Heard>{{AccessibleEvent::TextInserted, kWindowItem, 1, "e"}}));
    EXPECT_EQ(listener.Of(AccessibleEvent::CaretMoved).back().offset, 2);

    ASSERT_TRUE(text->SetSelection(0, 5));
    EXPECT_EQ(text->Selection(), (std::pair<int, int>{0, 5}));
    // The text is 5 bytes long. An end beyond it is refused, not cut down to fit.
    EXPECT_FALSE(text->SetSelection(0, 99));

    // Read-only must hold for assistive technology as it does for typing. The text object fetched
    // earlier is used again, so it has to follow the control's present style.
    SendMessageA(edit, EM_SETREADONLY, TRUE, 0);
    EXPECT_FALSE(text->Replace(0, 1, "j"));
    EXPECT_EQ(text->Content(), "hello");
    EXPECT_TRUE(States(edit) & user::kStateReadOnly);
}

// A label names the control after it, not another label after it, and
// nothing while it is hidden (a status line the dialog does not use).
TEST_F(AccessibleTest, AShownLabelIsTheLabelOfTheControlAfterIt) {
    const HWND title = MakeControl(WC_STATIC, "Pick one", WS_CHILD | WS_VISIBLE, {10, 10, 200, 25}, 1);
    const HWND status = MakeControl(WC_STATIC, "/usr", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, {10, 30, 200, 45}, 2);
    const HWND tree = MakeControl(WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE, {10, 50, 200, 200}, 3);
    // In a dialog's order: title, status line, tree.
    SetWindowPos(status, title, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // SetWindowPos puts a window directly behind the one given, so the two calls chain title,
    // status and tree. The label rule reads this order, not the positions on the screen.
    SetWindowPos(tree, status, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const auto labelFor = [&](HWND label) {
        return Ask(label, [](user::Accessible& a) { return a.LabelFor(kWindowItem); });
    };
    // The title is followed by another static control and so labels nothing, even though the tree
    // comes right after that one.
    EXPECT_TRUE(labelFor(title).empty());
    EXPECT_EQ(labelFor(status), std::vector<HWND>{tree});
    EXPECT_TRUE(labelFor(tree).empty());
    // Hiding the label alone is enough; its place before the tree has not changed.
    ShowWindow(status, SW_HIDE);
    EXPECT_TRUE(labelFor(status).empty());
}

// A window's text is its name: a change of it is announced, once.
TEST_F(AccessibleTest, AWindowsNewTextIsAnnouncedAsItsNewName) {
    const HWND label = MakeControl(WC_STATIC, "before", WS_CHILD | WS_VISIBLE, {10, 10, 200, 25}, 1);
    RecordingListener listener;
    // The second call sets the text the label already has and must stay silent. With the parent's
    // new title that makes two events, from label and m_parent in that order.
    SetWindowTextA(label, "after");
    SetWindowTextA(label, "after");
    SetWindowTextA(m_parent, "A new title");
    EXPECT_EQ(listener.Of(AccessibleEvent::NameChanged).size(), 2u);
    EXPECT_EQ(listener.windows, (std::vector<HWND>{label, m_parent}));
    EXPECT_EQ(Name(label), "after");
}

TEST_F(AccessibleTest, ListRowsAreItemsNamedByTheirTextWithSelectedAndCurrentStates) {
    const HWND list =
        MakeControl(WC_LISTBOX, "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_EXTENDEDSEL, {10, 10, 160, 110}, 5);
    for (const char* row : {"alpha", "beta", "gamma"})
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    // Row 1 becomes both selected and current. The focus goes to the list as well, because the
    // focused state expected of that row below belongs to a control that has the focus.
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SetFocus(list);
    RunUntilIdle();

    EXPECT_EQ(Role(list), AccessibleRole::List);
    EXPECT_TRUE(States(list) & user::kStateMultiSelectable);
    // A list's items are its row indexes, so the number for a row changes when rows are inserted
    // or deleted before it.
    EXPECT_EQ(Items(list), (std::vector<AccessibleItem>{0, 1, 2}));
    EXPECT_EQ(Role(list, 2), AccessibleRole::ListItem);
    EXPECT_EQ(Name(list, 2), "gamma");
    const std::uint32_t current = States(list, 1);
    EXPECT_TRUE(current & user::kStateSelected);
    EXPECT_TRUE(current & user::kStateCurrent);
    EXPECT_TRUE(current & user::kStateFocused);
    EXPECT_TRUE(current & user::kStateTransient);  // A row is named by its place.
    // The mask joins three states, and the check fails if row 0 has even one of them.
    EXPECT_FALSE(States(list, 0) & (user::kStateSelected | user::kStateCurrent | user::kStateFocused));

    // Selecting through the description does what a click does: the owner hears LBN_SELCHANGE.
    RecordingListener listener;
    // Cleared so that the commands read below can only come from the selection made through the
    // description.
    m_log.clear();
    ASSERT_TRUE(Ask(list, [](user::Accessible& a) { return a.Select(2, true); }));
    EXPECT_TRUE(States(list, 2) & user::kStateSelected);
    const auto commands = Commands();
    ASSERT_FALSE(commands.empty());
    // The low word is the list's id, 5, and the high word the notification. Only the last command
    // is compared, so others may come before it.
    EXPECT_EQ(commands.back().wParam, MAKEWPARAM(5, LBN_SELCHANGE));
    EXPECT_FALSE(listener.Of(AccessibleEvent::SelectionChanged).empty());
    // The list has rows 0 to 2; a row that does not exist is refused.
    EXPECT_FALSE(Ask(list, [](user::Accessible& a) { return a.Select(7, true); }));

    // Inserting at 0 makes the rows first, alpha, beta, gamma, so gamma has moved from 2 to 3 and
    // is the row deleted next. For a list both the item and the offset in the event are the row's
    // index at that moment.
    listener.heard.clear();
    SendMessageA(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("first"));
    SendMessageA(list, LB_DELETESTRING, 3, 0);
    EXPECT_EQ(listener.Of(AccessibleEvent::ItemAdded), (std::vector<Heard>{{AccessibleEvent::ItemAdded, 0, 0, ""}}));
    EXPECT_EQ(listener.Of(AccessibleEvent::ItemRemoved),
              (std::vector<Heard>{{AccessibleEvent::ItemRemoved, 3, 3, ""}}));
}

TEST_F(AccessibleTest, TreeItemsHaveLevelsAndExpandThroughTheirAction) {
    const HWND tree = MakeControl(WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, {10, 10, 200, 200}, 6);
    // Adds an item as the last child of its parent and returns the handle the tree answers with.
    // TVI_LAST keeps siblings in the order of the calls, which the child indexes checked further
    // down rely on.
    const auto insert = [&](HTREEITEM parent, const char* text) {
        TVINSERTSTRUCTA record;
        record.hParent = parent;
        record.hInsertAfter = TVI_LAST;
        record.item.mask = TVIF_TEXT;
        record.item.pszText = const_cast<LPSTR>(text);
        return HandleFromDword<HTREEITEM>(
            static_cast<DWORD>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&record))));
    };
    const HTREEITEM root = insert(TVI_ROOT, "Desktop");
    const HTREEITEM home = insert(root, "Home");
    const HTREEITEM docs = insert(home, "Documents");
    // A tree item is identified by its handle's value, not by its place, so the number stays the
    // same while siblings come and go.
    const auto item = [](HTREEITEM h) { return static_cast<AccessibleItem>(h.Value()); };

    EXPECT_EQ(Role(tree), AccessibleRole::Tree);
    EXPECT_EQ(Items(tree), std::vector<AccessibleItem>{item(root)});
    EXPECT_EQ(Items(tree, item(home)), std::vector<AccessibleItem>{item(docs)});
    EXPECT_EQ(Role(tree, item(home)), AccessibleRole::TreeItem);
    EXPECT_EQ(Name(tree, item(docs)), "Documents");
    // Levels count from 0 at the top: Desktop is 0, Home 1 and Documents 2. The parent of a
    // top-level item is the window itself.
    EXPECT_EQ(Ask(tree, [&](user::Accessible& a) { return a.Level(item(docs)); }), 2);
    EXPECT_EQ(Ask(tree, [&](user::Accessible& a) { return a.ParentItem(item(root)); }), kWindowItem);
    EXPECT_TRUE(States(tree, item(root)) & user::kStateExpandable);
    EXPECT_FALSE(States(tree, item(root)) & user::kStateExpanded);
    // An item without children has nothing to expand and so offers no action.
    EXPECT_TRUE(Ask(tree, [&](user::Accessible& a) { return a.Actions(item(docs)); }).empty());

    RecordingListener listener;
    // Action 0 expands the root and action 1, used further down, collapses it.
    ASSERT_TRUE(DoAction(tree, item(root), 0));
    EXPECT_TRUE(States(tree, item(root)) & user::kStateExpanded);
    EXPECT_TRUE(States(tree, item(home)) & user::kStateShowing);
    // Expanding opens one level only. Home comes into view, but Documents stays hidden because
    // Home itself is still collapsed.
    EXPECT_FALSE(States(tree, item(docs)) & user::kStateShowing);
    // One expansion is announced once, although it also brings a child into view.
    ASSERT_EQ(listener.Of(AccessibleEvent::StateChanged).size(), 1u);
    ASSERT_TRUE(DoAction(tree, item(root), 1));
    EXPECT_FALSE(States(tree, item(root)) & user::kStateExpanded);

    ASSERT_TRUE(Ask(tree, [&](user::Accessible& a) { return a.Select(item(home), true); }));
    EXPECT_TRUE(States(tree, item(home)) & user::kStateSelected);
    EXPECT_FALSE(listener.Of(AccessibleEvent::SelectionChanged).empty());

    listener.heard.clear();
    const HTREEITEM music = insert(home, "Music");
    // The offset is the new item's index among its siblings: Music comes after Documents under
    // Home, so it is 1.
    EXPECT_EQ(listener.Of(AccessibleEvent::ItemAdded),
              (std::vector<Heard>{{AccessibleEvent::ItemAdded, item(music), 1, ""}}));

    listener.heard.clear();
    SendMessageA(tree, TVM_DELETEITEM, 0, static_cast<LPARAM>(HandleToDword(docs)));
    // The event still carries the handle's value and the former index, 0, of an item that no
    // longer exists, which lets a listener drop what it kept for it.
    EXPECT_EQ(listener.Of(AccessibleEvent::ItemRemoved),
              (std::vector<Heard>{{AccessibleEvent::ItemRemoved, item(docs), 0, ""}}));
}

TEST_F(AccessibleTest, FocusAndActivationAreAnnounced) {
    const HWND button = MakeControl(WC_BUTTON, "Go", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {10, 10, 60, 30});
    char className[64];
    GetClassNameA(m_parent, className, sizeof className);
    // This window has no owner, so it is a second top-level window beside m_parent. It is created,
    // and the queue emptied, before the listener exists, which keeps its own start out of the
    // record.
    const HWND other = CreateWindowExA(0, className, "Other", WS_POPUP | WS_CAPTION | WS_VISIBLE, 300, 0, 100, 80,
                                       HWND(), HMENU(), HINSTANCE(), nullptr);
    RunUntilIdle();
    RecordingListener listener;
    SetFocus(button);
    EXPECT_EQ(listener.Of(AccessibleEvent::Focused),
              (std::vector<Heard>{{AccessibleEvent::Focused, kWindowItem, 0, ""}}));
    EXPECT_EQ(listener.windows.back(), button);
    // The two lists are filled in step, one window for each event, so they are cleared together to
    // keep their indexes matching.
    listener.heard.clear();
    listener.windows.clear();
    SetActiveWindow(other);
    // The old window must be told as left before the new one is entered, and the focus comes last.
    // The size check also rules out any further event, such as a second focus change.
    const std::vector<AccessibleEvent> order = {AccessibleEvent::Deactivated, AccessibleEvent::Activated,
                                                AccessibleEvent::Focused};
    ASSERT_EQ(listener.heard.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(listener.heard[i].event, order[i]);
    // The deactivation comes from the window that was left; the other two events come from the one
    // now active.
    EXPECT_EQ(listener.windows, (std::vector<HWND>{m_parent, other, other}));

    listener.heard.clear();
    listener.windows.clear();
    ShowWindow(button, SW_HIDE);
    ShowWindow(button, SW_SHOW);
    // Hiding the button that had the focus may bring more events than the two asked for, so only a
    // minimum is required. Hidden must come first and Shown exactly once.
    ASSERT_GE(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard.front().event, AccessibleEvent::Hidden);
    EXPECT_EQ(listener.Of(AccessibleEvent::Shown).size(), 1u);
    DestroyWindow(other);
}

}  // namespace
