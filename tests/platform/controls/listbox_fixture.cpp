// The list box fixture: a parent window that logs and answers what its list
// box sends it, on the platform fixture's fresh instance.
#include "tests/platform/controls/listbox_fixture.h"

#include <string>

#include "platform/controls/api/builtin_classes.h"

namespace listbox_test {

// Sets up a parent window and one child list box, and turns the traffic between them into data a
// test can read. The parent comes first, because each list that MakeList creates is its child and
// reports to OnParentMessage. That handler copies the messages of interest into m_log, runs the
// test's hook and then answers from the knobs. Messages, Notifications and Draws filter that log,
// while Send carries requests the other way, to whatever window m_list holds.
ListBoxTest::ListBoxTest() {
    RegisterBuiltInControls();
    // The message number is only known at run time, so it is kept for OnParentMessage to compare
    // with. It is fetched before the parent exists and can receive anything.
    m_dragMessage = RegisterWindowMessageA(DRAGLISTMSGSTRING);
    m_parent = CreateActiveParent(
        [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) { return OnParentMessage(message, wParam, lParam); });
    Idle();
}

ListBoxTest::~ListBoxTest() {
    // The list is a child and goes with its parent. The check covers a test that has already
    // destroyed the parent.
    if (IsWindow(m_parent)) DestroyWindow(m_parent);
}

HWND ListBoxTest::MakeList(DWORD style, int rows, int height, int width) {
    if (m_list) DestroyWindow(m_list);
    RECT frame = {0, 0, width, height};
    // Adds the borders the style brings, so that width and height remain the client size. The call
    // makes no allowance for a scroll bar.
    AdjustWindowRectEx(&frame, WS_CHILD | style, FALSE, 0);
    m_list = CreateWindowExA(0, WC_LISTBOX, "", WS_CHILD | WS_VISIBLE | style, 10, 10, frame.right - frame.left,
                             frame.bottom - frame.top, m_parent, HMENU::FromValue(kListId), HINSTANCE(), nullptr);
    AddRows(rows);
    // Painting has to come before ClearLog, or the first paint's messages would mix with those the
    // test causes.
    Idle();
    ClearLog();
    return m_list;
}

LRESULT ListBoxTest::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageA(m_list, message, wParam, lParam);
}

void ListBoxTest::AddRows(int count) {
    // Numbering goes on from the rows already there: with one row present, AddRows(5) appends "row
    // 1" to "row 5".
    const int first = static_cast<int>(Send(LB_GETCOUNT));
    for (int i = first; i < first + count; ++i) {
        const std::string text = "row " + std::to_string(i);
        Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

std::string ListBoxTest::TextOf(int row) const {
    const LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(row));
    // LB_ERR is negative, so a bad index ends here instead of becoming a huge buffer size.
    if (length < 0) return "<none>";
    // LB_GETTEXT also writes a terminating null, hence the extra byte, which the resize below
    // drops again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    Send(LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::vector<int> ListBoxTest::SelectedRows() const {
    std::vector<int> rows;
    const int count = static_cast<int>(Send(LB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
        // LB_ERR is nonzero too, so the test is for a positive answer.
        if (Send(LB_GETSEL, static_cast<WPARAM>(i)) > 0) rows.push_back(i);
    }
    return rows;
}

POINT ListBoxTest::RowPoint(int row) const {
    RECT rect;
    Send(LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    // A row scrolled out of view gives a point outside the client area, so scroll it into view
    // before clicking there.
    return ClientPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

POINT ListBoxTest::ClientPoint(int x, int y) const {
    POINT point = {x, y};
    ClientToScreen(m_list, &point);
    return point;
}

POINT ListBoxTest::WindowPoint(int x, int y) const {
    RECT window;
    GetWindowRect(m_list, &window);
    return {window.left + x, window.top + y};
}

std::vector<ParentMessage> ListBoxTest::Messages(UINT message) const {
    std::vector<ParentMessage> out;
    for (const ParentMessage& logged : m_log) {
        if (logged.message == message) out.push_back(logged);
    }
    return out;
}

std::vector<WORD> ListBoxTest::Notifications() const {
    std::vector<WORD> codes;
    for (const ParentMessage& logged : Messages(WM_COMMAND)) {
        // WM_COMMAND carries the control id in the low word and the notification code in the high
        // word.
        if (LOWORD(logged.wParam) == kListId) codes.push_back(HIWORD(logged.wParam));
    }
    return codes;
}

std::vector<DRAWITEMSTRUCT> ListBoxTest::Draws() const {
    std::vector<DRAWITEMSTRUCT> draws;
    // OnParentMessage fills draw for each WM_DRAWITEM before logging it, so the optional has a
    // value here.
    for (const ParentMessage& logged : Messages(WM_DRAWITEM)) draws.push_back(*logged.draw);
    return draws;
}

// The owner fills each drawn row with the window colour, so that the
// pictures of the rows it drew are there to see.
std::optional<LRESULT> ListBoxTest::OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    ParentMessage logged{message, wParam, lParam, std::nullopt, std::nullopt};
    // The record belongs to the sender and lasts only while the message is handled, so the log
    // needs its own copy.
    if (message == WM_DRAWITEM) logged.draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (message == m_dragMessage) logged.drag = *reinterpret_cast<const DRAGLISTINFO*>(lParam);
    const bool interesting = message == WM_COMMAND || message == WM_DRAWITEM || message == WM_MEASUREITEM ||
                             message == WM_VKEYTOITEM || message == m_dragMessage;
    if (interesting) m_log.push_back(logged);
    // The hook gets the local copy, not the log's element, so it may clear the log.
    if (interesting && m_onMessage) m_onMessage(logged);
    if (message == WM_MEASUREITEM) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kOwnerRowHeight;
        return TRUE;
    }
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const bool selected = (item->itemState & ODS_SELECTED) != 0;
        // Row -1 stands for an empty list and has nothing to fill. A focus change alone leaves the
        // row's pixels as they are.
        if (item->itemID != static_cast<UINT>(-1) && item->itemAction != ODA_FOCUS) {
            FillRect(item->hDC, &item->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        }
        return TRUE;
    }
    if (message == WM_VKEYTOITEM) {
        if (m_vkeyAnswers.empty()) return m_vkeyAnswer;
        const LRESULT answer = m_vkeyAnswers.front();
        m_vkeyAnswers.erase(m_vkeyAnswers.begin());
        return answer;
    }
    if (message == m_dragMessage) {
        const UINT code = logged.drag->uNotification;
        if (code == DL_BEGINDRAG) return m_beginDragAnswer;
        if (code == DL_DRAGGING) return DL_MOVECURSOR;
        return 0;
    }
    return std::nullopt;
}

}  // namespace listbox_test
