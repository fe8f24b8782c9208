// The drag list's behaviour: it decodes the mouse on a list box into a drag.
// The rules, step by step:
//   1. A press on a row goes to the list first (selection, focus, its own
//      tracking); then the drag list starts watching.
//   2. While watching, a move with the button held more than SM_CXDRAG or
//      SM_CYDRAG from the press asks the parent DL_BEGINDRAG (at the press
//      point). TRUE starts the drag: the list's own tracking ends (its
//      selection no longer follows the mouse), the drag list takes the
//      capture and sends the first DL_DRAGGING. FALSE leaves the mouse to
//      the list until the release.
//   3. During the drag each move sends DL_DRAGGING; every 100 ms a cursor
//      above or below the list scrolls it one row and sends DL_DRAGGING.
//   4. The release sends DL_DROPPED; Escape, or the capture taken away,
//      DL_CANCELDRAG. Either ends the drag.
//   5. Other keys, typed characters, presses and the wheel do nothing during the drag:
//      the list's selection names the row the drop moves, and the parent's
//      insertion mark must stay where its row is.
// Points in the notifications are screen coordinates.
#include "platform/controls/listbox_draglist.h"

#include <cstdlib>

#include "platform/controls/control_object.h"

namespace controls::listbox {
namespace {

POINT CursorPosition() {
    POINT cursor;
    GetCursorPos(&cursor);
    return cursor;
}

}  // namespace

DragList* DragList::Of(HWND list) { return LinkedObjectOf<DragList>(list, kDragListLinkId); }

bool DragList::Wants(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_KEYDOWN:
        case WM_CHAR:
        case WM_MOUSEWHEEL:
        case WM_CAPTURECHANGED:
        case WM_TIMER:
        case WM_GETDLGCODE:
            return true;
        default:
            return false;
    }
}

LRESULT DragList::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            return OnButtonDown(wParam, lParam);
        case WM_MOUSEMOVE:
            return OnMouseMove(wParam, lParam);
        case WM_LBUTTONUP:
            return OnButtonUp(wParam, lParam);
        case WM_KEYDOWN:
            return OnKeyDown(wParam, lParam);
        case WM_CHAR:
        case WM_MOUSEWHEEL:
            return OnInputWhileDragging(message, wParam, lParam);
        case WM_CAPTURECHANGED:
            return OnCaptureChanged(wParam, lParam);
        case WM_TIMER:
            return OnTimer(wParam, lParam);
        case WM_GETDLGCODE:
            return OnGetDlgCode(wParam, lParam);
        default:
            return PassOn(message, wParam, lParam);
    }
}

LRESULT DragList::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(m_list, message, wParam, lParam);
}

POINT DragList::ScreenPoint(LPARAM clientPoint) const {
    POINT point = CPoint(clientPoint);
    ClientToScreen(m_list, &point);
    return point;
}

LRESULT DragList::OnButtonDown(WPARAM wParam, LPARAM lParam) {
    // A second press with no release between (a host that lost one) is
    // input during the drag like any other: the release still drops.
    if (m_track.state == State::Dragging) return 0;
    const LRESULT result = PassOn(WM_LBUTTONDOWN, wParam, lParam);
    const POINT press = ScreenPoint(lParam);
    if (LBItemFromPt(m_list, press, FALSE) >= 0) m_track = Track{State::Detecting, press};
    return result;
}

LRESULT DragList::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    const POINT point = ScreenPoint(lParam);
    if (m_track.state == State::Dragging) {
        Notify(DL_DRAGGING, point);
        return 0;
    }
    if (m_track.state != State::Detecting) return PassOn(WM_MOUSEMOVE, wParam, lParam);
    if ((wParam & MK_LBUTTON) == 0) {
        m_track.state = State::Idle;
        return PassOn(WM_MOUSEMOVE, wParam, lParam);
    }
    const bool beyond = std::abs(point.x - m_track.press.x) > GetSystemMetrics(SM_CXDRAG) ||
                        std::abs(point.y - m_track.press.y) > GetSystemMetrics(SM_CYDRAG);
    if (!beyond) return PassOn(WM_MOUSEMOVE, wParam, lParam);
    if (!BeginDrag()) return PassOn(WM_MOUSEMOVE, wParam, lParam);
    Notify(DL_DRAGGING, point);
    return 0;
}

