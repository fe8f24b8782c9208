// The edit's window class: its registration and the routing switch that hands
// each message it handles to one handler of its state. The state follows the
// control-object pattern (control_object.h).
#include "platform/controls/api/edit.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/object_class.h"

namespace controls {
namespace {

// Turns raw window messages into typed calls on EditControl and registers the window class behind
// WC_EDIT. Route() receives each message with its two untyped parameters, unpacks them by cast or
// by the small helpers here, and returns the handler's result as the answer to the message.
// Messages without a case fall through to DefWindowProcA. Mouse coordinates are unpacked as signed
// values, because a captured drag reports negative ones once the pointer is left of or above the
// client area.
POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Character positions are 32-bit signed values, so -1 reads the same
// whether it came in 32 or 64 bits.
INT_PTR Position(std::uintptr_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

// Font handles travel as 32-bit values, so the upper half of a 64-bit wParam is dropped;
// OnGetFont() answers with the matching DWORD form.
HFONT FontOf(WPARAM wParam) { return HFONT::FromValue(static_cast<std::uint32_t>(wParam)); }

}  // namespace

// Each case returns its handler's result directly and touches no member afterwards. Keep it so: a
// handler such as OnContextMenu() can outlive the window, and this object with it.
LRESULT EditControl::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(reinterpret_cast<const CREATESTRUCTA*>(lParam));
        case WM_SETTEXT:
            return OnSetText(reinterpret_cast<LPCSTR>(lParam));
        case WM_GETTEXT:
            return OnGetText(wParam, reinterpret_cast<LPSTR>(lParam));
        case WM_GETTEXTLENGTH:
            return OnGetTextLength();
        case EM_SETSEL:
            // Both values pass through Position() because OnSetSel() gives negative values a
            // meaning: the context menu's (0, -1) has to arrive as -1, not as 4294967295.
            return OnSetSel(Position(wParam), Position(static_cast<std::uintptr_t>(lParam)));
        case EM_GETSEL:
            return OnGetSel(reinterpret_cast<DWORD*>(wParam), reinterpret_cast<DWORD*>(lParam));
        case EM_REPLACESEL:
            return OnReplaceSel(static_cast<BOOL>(wParam), reinterpret_cast<LPCSTR>(lParam));
        case EM_SCROLLCARET:
            return OnScrollCaret();
        case EM_SETMARGINS:
            // Both widths always arrive packed in lParam; the flags in wParam decide which of them
            // OnSetMargins() applies.
            return OnSetMargins(wParam, LOWORD(lParam), HIWORD(lParam));
        case EM_GETMARGINS:
            return OnGetMargins();
        case EM_LIMITTEXT:
            return OnLimitText(wParam);
        case EM_GETMODIFY:
            return OnGetModify();
        case EM_SETMODIFY:
            return OnSetModify(static_cast<BOOL>(wParam));
        case EM_CANUNDO:
            return OnCanUndo();
        case EM_UNDO:
        case WM_UNDO:
            return OnUndo();
        case EM_SETREADONLY:
            return OnSetReadOnly(static_cast<BOOL>(wParam));
        case EM_GETLINECOUNT:
            return OnGetLineCount();
        case WM_GETOBJECT:
            return user::AnswerAccessible(m_accessible, lParam);
        case WM_GETDLGCODE:
            return OnGetDlgCode(reinterpret_cast<const MSG*>(lParam));
        case WM_SETFONT:
            return OnSetFont(FontOf(wParam), static_cast<BOOL>(lParam));
        case WM_GETFONT:
            return OnGetFont();
        case WM_SETFOCUS:
            return OnSetFocus();
        case WM_KILLFOCUS:
            return OnKillFocus();
        case WM_ENABLE:
            return OnEnable();
        case WM_SIZE:
            return OnSize();
        case WM_ERASEBKGND:
            return TRUE;  // Painting fills the whole client area.
        case WM_PAINT:
            return OnPaint();
        case WM_KEYDOWN:
            return OnKeyDown(static_cast<UINT>(wParam));
        // The code is handed on whole, since it can be a code point above 0xFFFF that a cast to
        // WORD would cut.
        case WM_CHAR:
            return OnChar(wParam);
        case WM_IME_COMPOSITION:
            return OnComposition();
        case WM_LBUTTONDOWN:
            return OnLButtonDown(wParam, PointOf(lParam));
        case WM_LBUTTONDBLCLK:
            return OnLButtonDblClk(PointOf(lParam));
        case WM_MOUSEMOVE:
            return OnMouseMove(PointOf(lParam));
        case WM_LBUTTONUP:
            return OnLButtonUp();
        case WM_CAPTURECHANGED:
            return OnCaptureChanged();
        case WM_TIMER:
            return OnTimer(wParam);
        case WM_CUT:
            return OnCut();
        case WM_COPY:
            return OnCopy();
        case WM_PASTE:
            return OnPaste();
        case WM_CLEAR:
            return OnClear();
        case WM_CONTEXTMENU:
            // Unlike the mouse messages, this one carries screen coordinates. A keyboard request
            // has -1 in both halves, and the signed unpacking keeps it as (-1, -1), which
            // OnContextMenu() tests for.
            return OnContextMenu(PointOf(lParam));
        default:
            return DefWindowProcA(m_hwnd, message, wParam, lParam);
    }
}

EditControl* EditControl::FromWindow(HWND hwnd) { return ObjectOf<EditControl>(hwnd); }

void RegisterEditControl() {
    // Without CS_DBLCLKS the second press of a double-click would arrive as another
    // WM_LBUTTONDOWN, and selecting a word by double-click would never run.
    RegisterObjectClass<EditControl>({.name = WC_EDIT, .style = CS_DBLCLKS, .cursor = IDC_IBEAM});
}

}  // namespace controls
