// Message tables: crackers hand each handler its classic arguments, tables
// are searched from the object's class to its bases, registered messages are
// matched by the number read at dispatch, commands by id and code, and
// anything unhandled goes on to the window's own procedure.
#include <string>
#include <vector>

#include "tests/platform/framework/framework_test.h"

namespace {

// Taken before main, after the tables below were built as constants.
const UINT g_wmProbe = RegisterWindowMessageA("framework_test.probe");

constexpr LPCSTR kRecordingClass = "FrameworkTestRecording";

// What the window's own class procedure saw.
struct ClassProcLog {
    std::vector<MSG> messages;
};

// Finds its log through the window's "log" property, so messages sent before that is set get
// default handling. Messages from WM_USER up are recorded and answered with 1000 plus their
// offset, WM_USER + 3 giving 1003, which lets a test tell this procedure's answer from a
// handler's.
LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto* log = static_cast<ClassProcLog*>(GetPropA(hwnd, "log")); log && message >= WM_USER) {
        MSG msg;
        msg.hwnd = hwnd;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        log->messages.push_back(msg);
        return 1000 + static_cast<LRESULT>(message - WM_USER);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

class CBaseProbe : public CWnd {
public:
    std::vector<std::string> calls;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT) {
        calls.push_back("base key " + std::to_string(nChar) + " x" + std::to_string(nRepCnt));
    }
    void OnChar(UINT nChar, UINT, UINT) { calls.push_back("base char " + std::to_string(nChar)); }
    void OnLButtonDown(UINT nFlags, CPoint point) {
        calls.push_back("down " + std::to_string(nFlags) + " " + std::to_string(point.x) + "," +
                        std::to_string(point.y));
    }
    LRESULT OnProbe(WPARAM wParam, LPARAM lParam) {
        calls.push_back("probe " + std::to_string(wParam) + " " + std::to_string(lParam));
        return 42;
    }
    void OnAddItem() { calls.push_back("command 1003"); }
    void OnTreeSelected(NMHDR* header, LRESULT* pResult) {
        calls.push_back("notify " + std::to_string(header->idFrom));
        *pResult = 77;
    }
    // Default sends the message being dispatched on to the class procedure. Adding one to its
    // answer proves that the result came back through this handler.
    LRESULT OnPassOn(WPARAM, LPARAM) {
        calls.push_back("pass on");
        return Default() + 1;
    }

    SLATLINE_DECLARE_MESSAGE_TABLE()
};

// The registered entry holds the address of g_wmProbe, not its value, because the number does not
// exist yet when this constant table is built. The command entry names no code and matches code 0.
const framework::MessageEntry CBaseProbe::kMessageEntries[] = {
    OnMessage<WM_KEYDOWN>(&CBaseProbe::OnKeyDown),
    OnMessage<WM_CHAR>(&CBaseProbe::OnChar),
    OnMessage<WM_LBUTTONDOWN>(&CBaseProbe::OnLButtonDown),
    OnRegistered(&g_wmProbe, &CBaseProbe::OnProbe),
    OnCommandId<1003>(&CBaseProbe::OnAddItem),
    OnNotifyId<1004, TTN_SHOW>(&CBaseProbe::OnTreeSelected),
    OnRawMessage<WM_USER + 5>(&CBaseProbe::OnPassOn),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CBaseProbe, CWnd)

class CDerivedProbe : public CBaseProbe {
protected:
    // The entry in the derived table puts this ahead of the base entry for the same message, and
    // the base handler is not called as well.
    void OnKeyDown(UINT nChar, UINT, UINT) { calls.push_back("derived key " + std::to_string(nChar)); }

    SLATLINE_DECLARE_MESSAGE_TABLE()
};

const framework::MessageEntry CDerivedProbe::kMessageEntries[] = {
    OnMessage<WM_KEYDOWN>(&CDerivedProbe::OnKeyDown),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CDerivedProbe, CBaseProbe)

class MessageTableTest : public framework_test::FrameworkTest {
protected:
    MessageTableTest() {
        WNDCLASSA windowClass;
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.lpszClassName = kRecordingClass;
        RegisterClassA(&windowClass);
    }