// True when the parent let the drag start.
bool DragList::BeginDrag() {
    m_track.state = State::Starting;
    if (Notify(DL_BEGINDRAG, m_track.press) == FALSE) {
        m_track.state = State::Idle;
        return false;
    }
    PassOn(WM_CANCELMODE, 0, 0);
    SetCapture(m_list);
    SetTimer(m_list, kDragScrollTimer, kDragScrollMs, nullptr);
    m_track.state = State::Dragging;
    return true;
}

LRESULT DragList::OnButtonUp(WPARAM wParam, LPARAM lParam) {
    if (m_track.state == State::Dragging) {
        Finish(DL_DROPPED, ScreenPoint(lParam));
        return 0;
    }
    m_track.state = State::Idle;
    return PassOn(WM_LBUTTONUP, wParam, lParam);
}

LRESULT DragList::OnKeyDown(WPARAM wParam, LPARAM lParam) {
    if (m_track.state != State::Dragging) return PassOn(WM_KEYDOWN, wParam, lParam);
    if (wParam == VK_ESCAPE) Finish(DL_CANCELDRAG, CursorPosition());
    return 0;
}

LRESULT DragList::OnInputWhileDragging(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_track.state == State::Dragging ? 0 : PassOn(message, wParam, lParam);
}

// The capture taken by another window cancels the drag.
LRESULT DragList::OnCaptureChanged(WPARAM wParam, LPARAM lParam) {
    if (m_track.state == State::Dragging) Finish(DL_CANCELDRAG, CursorPosition());
    return PassOn(WM_CAPTURECHANGED, wParam, lParam);
}

LRESULT DragList::OnTimer(WPARAM wParam, LPARAM lParam) {
    if (wParam != kDragScrollTimer) return PassOn(WM_TIMER, wParam, lParam);
    if (m_track.state != State::Dragging) {
        KillTimer(m_list, kDragScrollTimer);
        return 0;
    }
    const POINT cursor = CursorPosition();
    POINT client = cursor;
    ScreenToClient(m_list, &client);
    RECT area;
    GetClientRect(m_list, &area);
    if (client.y < area.top || client.y >= area.bottom) {
        LBItemFromPt(m_list, cursor, TRUE);
        Notify(DL_DRAGGING, cursor);
    }
    return 0;
}

// While dragging the list wants every key, so that Escape reaches it.
LRESULT DragList::OnGetDlgCode(WPARAM wParam, LPARAM lParam) {
    const LRESULT code = PassOn(WM_GETDLGCODE, wParam, lParam);
    return m_track.state == State::Dragging ? (code | DLGC_WANTALLKEYS) : code;
}

// The drag is over before the parent hears of it, so that the parent may
// start another or change the list.
void DragList::Finish(UINT notification, POINT screen) {
    m_track.state = State::Idle;
    KillTimer(m_list, kDragScrollTimer);
    if (GetCapture() == m_list) ReleaseCapture();
    Notify(notification, screen);
}

LRESULT DragList::Notify(UINT notification, POINT screen) {
    const HWND parent = GetParent(m_list);
    if (!parent) return 0;
    DRAGLISTINFO info;
    info.uNotification = notification;
    info.hWnd = m_list;
    info.ptCursor = screen;
    return SendMessageA(parent, m_message, static_cast<WPARAM>(GetDlgCtrlID(m_list)), reinterpret_cast<LPARAM>(&info));
}

}  // namespace controls::listbox

using controls::listbox::DragList;

BOOL MakeDragList(HWND listBox) {
    if (DragList::Of(listBox)) return TRUE;
    return controls::AttachObjectLink<DragList>(listBox, controls::listbox::kDragListLinkId) ? TRUE : FALSE;
}
