// What the in-place controls report to the list, and when they hide: the
// records are copied during each send by a link on the list's procedure
// chain, which can also answer in the list's place.
#include <gtest/gtest.h>

#include <optional>

#include "inplace/ipc_notify.h"
#include "tests/application/list_fixture.h"
#include "tests/support/message_log.h"

namespace {

// Adds a recorder to the list fixture. With answer unset, reports are noted and go on to the list,
// which acts as usual. With answer set, they stop here and the sender sees that value.
class InPlaceNotifyTest : public ListTest {
protected:
    struct Sent {
        WPARAM wParam;
        IPC_NOTIFY notify;
    };

    // The rows are added and the loop is run dry before the recorder goes on, so it starts with an
    // idle list.
    InPlaceNotifyTest() {
        AddRows({"alpha", "beta"});
        RunUntilIdle();
        SetWindowSubclass(m_list.GetSafeHwnd(), &InPlaceNotifyTest::Record, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    // The link holds the address of this object, so it has to go before sent and answer are
    // destroyed. The procedure and the id must be the same pair as when it was set.
    ~InPlaceNotifyTest() override { RemoveWindowSubclass(m_list.GetSafeHwnd(), &InPlaceNotifyTest::Record, 1); }

    static LRESULT Record(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
        auto* self = reinterpret_cast<InPlaceNotifyTest*>(ref);
        if (message != WM_IPC_CTRLMSG) return DefSubclassProc(hwnd, message, wParam, lParam);
        self->sent.push_back({wParam, *reinterpret_cast<const IPC_NOTIFY*>(lParam)});
        // Zero is a real answer, so an empty optional is needed to say "let the list answer".
        if (self->answer) return *self->answer;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }

    void StartEditing(int row) {
        Click(RowScreenPoint(row));
        Key(VK_F2);
        // Drops the reports made on the way into editing, so that a test counts from here.
        sent.clear();
    }

    std::vector<Sent> sent;
    std::optional<LRESULT> answer;  // Answer in the list's place.
};

// The list is answered for here, so it ends nothing itself: what hides is
// the sender's own doing.
TEST_F(InPlaceNotifyTest, EachSenderHidesItselfExactlyWhenTheAnswerIsNonZero) {
    for (const LRESULT reply : {LRESULT{0}, LRESULT{1}}) {
        StartEditing(0);
        answer = reply;
        // The list does not see this Enter, so it cannot end the editing, and an edit that hides
        // has done so on the answer alone.
        Key(VK_RETURN);
        EXPECT_EQ(IsWindowVisible(EditWindow()) != FALSE, reply == 0) << "the edit, answered " << reply;
        // The list must answer for itself again before EndEditing, which clears up the editing it
        // still believes in when the edit hid on its own.
        answer.reset();
        m_api.EndEditing(TRUE);

        StartEditing(1);
        ::SetFocus(ButtonWindow());
        // Set only after the button has the focus. The edit's loss on the way there is answered by
        // the list, and the fixed reply meets the button's own loss.
        answer = reply;
        ::SetFocus(m_parent.GetSafeHwnd());
        RunUntilIdle();
        EXPECT_EQ(IsWindowVisible(ButtonWindow()) != FALSE, reply == 0) << "the button, answered " << reply;
        answer.reset();
        m_api.EndEditing(TRUE);
    }
}

TEST_F(InPlaceNotifyTest, TheEditReportsEnterAndEscapeWithItsOwnHandleAndTheKey) {
    for (const unsigned key : {VK_RETURN, VK_ESCAPE}) {
        StartEditing(0);
        const HWND edit = EditWindow();
        // StartEditing clicked this point and nothing has moved the cursor since.
        const POINT cursor = RowScreenPoint(0);
        Key(key);
        // The list itself answers here, and the focus moving away as the editing ends adds no
        // second record.
        ASSERT_EQ(sent.size(), 1u) << key;
        EXPECT_EQ(sent[0].wParam, 0u);
        EXPECT_EQ(sent[0].notify.hwndFrom, edit);
        EXPECT_EQ(sent[0].notify.nCode, IPCN_KEYDOWN);
        EXPECT_EQ(sent[0].notify.dwData, key);
        EXPECT_EQ(sent[0].notify.pt, cursor) << "where the cursor was";
    }
}

TEST_F(InPlaceNotifyTest, KeysAnsweredZeroAreStillConsumedAndLeaveTheEditShown) {
    StartEditing(0);
    answer = 0;
    // End is passed on without a report, so five keys of which two are plain moves or system keys
    // give three records. It also puts the caret behind the text, where a line break that slipped
    // through would show.
    Key(VK_END);
    Key(VK_RETURN);
    Key(VK_RETURN, host::kShift);
    Key(VK_ESCAPE, host::kControl);
    ASSERT_EQ(sent.size(), 3u) << "Shift+Enter and Ctrl+Escape are caught too";
    EXPECT_TRUE(IsWindowVisible(EditWindow()));
    char text[32] = {};
    GetWindowTextA(EditWindow(), text, sizeof text);
    EXPECT_STREQ(text, "alpha") << "no line break was inserted";
    answer.reset();
    Key(VK_RETURN, host::kAlt);
    EXPECT_EQ(sent.size(), 3u) << "Alt+Enter, a system key, is not caught";
}

TEST_F(InPlaceNotifyTest, ClickingTheButtonReportsTheEditsFocusLossThenTheClick) {
    StartEditing(1);
    const HWND edit = EditWindow(), button = ButtonWindow();
    // The press takes the focus from the edit before the click is complete, which gives the order
    // of the two records.
    Click(CentreOf(button));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].notify.nCode, IPCN_KILLFOCUS);
    EXPECT_EQ(sent[0].notify.hwndFrom, edit);
    // The record has a DWORD for the window that gets the focus, so the expected handle is
    // narrowed in the same way.
    EXPECT_EQ(sent[0].notify.dwData, HandleToDword(button));
    EXPECT_EQ(sent[1].notify.nCode, IPCN_CLICKED);
    // The button's click and focus loss carry no handle. Its key report does, as the Escape test
    // below shows.
    EXPECT_EQ(sent[1].notify.hwndFrom, HWND());
    EXPECT_EQ(sent[1].notify.dwData, 2u);
    EXPECT_EQ(sent[1].notify.pt, CentreOf(button));
    EXPECT_TRUE(IsWindowVisible(edit)) << "answered 0, the edit stays";
}

TEST_F(InPlaceNotifyTest, TheButtonsFocusLossDuringItsClickIsNotReported) {
    // The callback runs inside the click, so the focus moves away while the button is still busy
    // with it.
    m_list.onBrowse = [&](int) { ::SetFocus(m_parent.GetSafeHwnd()); };
    StartEditing(1);
    Click(CentreOf(ButtonWindow()));
    int buttonFocusReports = 0;
    // A null sender picks out the button's focus losses. The edit's loss, caused by the same
    // click, names the edit and is not counted.
    for (const Sent& s : sent) buttonFocusReports += s.notify.nCode == IPCN_KILLFOCUS && !s.notify.hwndFrom;
    EXPECT_EQ(buttonFocusReports, 0);
    EXPECT_EQ(m_api.EditItem(), 1) << "the click ended nothing";
}

TEST_F(InPlaceNotifyTest, TheFocusedButtonReportsEscapeAndItsFocusLoss) {
    StartEditing(1);
    ::SetFocus(ButtonWindow());
    RunUntilIdle();
    // Drops the edit's report of losing the focus to the button.
    sent.clear();
    // Zero keeps the button shown after Escape, so it still has the focus to lose in the second
    // half.
    answer = 0;
    Key(VK_ESCAPE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].notify.hwndFrom, ButtonWindow());
    EXPECT_EQ(sent[0].notify.nCode, IPCN_KEYDOWN);
    EXPECT_EQ(sent[0].notify.dwData, 27u);

