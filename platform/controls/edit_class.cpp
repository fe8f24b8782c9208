// The edit's window class: its registration and its window procedure, which
// keeps each window's state in a window property and routes every message
// it handles to one handler of that state.
#include <memory>
#include <optional>

#include "platform/controls/control_messages.h"
#include "platform/controls/edit_control.h"

namespace controls {
namespace {

constexpr LPCSTR kStateProperty = "edit.state";

// The state lives from WM_NCCREATE to WM_NCDESTROY; the property owns it.
bool AttachState(HWND hwnd) {
    auto state = std::make_unique<EditControl>(hwnd);
    if (!SetPropA(hwnd, kStateProperty, state.get())) return false;
    state.release();
    return true;
}

void DetachState(HWND hwnd) {
    const std::unique_ptr<EditControl> state(EditControl::FromWindow(hwnd));
    RemovePropA(hwnd, kStateProperty);
}

POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Character positions are 32-bit signed values, so -1 reads the same
// whether it came in 32 or 64 bits.
INT_PTR Position(std::uintptr_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

HFONT FontOf(WPARAM wParam) { return HFONT::FromValue(static_cast<std::uint32_t>(wParam)); }

// The handler's answer, or none for a message left to the default procedure.
std::optional<LRESULT> Route(EditControl& edit, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return edit.OnCreate(reinterpret_cast<const CREATESTRUCTA*>(lParam));
        case WM_SETTEXT:
            return edit.OnSetText(reinterpret_cast<LPCSTR>(lParam));
        case WM_GETTEXT:
            return edit.OnGetText(wParam, reinterpret_cast<LPSTR>(lParam));
        case WM_GETTEXTLENGTH:
            return edit.OnGetTextLength();
        case EM_SETSEL:
            return edit.OnSetSel(Position(wParam), Position(static_cast<std::uintptr_t>(lParam)));
        case EM_GETSEL:
            return edit.OnGetSel(reinterpret_cast<DWORD*>(wParam), reinterpret_cast<DWORD*>(lParam));
        case EM_REPLACESEL:
            return edit.OnReplaceSel(static_cast<BOOL>(wParam), reinterpret_cast<LPCSTR>(lParam));
        case EM_SCROLLCARET:
            return edit.OnScrollCaret();
        case EM_SETMARGINS:
            return edit.OnSetMargins(wParam, LOWORD(lParam), HIWORD(lParam));
        case EM_GETMARGINS:
            return edit.OnGetMargins();
        case EM_LIMITTEXT:
            return edit.OnLimitText(wParam);
        case EM_GETMODIFY:
            return edit.OnGetModify();
        case EM_SETMODIFY:
            return edit.OnSetModify(static_cast<BOOL>(wParam));
        case EM_CANUNDO:
            return edit.OnCanUndo();
        case EM_UNDO:
        case WM_UNDO:
            return edit.OnUndo();
        case EM_SETREADONLY:
            return edit.OnSetReadOnly(static_cast<BOOL>(wParam));
        case EM_GETLINECOUNT:
            return edit.OnGetLineCount();
        case WM_GETDLGCODE:
            return edit.OnGetDlgCode(reinterpret_cast<const MSG*>(lParam));
        case WM_SETFONT:
            return edit.OnSetFont(FontOf(wParam), static_cast<BOOL>(lParam));
        case WM_GETFONT:
            return edit.OnGetFont();
        case WM_SETFOCUS:
            return edit.OnSetFocus();
        case WM_KILLFOCUS:
            return edit.OnKillFocus();
        case WM_ENABLE:
            return edit.OnEnable();
        case WM_SIZE:
            return edit.OnSize();
        case WM_ERASEBKGND:
            return TRUE;  // Painting fills the whole client area.
        case WM_PAINT:
            return edit.OnPaint();
        case WM_KEYDOWN:
            return edit.OnKeyDown(static_cast<UINT>(wParam));
        case WM_CHAR:
            return edit.OnChar(wParam);
        case WM_LBUTTONDOWN:
            return edit.OnLButtonDown(wParam, PointOf(lParam));
        case WM_LBUTTONDBLCLK:
            return edit.OnLButtonDblClk(PointOf(lParam));
        case WM_MOUSEMOVE:
            return edit.OnMouseMove(PointOf(lParam));
        case WM_LBUTTONUP:
            return edit.OnLButtonUp();
        case WM_CAPTURECHANGED:
            return edit.OnCaptureChanged();
        case WM_TIMER:
            return edit.OnTimer(wParam);
        case WM_CUT:
            return edit.OnCut();
        case WM_COPY:
            return edit.OnCopy();
        case WM_PASTE:
            return edit.OnPaste();
        case WM_CLEAR:
            return edit.OnClear();
        default:
            return std::nullopt;
    }
}

LRESULT EditWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE && !AttachState(hwnd)) return FALSE;
    if (message == WM_NCDESTROY) {
        DetachState(hwnd);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    EditControl* edit = EditControl::FromWindow(hwnd);
    const std::optional<LRESULT> answer = edit ? Route(*edit, message, wParam, lParam) : std::nullopt;
    return answer ? *answer : DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

EditControl* EditControl::FromWindow(HWND hwnd) { return static_cast<EditControl*>(GetPropA(hwnd, kStateProperty)); }

void RegisterEditControl() {
    WNDCLASSA windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = EditWindowProc;
    windowClass.hCursor = LoadCursorA(HINSTANCE(), IDC_IBEAM);
    windowClass.lpszClassName = WC_EDIT;
    RegisterClassA(&windowClass);
}

}  // namespace controls
