// The static control: a label drawn left, centred or right with word breaks
// and mnemonic prefixes (SS_NOPREFIX shows ampersands as they are), or an
// icon (SS_ICON, the window text naming the icon resource).
#include <string>

#include "platform/controls/api/static.h"
#include "platform/controls/control_text.h"
#include "platform/controls/paint_scopes.h"

namespace controls {
namespace {

inline constexpr DWORD kTypeMask = 0x001F;
// The window's extra bytes: the font it was given, the icon it loaded.
inline constexpr int kFontSlot = 0;
inline constexpr int kIconSlot = static_cast<int>(sizeof(LONG_PTR));

DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }
bool IsIcon(HWND hwnd) { return (Style(hwnd) & kTypeMask) == SS_ICON; }
HFONT FontOf(HWND hwnd) { return HandleFromDword<HFONT>(static_cast<DWORD>(GetWindowLongPtrA(hwnd, kFontSlot))); }
HICON IconOf(HWND hwnd) { return HandleFromDword<HICON>(static_cast<DWORD>(GetWindowLongPtrA(hwnd, kIconSlot))); }

UINT TextFormat(DWORD style) {
    UINT format = DT_WORDBREAK | DT_EXPANDTABS;
    if ((style & kTypeMask) == SS_CENTER) format |= DT_CENTER;
    if ((style & kTypeMask) == SS_RIGHT) format |= DT_RIGHT;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    return format;
}

// The icon a label names ("#128" or a resource name); each load is the
// control's own handle, freed when the control goes.
void LoadNamedIcon(HWND hwnd) {
    if (HICON old = IconOf(hwnd)) DestroyIcon(old);
    const std::string name = WindowText(hwnd);
    HICON icon = name.empty() ? HICON() : LoadIconA(HINSTANCE(), name.c_str());
    SetWindowLongPtrA(hwnd, kIconSlot, HandleToDword(icon));
}

void DrawLabel(HWND hwnd, HDC dc, RECT client) {
    gdi::ScopedSaveDC saved(dc);
    HFONT font = FontOf(hwnd);
    SelectObject(dc, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    const std::string text = WindowText(hwnd);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &client, TextFormat(Style(hwnd)));
}

LRESULT OnPaint(HWND hwnd) {
    PaintScope paint(hwnd);
    if (!paint.Dc()) return 0;
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(paint.Dc(), &client, GetSysColorBrush(COLOR_BTNFACE));
    if (!IsIcon(hwnd)) {
        DrawLabel(hwnd, paint.Dc(), client);
    } else if (HICON icon = IconOf(hwnd)) {
        DrawIcon(paint.Dc(), 0, 0, icon);
    }
    return 0;
}

LRESULT OnCreate(HWND hwnd, LPARAM lParam) {
    if (IsIcon(hwnd)) LoadNamedIcon(hwnd);
    return DefWindowProcA(hwnd, WM_CREATE, 0, lParam);
}

LRESULT OnSetText(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefWindowProcA(hwnd, WM_SETTEXT, wParam, lParam);
    if (IsIcon(hwnd)) LoadNamedIcon(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
    return result;
}

LRESULT OnSetFont(HWND hwnd, WPARAM font, LPARAM redraw) {
    SetWindowLongPtrA(hwnd, kFontSlot, static_cast<LONG_PTR>(font));
    if (LOWORD(static_cast<DWORD_PTR>(redraw))) InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT OnNcDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    if (HICON icon = IconOf(hwnd)) DestroyIcon(icon);
    SetWindowLongPtrA(hwnd, kIconSlot, 0);
    return DefWindowProcA(hwnd, WM_NCDESTROY, wParam, lParam);
}

// A label lets the mouse through to the window below unless it notifies.
LRESULT OnHitTest(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    if (!(Style(hwnd) & SS_NOTIFY)) return HTTRANSPARENT;
    return DefWindowProcA(hwnd, WM_NCHITTEST, wParam, lParam);
}

LRESULT OnEnable(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT StaticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate(hwnd, lParam);
        case WM_PAINT:
            return OnPaint(hwnd);
        case WM_ERASEBKGND:
            return TRUE;  // The paint fills the whole client area.
        case WM_SETTEXT:
            return OnSetText(hwnd, wParam, lParam);
        case WM_SETFONT:
            return OnSetFont(hwnd, wParam, lParam);
        case WM_GETFONT:
            return HandleToDword(FontOf(hwnd));
        case WM_ENABLE:
            return OnEnable(hwnd);
        case WM_NCHITTEST:
            return OnHitTest(hwnd, wParam, lParam);
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_NCDESTROY:
            return OnNcDestroy(hwnd, wParam, lParam);
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace

void RegisterStaticClass() {
    WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &StaticProcedure;
    windowClass.cbWndExtra = static_cast<int>(2 * sizeof(LONG_PTR));
    windowClass.hCursor = LoadCursorA(HINSTANCE(), IDC_ARROW);
    windowClass.lpszClassName = WC_STATIC;
    RegisterClassA(&windowClass);
}

}  // namespace controls
