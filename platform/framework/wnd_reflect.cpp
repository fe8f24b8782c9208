// CWnd: commands, notifications, and the reflection of children's messages
// to the children's own objects.
#include "platform/controls/api/drag_list.h"
#include "platform/framework/drag_list_message.h"
#include "platform/framework/message_crackers.h"
#include "platform/framework/reflected_messages.h"
#include "platform/framework/wnd.h"

using framework::HwndFromParam;

// A command goes first to the object of the control that sent it, and to this window's own
// OnCmdMsg route only when that object declines. Menu and accelerator commands carry no control,
// so they skip both the data exchange test and the reflection.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const framework::CommandParams command = framework::UnpackCommand({wParam, lParam});
    if (command.control) {
        if (m_bInDataExchange) return TRUE;  // Controls being filled by UpdateData notify nobody.
        if (ReflectToChild(command.control, WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
    }
    return OnCmdMsg(command.id, command.code);
}

// The header's sender gets the first chance, then this window's table. A null header is refused
// before it is read.
BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header) return FALSE;
    if (ReflectToChild(header->hwndFrom, WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
    return DispatchTable(WM_NOTIFY, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return DispatchReflected(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    CWnd* object = FromHandlePermanent(child);
    if (!object || object == this) return FALSE;
    LRESULT result = 0;
    const DispatchScope dispatch(*object);
    if (!object->OnChildNotify(message, wParam, lParam, &result)) return FALSE;
    if (pResult) *pResult = result;
    return TRUE;
}

// The child a message to this window is about, for the messages a parent
// reflects; null for every other message.
HWND CWnd::ReflectionTarget(UINT message, WPARAM, LPARAM lParam) const {
    // A registered message gets its number at run time, so it cannot be a case label below.
    if (message >= WM_REGISTERED_FIRST && message == framework::DragListMessage()) {
        const auto* info = reinterpret_cast<const DRAGLISTINFO*>(lParam);
        return info ? info->hWnd : HWND();
    }
    if (!framework::IsReflectedMessage(message)) return HWND();
    switch (message) {
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            return item ? item->hwndItem : HWND();
        }
        case WM_MEASUREITEM: {
            const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
            // This structure carries a control id but no window handle, so the child is looked up
            // by id.
            return item ? ::GetDlgItem(m_hWnd, static_cast<int>(item->CtlID)) : HWND();
        }
        default:
            return HwndFromParam(static_cast<std::uintptr_t>(lParam));
    }
}