    // A shown, focused top-level window of the recording class for `wnd`.
    void Create(CWnd& wnd) {
        // A failing ASSERT returns from this helper and not from the test that called it, so the
        // test would carry on with a window that was never created.
        ASSERT_TRUE(
            wnd.CreateEx(0, kRecordingClass, "Probe", WS_POPUP | WS_VISIBLE, 50, 50, 200, 150, HWND(), HMENU()));
        // Set after creation, so the creation messages stay out of the log. The property points
        // into the fixture, which outlives the probe objects local to the tests.
        SetPropA(wnd.m_hWnd, "log", &m_classLog);
        // Key input from the host goes to the focused window, so tests that press keys depend on
        // this.
        wnd.SetFocus();
        RunUntilIdle();
    }

    ClassProcLog m_classLog;
};

TEST_F(MessageTableTest, KeyAndMouseHandlersGetTheClassicArguments) {
    CBaseProbe probe;
    Create(probe);
    Host().Key(VK_F2);
    Click(probe.m_hWnd, {12, 34});
    // Just the first and last calls are pinned, which leaves room for other input messages between
    // the key and the click.
    ASSERT_GE(probe.calls.size(), 2u);
    EXPECT_EQ(probe.calls[0], "base key " + std::to_string(VK_F2) + " x1");
    EXPECT_EQ(probe.calls.back(), "down " + std::to_string(MK_LBUTTON) + " 12,34");
}

TEST_F(MessageTableTest, DerivedEntriesWinAndTheBaseTableServesTheRest) {
    CDerivedProbe probe;
    Create(probe);
    // The 1 in lParam is a repeat count of one, with all flags clear.
    probe.SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    probe.SendMessage(WM_CHAR, 'x', 1);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"derived key " + std::to_string(VK_DELETE),
                                                     "base char " + std::to_string('x')}));
}

TEST_F(MessageTableTest, RegisteredMessageTakenBeforeMainReachesItsEntry) {
    ASSERT_GE(g_wmProbe, WM_REGISTERED_FIRST);
    EXPECT_EQ(g_wmProbe, RegisterWindowMessageA("framework_test.probe"));
    CBaseProbe probe;
    Create(probe);
    EXPECT_EQ(probe.SendMessage(g_wmProbe, 7, -9), 42);
    EXPECT_EQ(probe.calls, std::vector<std::string>{"probe 7 -9"});
    // Registered numbers lie above WM_USER, so the class procedure would have logged this one. An
    // empty log shows that the handler's answer ended the dispatch.
    EXPECT_TRUE(m_classLog.messages.empty());
}

TEST_F(MessageTableTest, CommandEntryMatchesItsIdAndCodeOnly) {
    CBaseProbe probe;
    Create(probe);
    // Of the three sends the first alone fits the entry: the second has the right id with code 5,
    // the third the right code with id 1004.
    probe.SendMessage(WM_COMMAND, MAKEWPARAM(1003, 0), 0);
    probe.SendMessage(WM_COMMAND, MAKEWPARAM(1003, 5), 0);
    probe.SendMessage(WM_COMMAND, MAKEWPARAM(1004, 0), 0);
    EXPECT_EQ(probe.calls, std::vector<std::string>{"command 1003"});
}

TEST_F(MessageTableTest, NotifyEntryMatchesItsSendersIdAndCodeAndAnswersTheHandlersResult) {
    struct Case {
        UINT_PTR id;
        UINT code;
        LRESULT answer;
    };
    // 77 is what the handler stores through pResult. A wrong code or a wrong id leaves the answer
    // at 0, so both must match.
    const Case cases[] = {{1004, TTN_SHOW, 77}, {1004, TTN_POP, 0}, {1005, TTN_SHOW, 0}};
    CBaseProbe probe;
    Create(probe);
    for (const Case& c : cases) {
        NMHDR header;
        header.idFrom = c.id;
        header.code = c.code;
        EXPECT_EQ(probe.SendMessage(WM_NOTIFY, c.id, reinterpret_cast<LPARAM>(&header)), c.answer) << c.id;
    }
    EXPECT_EQ(probe.calls, std::vector<std::string>{"notify 1004"});
    EXPECT_EQ(probe.SendMessage(WM_NOTIFY, 1004, 0), 0);  // No header: nothing matches.
}

