// Reflection: a parent hands owner-draw requests, control notifications,
// WM_NOTIFY and the drag-list message to the child's own object first; a
// child that handles them keeps them from the parent's own handling.
#include <string>
#include <vector>

#include "platform/framework/drag_list_message.h"
#include "tests/platform/framework/framework_test.h"

namespace {

constexpr UINT kListId = 1000;
constexpr UINT kReflectingButtonId = 7;
constexpr UINT kPlainButtonId = 8;
// In ScreenPixel's order, with red highest, 200, 30 and 40 become 0xC8, 0x1E and 0x28, hence the
// 0xC81E28 expected below.
constexpr COLORREF kRowColour = RGB(200, 30, 40);
constexpr int kRowHeight = 18;

constexpr UINT kTipId = 9;

class CParent : public CWnd {
public:
    std::vector<std::string> commands;

    // The way a window answers tool-tip requests in code: ahead of its table
    // and of any reflection, passing the rest on.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        // Codes other than TTN_POP go to the base class, which tries the sender's object and then
        // the table. TTN_POP ends here with the answer 3, so neither of those sees it.
        if (reinterpret_cast<const NMHDR*>(lParam)->code != TTN_POP) return CWnd::OnNotify(wParam, lParam, pResult);
        commands.push_back("parent's OnNotify saw pop");
        *pResult = 3;
        return TRUE;
    }

protected:
    void OnReflectingButton() { commands.push_back("parent saw 7"); }
    void OnPlainButton() { commands.push_back("parent saw 8"); }
    void OnTipNotify(NMHDR* header, LRESULT* pResult) {
        commands.push_back("parent saw notify " + std::to_string(header->code));
        *pResult = 2;
    }

    SLATLINE_DECLARE_MESSAGE_TABLE()
};

// The entry for the reflecting button is there to stay unused: it would record "parent saw 7" if
// the button failed to keep its click. The TTN_NEEDTEXTA entry does the same for the tip.
const framework::MessageEntry CParent::kMessageEntries[] = {
    OnCommandId<kReflectingButtonId, BN_CLICKED>(&CParent::OnReflectingButton),
    OnCommandId<kPlainButtonId, BN_CLICKED>(&CParent::OnPlainButton),
    OnNotifyId<kTipId, TTN_NEEDTEXTA>(&CParent::OnTipNotify),
    OnNotifyId<kTipId, TTN_SHOW>(&CParent::OnTipNotify),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CParent, CWnd)

class CReflectingButton : public CButton {
public:
    int clicks = 0;

protected:
    void OnClicked() { ++clicks; }

    SLATLINE_DECLARE_MESSAGE_TABLE()
};

const framework::MessageEntry CReflectingButton::kMessageEntries[] = {
    OnReflectedCommand<BN_CLICKED>(&CReflectingButton::OnClicked),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CReflectingButton, CButton)

class CDrawnList : public CListBox {
public:
    std::vector<UINT> drawn;
    int measured = 0;

    // The DC belongs to whoever sent the request, so it is borrowed through FromHandle and not
    // released here. The itemIDs are kept so that a test can ask which rows were drawn.
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        drawn.push_back(item->itemID);
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, kRowColour);
    }
    void MeasureItem(LPMEASUREITEMSTRUCT item) override {
        ++measured;
        item->itemHeight = kRowHeight;
    }
};

class ReflectionTest : public framework_test::FrameworkTest {
protected:
    ReflectionTest() {
        m_parent.CreateEx(0, nullptr, "Parent", WS_POPUP | WS_VISIBLE, 20, 20, 400, 300, HWND(), HMENU());
    }

    CParent m_parent;
};