    sent.clear();
    ::SetFocus(EditWindow());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].notify.nCode, IPCN_KILLFOCUS);
    EXPECT_EQ(sent[0].notify.hwndFrom, HWND());
    EXPECT_EQ(sent[0].notify.dwData, HandleToDword(EditWindow()));
    EXPECT_TRUE(IsWindowVisible(ButtonWindow()));
}

TEST_F(InPlaceNotifyTest, EitherControlLosingTheFocusToNoWindowReportsZero) {
    StartEditing(1);
    answer = 0;
    for (const HWND control : {EditWindow(), ButtonWindow()}) {
        ::SetFocus(control);
        // Clearing after the control has taken the focus leaves just the loss that follows to be
        // counted.
        sent.clear();
        ::SetFocus(HWND());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].notify.nCode, IPCN_KILLFOCUS);
        EXPECT_EQ(sent[0].notify.hwndFrom, control == EditWindow() ? control : HWND());
        // This field otherwise names the window that receives the focus, so with no receiver it is
        // zero.
        EXPECT_EQ(sent[0].notify.dwData, 0u);
    }
}

// The edit's own handling of a lost focus (its EN_KILLFOCUS to the list)
// runs after its report, and also when it is hidden and reports nothing.
TEST_F(InPlaceNotifyTest, TheEditReportsItsFocusLossBeforeItsOwnHandlingAndOnlyWhileShown) {
    // Boils the list's log down to the two messages of interest in their order of arrival. The
    // high word of a WM_COMMAND's wParam is the notification code.
    const auto focusLoss = [](const testing_support::MessageLog& log) {
        std::vector<std::string> sequence;
        for (const auto& entry : log.Entries()) {
            if (entry.message == WM_IPC_CTRLMSG) sequence.push_back("report");
            if (entry.message == WM_COMMAND && HIWORD(entry.wParam) == EN_KILLFOCUS) sequence.push_back("EN_KILLFOCUS");
        }
        return sequence;
    };
    {
        ::SetFocus(EditWindow());  // Hidden.
        // Attached after the edit has got the focus, so it sees the loss alone. The block ends
        // this log before the next part starts its own.
        testing_support::MessageLog log(m_list.GetSafeHwnd(), "list");
        ::SetFocus(m_list.GetSafeHwnd());
        EXPECT_EQ(focusLoss(log), (std::vector<std::string>{"EN_KILLFOCUS"})) << log.Dump();
    }
    ::SetFocus(ButtonWindow());
    ::SetFocus(m_list.GetSafeHwnd());
    // Covers both losses above, the hidden edit's and the hidden button's, as nothing has cleared
    // the record in between.
    EXPECT_TRUE(sent.empty()) << "hidden controls report nothing";

    StartEditing(0);
    // Zero keeps the edit shown through its report, so hiding does not mix into the order being
    // checked.
    answer = 0;
    testing_support::MessageLog log(m_list.GetSafeHwnd(), "list");
    ::SetFocus(m_parent.GetSafeHwnd());
    EXPECT_EQ(focusLoss(log), (std::vector<std::string>{"report", "EN_KILLFOCUS"})) << log.Dump();
}