TEST_F(MessageTableTest, UnhandledMessagesReachTheWindowsOwnProcedureUnchanged) {
    CBaseProbe probe;
    Create(probe);
    EXPECT_EQ(probe.SendMessage(WM_USER + 3, 11, 22), 1003);
    ASSERT_EQ(m_classLog.messages.size(), 1u);
    EXPECT_EQ(m_classLog.messages[0].message, WM_USER + 3);
    EXPECT_EQ(m_classLog.messages[0].wParam, 11u);
    EXPECT_EQ(m_classLog.messages[0].lParam, 22);
}

TEST_F(MessageTableTest, DefaultPassesTheCurrentMessageOnWithItsArguments) {
    CBaseProbe probe;
    Create(probe);
    // The class procedure answers 1000 + 5 and OnPassOn adds one. The negative lParam checks that
    // Default hands on the full original arguments.
    EXPECT_EQ(probe.SendMessage(WM_USER + 5, 0xABCD, -77), 1005 + 1);
    EXPECT_EQ(probe.calls, std::vector<std::string>{"pass on"});
    ASSERT_EQ(m_classLog.messages.size(), 1u);
    EXPECT_EQ(m_classLog.messages[0].message, WM_USER + 5);
    EXPECT_EQ(m_classLog.messages[0].wParam, 0xABCDu);
    EXPECT_EQ(m_classLog.messages[0].lParam, -77);
}

// GetCurrentMessage names the innermost message while sends nest, and the
// outer one again once the inner send returns.
class CNesting : public CWnd {
public:
    CWnd* pOther = nullptr;
    std::vector<UINT> seen;
    std::vector<HWND> windows;
    POINT pt{};

protected:
    // Records on both sides of the nested send, so the second entry shows whether the outer
    // message was restored after the inner one returned.
    LRESULT OnOuter(WPARAM, LPARAM) {
        Record();
        if (pOther) pOther->SendMessage(WM_USER + 2);
        Record();
        return 0;
    }
    LRESULT OnInner(WPARAM, LPARAM) {
        Record();
        // Must be read while the handler runs, since after the dispatch the current message is an
        // empty one.
        pt = CWnd::GetCurrentMessage()->pt;
        return 0;
    }
    void Record() {
        const MSG* current = CWnd::GetCurrentMessage();
        seen.push_back(current->message);
        windows.push_back(current->hwnd);
    }

    SLATLINE_DECLARE_MESSAGE_TABLE()
};

const framework::MessageEntry CNesting::kMessageEntries[] = {
    OnRawMessage<WM_USER + 1>(&CNesting::OnOuter),
    OnRawMessage<WM_USER + 2>(&CNesting::OnInner),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CNesting, CWnd)

TEST_F(MessageTableTest, CurrentMessageFollowsNestedSends) {
    CNesting outer;
    CNesting inner;
    Create(outer);
    Create(inner);
    outer.pOther = &inner;
    // Moves the cursor away from the origin, so a message position that was never filled in could
    // not pass for the right one.
    Host().MouseMove({123, 77});
    RunUntilIdle();

    outer.SendMessage(WM_USER + 1);
    EXPECT_EQ(outer.seen, (std::vector<UINT>{WM_USER + 1, WM_USER + 1}));
    EXPECT_EQ(outer.windows, (std::vector<HWND>{outer.m_hWnd, outer.m_hWnd}));
    EXPECT_EQ(inner.seen, std::vector<UINT>{WM_USER + 2});
    EXPECT_EQ(inner.windows, std::vector<HWND>{inner.m_hWnd});
    // Packs x into the low word and y into the high one. It must agree with the pt seen inside the
    // inner handler, although that message was sent and not taken from a queue.
    const DWORD position = GetMessagePos();
    EXPECT_EQ(inner.pt.x, GET_X_LPARAM(static_cast<LPARAM>(position)));
    EXPECT_EQ(inner.pt.y, GET_Y_LPARAM(static_cast<LPARAM>(position)));
    EXPECT_EQ(CWnd::GetCurrentMessage()->message, 0u);  // No dispatch is running now.
}

}  // namespace