TEST_F(ReflectionTest, OwnerDrawRequestsReachTheListsOwnDrawItemAndMeasureItem) {
    CDrawnList list;
    // LBS_OWNERDRAWFIXED makes the list ask for one height for all rows, and LBS_HASSTRINGS lets
    // it store the text itself although it does not draw it.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                            CRect(10, 10, 210, 210), &m_parent, kListId));
    list.AddString("one");
    list.AddString("two");
    RunUntilIdle();

    // How often the list asks for heights or redraws rows is left open; the test needs one
    // measurement and row 1 among those drawn.
    EXPECT_GE(list.measured, 1);
    ASSERT_FALSE(list.drawn.empty());
    EXPECT_NE(std::find(list.drawn.begin(), list.drawn.end(), 1u), list.drawn.end());
    CRect second;
    list.GetItemRect(1, &second);
    EXPECT_EQ(second.Height(), kRowHeight);
    POINT inside = ScreenPoint(list.m_hWnd, {second.left + 3, second.top + 3});
    EXPECT_EQ(Host().ScreenPixel(inside) & 0xFFFFFF, 0xC81E28u);  // The row's fill, as DrawItem painted it.
}

TEST_F(ReflectionTest, ReflectedClickReachesTheButtonsTableAndNotTheParents) {
    CReflectingButton reflecting;
    CButton plain;
    ASSERT_TRUE(reflecting.Create("...", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 30), &m_parent, kReflectingButtonId));
    ASSERT_TRUE(plain.Create("OK", WS_CHILD | WS_VISIBLE, CRect(70, 10, 120, 30), &m_parent, kPlainButtonId));
    RunUntilIdle();

    Click(reflecting.m_hWnd, {5, 5});
    Click(plain.m_hWnd, {5, 5});
    EXPECT_EQ(reflecting.clicks, 1);
    // The plain button proves that clicks do reach the parent's table, so the missing "parent saw
    // 7" is due to the reflection and not to a lost click.
    EXPECT_EQ(m_parent.commands, std::vector<std::string>{"parent saw 8"});
}

class CNotified : public CWnd {
public:
    BOOL bHandle = TRUE;
    UINT lastCode = 0;

    // Returning TRUE keeps the notification from the parent's own handling, and *pResult becomes
    // the answer to the sender. With bHandle off the code is still recorded, but the result is
    // left alone and FALSE passes the message back to the parent.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        if (message != WM_NOTIFY) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
        lastCode = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (bHandle) *pResult = 55;
        return bHandle;
    }
};

TEST_F(ReflectionTest, NotificationsGoToTheSendersObjectFirst) {
    CNotified child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &m_parent, 3));
    NMHDR header;
    header.hwndFrom = child.m_hWnd;
    header.idFrom = 3;
    header.code = TTN_NEEDTEXTA;
    EXPECT_EQ(m_parent.SendMessage(WM_NOTIFY, 3, reinterpret_cast<LPARAM>(&header)), 55);
    EXPECT_EQ(child.lastCode, TTN_NEEDTEXTA);

    child.bHandle = FALSE;
    // The child now declines and the parent's table has no entry for id 3, so nobody sets a result
    // and the answer is 0.
    EXPECT_EQ(m_parent.SendMessage(WM_NOTIFY, 3, reinterpret_cast<LPARAM>(&header)), 0);
}

// A child that answers every message its parent reflects to it.
class CReflectionTarget : public CWnd {
public:
    std::vector<UINT> reflected;

    BOOL OnChildNotify(UINT message, WPARAM, LPARAM, LRESULT* pResult) override {
        reflected.push_back(message);
        *pResult = 66;
        return TRUE;
    }
};

TEST_F(ReflectionTest, MessagesAboutAChildReachItEvenWhenTheParentsTablesNameNoneOfThem) {
    CReflectionTarget child;
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &m_parent, 4));
    // These messages carry the control's handle in lParam, and that is how the parent finds the
    // child to reflect to.
    const LPARAM aboutChild = framework::ParamFromHwnd(child.m_hWnd);
    for (const UINT message : {WM_VKEYTOITEM, WM_CHARTOITEM, WM_HSCROLL, WM_VSCROLL, WM_CTLCOLOREDIT,
                               WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN, WM_CTLCOLORSTATIC}) {
        // Cleared per message, so the comparison below also catches a message that is reflected
        // twice.
        child.reflected.clear();
        EXPECT_EQ(m_parent.SendMessage(message, 0, aboutChild), 66) << message;
        EXPECT_EQ(child.reflected, std::vector<UINT>{message}) << message;
    }
    child.reflected.clear();
    m_parent.SendMessage(WM_SETCURSOR, 0, aboutChild);  // Not a notification: the parent's own.
    EXPECT_TRUE(child.reflected.empty());
}

