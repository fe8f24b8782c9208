// CWnd: the framework's link in a window's procedure chain, the route of a
// message to the object's tables, Default and the current message (the
// window manager's record of the messages being delivered).
#include "platform/framework/message_crackers.h"
#include "platform/framework/message_dispatch.h"
#include "platform/framework/reflected_messages.h"
#include "platform/framework/state.h"
#include "platform/framework/win_app.h"
#include "platform/framework/wnd.h"

LRESULT CWnd::LinkProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
    CWnd* wnd = reinterpret_cast<CWnd*>(refData);
    const DispatchScope dispatch(*wnd);
    return wnd->ReceiveLinked(hWnd, message, wParam, lParam);
}

LRESULT CWnd::ReceiveLinked(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd || message == WM_CREATE || message == WM_NCDESTROY) return ReceiveAtEdge(hWnd, message, wParam, lParam);
    return WindowProc(message, wParam, lParam);
}

// The first messages of a window being created, and its last one: the object
// takes the window before them and lets go of it after the last.
LRESULT CWnd::ReceiveAtEdge(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd) AttachHandle(hWnd, Ownership::Linked);
    if (message == WM_CREATE && m_bPreSubclassPending) {
        m_bPreSubclassPending = false;
        PreSubclassWindow();
    }
    const LRESULT result = WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY && m_hWnd == hWnd) FinishDestroyed();
    return result;
}

void CWnd::FinishDestroyed() {
    framework::ForgetMainWindow(this);
    ReleaseHandle();
    PostNcDestroy();
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Most messages are fixed ones that no entry of the tables names and that
    // carry no child's notification: OnWndMsg could do nothing with them.
    const bool nothingHandles =
        !framework::IsReflectedMessage(message) && framework::NoEntryMatches(GetMessageMap(), message);
    LRESULT result = 0;
    if (!nothingHandles && OnWndMsg(message, wParam, lParam, &result)) return result;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = 0;
    BOOL handled = FALSE;
    if (message == WM_COMMAND) {
        handled = OnCommand(wParam, lParam);
    } else if (message == WM_NOTIFY) {
        handled = OnNotify(wParam, lParam, &result);
    } else {
        const HWND child = ReflectionTarget(message, wParam, lParam);
        handled = (child && ReflectToChild(child, message, wParam, lParam, &result)) ||
                  DispatchTable(message, wParam, lParam, &result);
    }
    if (handled && pResult) *pResult = result;
    return handled;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_ownership == Ownership::Linked) return DefSubclassProc(m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    const MSG* current = m_hWnd ? user::CurrentMessage(m_hWnd) : nullptr;
    if (!current) return 0;
    const MSG msg = *current;  // The call below delivers more.
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

const MSG* CWnd::GetCurrentMessage() {
    MSG& msg = framework::State::Current().CurrentMessageRecord();
    const MSG* current = user::CurrentMessage();
    msg = current ? *current : MSG();
    const DWORD position = GetMessagePos();
    msg.pt = CPoint(static_cast<LPARAM>(position));
    msg.time = static_cast<DWORD>(GetMessageTime());
    return &msg;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    if (!pMsg) return FALSE;
    for (HWND hWnd = pMsg->hwnd; hWnd;) {
        if (CWnd* wnd = FromHandlePermanent(hWnd)) {
            const DispatchScope dispatch(*wnd);
            if (wnd->PreTranslateMessage(pMsg)) return TRUE;
        }
        // A window the handler destroyed has no style and ends the walk too.
        if (hWnd == hWndStop || !(static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE)) & WS_CHILD)) break;
        hWnd = ::GetParent(hWnd);
    }
    return FALSE;
}
