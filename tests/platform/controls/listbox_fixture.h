// A list box in a parent window on the headless host, with a log of what
// the list tells its parent (notifications, owner-draw requests, drag-list
// messages) and knobs for the parent's answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "tests/support/platform_test.h"

namespace listbox_test {

// One message the parent got, with copies of the records it pointed at.
struct ParentMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::optional<DRAWITEMSTRUCT> draw;
    std::optional<DRAGLISTINFO> drag;
};

inline constexpr int kListId = 1000;
inline constexpr int kOwnerRowHeight = 20;

class ListBoxTest : public testing_support::PlatformTest {
public:
    ListBoxTest();
    // The windows go while the log they write to is still there.
    ~ListBoxTest() override;

    // Creates the list (replacing the previous one) with these styles on top
    // of WS_CHILD | WS_VISIBLE, client height `height`, and `rows` rows
    // "row 0", "row 1", ... Paints, then clears the log.
    HWND MakeList(DWORD style, int rows = 0, int height = 100, int width = 150);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void AddRows(int count);
    std::string TextOf(int row) const;
    std::vector<int> SelectedRows() const;
    int TopIndex() const { return static_cast<int>(Send(LB_GETTOPINDEX)); }

    // Screen points: the middle of a row; a point in the list's client area.
    POINT RowPoint(int row) const;
    POINT ClientPoint(int x, int y) const;
    // Window-relative point of the list (for its non-client scroll bar).
    POINT WindowPoint(int x, int y) const;
    void Idle() { RunUntilIdle(); }

    // The parent's log and what it answers.
    std::vector<ParentMessage> Messages(UINT message) const;
    std::vector<WORD> Notifications() const;  // LBN_ codes of WM_COMMAND, in order.
    std::vector<DRAWITEMSTRUCT> Draws() const;
    void ClearLog() { m_log.clear(); }

    host::HeadlessHost& m_host{Host()};
    HWND m_parent;
    HWND m_list;
    std::vector<ParentMessage> m_log;
    UINT m_dragMessage = 0;
    LRESULT m_vkeyAnswer = -1;
    BOOL m_beginDragAnswer = TRUE;
    std::vector<LRESULT> m_vkeyAnswers;  // Answered in turn before m_vkeyAnswer.
    // Runs when the parent gets a logged message, before it answers (a parent
    // that destroys the list, say).
    std::function<void(const ParentMessage&)> m_onMessage;

private:
    std::optional<LRESULT> OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace listbox_test