// A window that answers its own TTN_NEEDTEXTA through a reflected entry.
class CReflectingTip : public CWnd {
public:
    int requests = 0;

protected:
    void OnNeedText(NMHDR*, LRESULT* pResult) {
        ++requests;
        *pResult = 1;
    }

    SLATLINE_DECLARE_MESSAGE_TABLE()
};

const framework::MessageEntry CReflectingTip::kMessageEntries[] = {
    OnReflectedNotify<TTN_NEEDTEXTA>(&CReflectingTip::OnNeedText),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CReflectingTip, CWnd)

TEST_F(ReflectionTest, ReflectedNotifyReachesTheSenderAndOtherCodesTheParentsOverrideOrTable) {
    CReflectingTip tip;
    ASSERT_TRUE(tip.Create(nullptr, "", WS_CHILD, CRect(0, 0, 10, 10), &m_parent, kTipId));
    struct Case {
        UINT code;
        LRESULT answer;
        int tipRequests;
        std::vector<std::string> parentSaw;
    };
    // The three codes take the three possible ways: the tip's reflected entry answers 1 ahead of
    // the parent's matching entry, TTN_SHOW finds no entry in the tip and falls to the parent's
    // table with 2, and TTN_POP is caught by the parent's override with 3.
    const Case cases[] = {
        {TTN_NEEDTEXTA, 1, 1, {}},
        {TTN_SHOW, 2, 0, {"parent saw notify " + std::to_string(TTN_SHOW)}},
        {TTN_POP, 3, 0, {"parent's OnNotify saw pop"}},
    };
    for (const Case& c : cases) {
        tip.requests = 0;
        m_parent.commands.clear();
        NMHDR header;
        header.hwndFrom = tip.m_hWnd;
        header.idFrom = kTipId;
        header.code = c.code;
        EXPECT_EQ(m_parent.SendMessage(WM_NOTIFY, kTipId, reinterpret_cast<LPARAM>(&header)), c.answer) << c.code;
        EXPECT_EQ(tip.requests, c.tipRequests) << c.code;
        EXPECT_EQ(m_parent.commands, c.parentSaw) << c.code;
    }
}

// A drag list that records what its base operations draw.
class CRecordingDragList : public CDragListBox {
public:
    std::vector<int> inserts;
    // Notes the row and then lets the base class draw, so its own bookkeeping, such as m_nLast,
    // still takes place.
    void DrawInsert(int nItem) override {
        inserts.push_back(nItem);
        CDragListBox::DrawInsert(nItem);
    }
};

class DragListTest : public ReflectionTest {
protected:
    DragListTest() {
        HWND list = CreateWindowExA(0, WC_LISTBOX, "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 10,
                                    10, 200, 200, m_parent.m_hWnd, HMENU::FromValue(kListId), HINSTANCE(), nullptr);
        // The list box is created as a bare window and attached afterwards. Reflection finds the
        // object by its window, so this has to come before any notification is sent.
        m_list.SubclassWindow(list);
        Refill();
        RunUntilIdle();
    }

    // Rows "zero" to "three" with item data 100 to 103.
    void Refill() {
        m_list.ResetContent();
        const char* rows[] = {"zero", "one", "two", "three"};
        // Data is set at the index AddString returns. The numbers differ per row, so a move that
        // carried the text but lost the item data would show.
        for (int i = 0; i < 4; ++i) m_list.SetItemData(m_list.AddString(rows[i]), 100 + static_cast<DWORD_PTR>(i));
    }