TEST_F(InPlaceNotifyTest, ShowAndHideAreIdempotentAndMoveTheFocusOnlyWhenTheyAct) {
    // The controls are called directly, without the list editing a row, so the effects seen are
    // their own.
    CInPlaceEdit& edit = *m_api.Edit();
    CInPlaceButton& button = *m_api.BrowseButton();
    const HWND parent = m_parent.GetSafeHwnd();
    ::SetFocus(parent);
    // This rectangle has no width and the button's has no height: either is enough to count as
    // empty.
    edit.ShowInPlace(CRect(10, 10, 10, 30));
    button.ShowInPlace(CRect(10, 10, 40, 10));
    EXPECT_FALSE(edit.IsWindowVisible()) << "an empty rectangle shows nothing";
    EXPECT_FALSE(button.IsWindowVisible());
    EXPECT_EQ(GetFocus(), parent);

    edit.ShowInPlace(CRect(10, 10, 100, 30));
    EXPECT_TRUE(edit.IsWindowVisible());
    EXPECT_EQ(GetFocus(), edit.GetSafeHwnd());
    button.ShowInPlace(CRect(100, 10, 125, 30));
    EXPECT_TRUE(button.IsWindowVisible());
    EXPECT_EQ(GetFocus(), edit.GetSafeHwnd()) << "the button never takes the focus";

    answer = 0;  // Keep both shown while the focus moves about.
    ::SetFocus(parent);
    // A different place from the first, so an edit that moved would be noticed below.
    edit.ShowInPlace(CRect(50, 50, 150, 70));
    EXPECT_EQ(GetFocus(), parent) << "showing a shown edit changes nothing";
    RECT rect;
    GetWindowRect(edit.GetSafeHwnd(), &rect);
    // The window rectangle is in screen coordinates. Mapping it as two points gives the list's
    // client coordinates, in which ShowInPlace was given its rectangle.
    MapWindowPoints(HWND(), m_list.GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(CRect(rect), CRect(10, 10, 100, 30));

    // The focus is with the parent at this point, so hiding hands it to the list even when the
    // edit did not have it.
    edit.HideInPlace();
    EXPECT_FALSE(edit.IsWindowVisible());
    EXPECT_EQ(GetFocus(), m_list.GetSafeHwnd());
    ::SetFocus(parent);
    edit.HideInPlace();
    button.HideInPlace();
    EXPECT_EQ(GetFocus(), m_list.GetSafeHwnd()) << "the button hid and gave the focus to the list";
    ::SetFocus(parent);
    button.HideInPlace();
    EXPECT_EQ(GetFocus(), parent) << "hiding a hidden control leaves the focus";
}

}  // namespace
