// DefWindowProcA: the routing switch of the default processing. Each case
// forwards to its handler; nothing is done here.
#include "platform/user/default_handlers.h"
#include "platform/user/nonclient.h"

using namespace user;

namespace {
// Each half is sign-extended, so a low word of 0xFFFF gives x = -1, not 65535, as for points left
// of the screen's origin.
POINT ScreenPoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }
// Handles are 32-bit values carried in a wider parameter, so the narrowing cast recovers the one
// the sender packed.
HDC DcOf(WPARAM wParam) { return HDC::FromValue(static_cast<std::uint32_t>(wParam)); }
HICON IconOf(LPARAM lParam) { return HICON::FromValue(static_cast<std::uint32_t>(lParam)); }
}  // namespace

// The handler's result goes straight back to the sender, and its meaning depends on the message: a
// hit code, a brush handle, a text length or a yes or no. The pointer casts rely on the sender
// having packed the type that the message calls for.
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            return defaults::NcCreate(hwnd, reinterpret_cast<const CREATESTRUCTA*>(lParam));
        case WM_NCCALCSIZE:
            return NcCalcSize(hwnd, reinterpret_cast<RECT*>(lParam));
        case WM_NCHITTEST:
            return NcHitTest(hwnd, ScreenPoint(lParam));
        case WM_NCPAINT:
            NcPaint(hwnd);
            return 0;
        case WM_NCACTIVATE:
            return NcActivate(hwnd, wParam != 0);
        case WM_NCLBUTTONDOWN:
            // The hit code arrives in wParam, found by an earlier WM_NCHITTEST, so it is not
            // worked out again here.
            return NcLeftButtonDown(hwnd, static_cast<LRESULT>(wParam), ScreenPoint(lParam));
        case WM_SETTEXT:
            return defaults::SetText(hwnd, reinterpret_cast<LPCSTR>(lParam));
        case WM_GETTEXT:
            return defaults::GetText(hwnd, wParam, reinterpret_cast<LPSTR>(lParam));
        case WM_GETTEXTLENGTH:
            return defaults::GetTextLength(hwnd);
        case WM_PAINT:
            return defaults::Paint(hwnd);
        case WM_ERASEBKGND:
            return defaults::EraseBackground(hwnd, DcOf(wParam));
        case WM_SETREDRAW:
            return defaults::SetRedraw(hwnd, wParam != 0);
        case WM_WINDOWPOSCHANGED:
            return defaults::WindowPosChanged(hwnd, reinterpret_cast<const WINDOWPOS*>(lParam));
        case WM_SYSCOMMAND:
            // The low four bits of a system command are reserved for the system's use, and
            // SysCommand compares exact values: 0xF063 becomes 0xF060, SC_CLOSE, where unmasked it
            // would match no case.
            return defaults::SysCommand(hwnd, wParam & 0xFFF0);
        case WM_CLOSE:
            return defaults::Close(hwnd);
        case WM_MOUSEACTIVATE:
            return defaults::MouseActivate(hwnd, wParam, lParam);
        case WM_MOUSEWHEEL:
            return defaults::MouseWheel(hwnd, wParam, lParam);
        case WM_SYSKEYDOWN:
            // Only the key is passed on; the handler reads the Shift state itself.
            return defaults::SysKeyDown(hwnd, wParam);
        case WM_KEYUP:
            return defaults::KeyUp(hwnd, wParam);
        case WM_RBUTTONUP:
            return defaults::RightButtonUp(hwnd, lParam);
        case WM_CONTEXTMENU:
            return defaults::ContextMenu(hwnd, wParam, lParam);
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
            // The message goes along because the five share one handler, which picks the colours
            // by control type.
            return defaults::ControlColour(message, DcOf(wParam));
        case WM_SETICON:
            return defaults::SetIcon(hwnd, wParam, IconOf(lParam));
        case WM_GETICON:
            return defaults::GetIcon(hwnd, wParam);
        case WM_CANCELMODE:
            return defaults::CancelMode(hwnd);
        case WM_SETCURSOR:
            return defaults::SetCursor(hwnd, wParam, lParam);
        // Zero claims no keys, so a dialog keeps Tab, the arrows and Enter for its own navigation.
        case WM_GETDLGCODE:
            return 0;
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
            return -1;  // The owner did not answer: the list box's default action.
        // Unlisted messages, an application's own included, are answered with 0 and have no
        // effect.
        default:
            return 0;
    }
}