    // The screen point in the upper part of a row.
    POINT OverRow(int row) {
        CRect rect;
        m_list.GetItemRect(row, &rect);
        return ScreenPoint(m_list.m_hWnd, {rect.left + 5, rect.top + 2});
    }

    // Plays the part of a drag list reporting to its parent: the message goes to the parent with
    // the list's id in wParam, is reflected to m_list, and the list's answer comes back. The
    // cursor position is in screen coordinates.
    LRESULT Notify(UINT notification, POINT screen) {
        DRAGLISTINFO info;
        info.uNotification = notification;
        info.hWnd = m_list.m_hWnd;
        info.ptCursor = screen;
        return m_parent.SendMessage(framework::DragListMessage(), kListId, reinterpret_cast<LPARAM>(&info));
    }

    // Joins text and item data as in "zero/100", so one comparison covers order, text and data.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int i = 0; i < m_list.GetCount(); ++i) {
            CString text;
            m_list.GetText(i, text);
            rows.push_back(text.Str() + "/" + std::to_string(m_list.GetItemData(i)));
        }
        return rows;
    }

    CRecordingDragList m_list;
};

TEST_F(DragListTest, DraggingMarksTheRowUnderTheCursorAndAnswersTheCursor) {
    EXPECT_EQ(Notify(DL_BEGINDRAG, OverRow(0)), TRUE);
    EXPECT_EQ(Notify(DL_DRAGGING, OverRow(2)), DL_MOVECURSOR);
    EXPECT_EQ(m_list.m_nLast, 2);
    // The list is 200 pixels high, so y = 300 lies below it. No row is under the cursor, and the
    // mark is dropped.
    EXPECT_EQ(Notify(DL_DRAGGING, ScreenPoint(m_list.m_hWnd, {5, 300})), DL_STOPCURSOR);
    EXPECT_EQ(m_list.m_nLast, -1);
    Notify(DL_CANCELDRAG, OverRow(1));
    // One entry per notification: the drag begins on row 0, moves to row 2, leaves the rows (-1),
    // and the cancel clears the mark again (-1), although its point is over row 1.
    EXPECT_EQ(m_list.inserts, (std::vector<int>{0, 2, -1, -1}));
    EXPECT_EQ(m_list.m_nLast, -1);
}

TEST_F(DragListTest, DroppingMovesTheSelectedRowBeforeTheRowUnderTheCursor) {
    struct Case {
        int source;
        int target;
        std::vector<std::string> rows;
    };
    const std::vector<std::string> unchanged{"zero/100", "one/101", "two/102", "three/103"};
    // The target index counts rows before the source is taken out. In the first case row 0 dropped
    // on row 2 ends at index 1, just before "two"; in the second, row 3 goes to the front and the
    // others move down.
    const Case cases[] = {
        {0, 2, {"one/101", "zero/100", "two/102", "three/103"}},
        {3, 0, {"three/103", "zero/100", "one/101", "two/102"}},
        {1, 1, unchanged},
        {1, 2, unchanged},  // Before the next row is where it already stands.
    };
    for (const Case& c : cases) {
        // Moves change the list, so the rows are rebuilt to make each case start from the same
        // order.
        Refill();
        // The drop moves the selected row, so the selection stands in for where the drag began; no
        // DL_BEGINDRAG is sent.
        m_list.SetCurSel(c.source);
        Notify(DL_DROPPED, OverRow(c.target));
        EXPECT_EQ(Rows(), c.rows) << c.source << " onto " << c.target;
        EXPECT_EQ(m_list.m_nLast, -1);
    }
    EXPECT_EQ(m_list.GetCurSel(), 1);  // The last case selected nothing new.
}

TEST_F(DragListTest, DropOutsideTheRowsMovesNothing) {
    m_list.SetCurSel(0);
    // Same point below the list as in the dragging test. With no row under it there is no place to
    // insert, so text, data and order stay as they were.
    Notify(DL_DROPPED, ScreenPoint(m_list.m_hWnd, {5, 300}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"zero/100", "one/101", "two/102", "three/103"}));
}

}  // namespace
