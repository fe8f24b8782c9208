// The static control: a label drawn left, centred or right with word breaks
// and mnemonic prefixes (SS_NOPREFIX shows ampersands as they are), or an
// icon (SS_ICON, the window text naming the icon resource). Its object follows
// the control-object pattern (control_object.h).
#include "platform/controls/static.h"

#include <string>

#include "platform/controls/accessibles.h"
#include "platform/controls/api/static.h"
#include "platform/controls/control_text.h"
#include "platform/controls/object_class.h"
#include "platform/controls/paint_scopes.h"

namespace controls {
namespace {

inline constexpr DWORD kTypeMask = 0x001F;

UINT TextFormat(DWORD style) {
    UINT format = DT_WORDBREAK | DT_EXPANDTABS;
    if ((style & kTypeMask) == SS_CENTER) format |= DT_CENTER;
    if ((style & kTypeMask) == SS_RIGHT) format |= DT_RIGHT;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    return format;
}

// A label or icon: the font it was given and the icon it loaded, which is
// its own handle and goes with it.
class StaticControl {
public:
    explicit StaticControl(HWND hwnd) : m_hwnd(hwnd) {}
    ~StaticControl() { ForgetIcon(); }
    StaticControl(const StaticControl&) = delete;
    StaticControl& operator=(const StaticControl&) = delete;

    LRESULT Route(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_CREATE:
                return OnCreate(lParam);
            case WM_PAINT:
                return OnPaint();
            case WM_ERASEBKGND:
                return TRUE;  // The paint fills the whole client area.
            case WM_SETTEXT:
                return OnSetText(wParam, lParam);
            case WM_SETFONT:
                return OnSetFont(wParam, lParam);
            case WM_GETFONT:
                return HandleToDword(m_font);
            case WM_ENABLE:
                return OnEnable();
            case WM_NCHITTEST:
                return OnHitTest(wParam, lParam);
            case WM_GETDLGCODE:
                return DLGC_STATIC;
            case WM_GETOBJECT:
                return user::AnswerAccessible(m_accessible, lParam);
            default:
                return DefWindowProcA(m_hwnd, message, wParam, lParam);
        }
    }

private:
    DWORD Style() const { return static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE)); }
    bool IsIcon() const { return (Style() & kTypeMask) == SS_ICON; }

    void ForgetIcon() {
        if (m_icon) DestroyIcon(m_icon);
        m_icon = HICON();
    }

    // The icon a label names ("#128" or a resource name).
    void LoadNamedIcon() {
        ForgetIcon();
        const std::string name = WindowText(m_hwnd);
        if (!name.empty()) m_icon = LoadIconA(HINSTANCE(), name.c_str());
    }

    void DrawLabel(HDC dc, RECT client) const {
        gdi::ScopedSaveDC saved(dc);
        SelectObject(dc, m_font ? HGDIOBJ(m_font) : GetStockObject(SYSTEM_FONT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(IsWindowEnabled(m_hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        const std::string text = WindowText(m_hwnd);
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &client, TextFormat(Style()));
    }

    LRESULT OnPaint() const {
        PaintScope paint(m_hwnd);
        if (!paint.Dc()) return 0;
        RECT client;
        GetClientRect(m_hwnd, &client);
        FillRect(paint.Dc(), &client, GetSysColorBrush(COLOR_BTNFACE));
        if (!IsIcon()) {
            DrawLabel(paint.Dc(), client);
        } else if (m_icon) {
            DrawIcon(paint.Dc(), 0, 0, m_icon);
        }
        return 0;
    }

    LRESULT OnCreate(LPARAM lParam) {
        if (IsIcon()) LoadNamedIcon();
        return DefWindowProcA(m_hwnd, WM_CREATE, 0, lParam);
    }

    LRESULT OnSetText(WPARAM wParam, LPARAM lParam) {
        const LRESULT result = DefWindowProcA(m_hwnd, WM_SETTEXT, wParam, lParam);
        if (IsIcon()) LoadNamedIcon();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return result;
    }

    LRESULT OnSetFont(WPARAM font, LPARAM redraw) {
        m_font = HandleFromDword<HFONT>(static_cast<DWORD>(font));
        if (LOWORD(static_cast<DWORD_PTR>(redraw))) InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    }

    // A label lets the mouse through to the window below unless it notifies.
    LRESULT OnHitTest(WPARAM wParam, LPARAM lParam) const {
        if (!(Style() & SS_NOTIFY)) return HTTRANSPARENT;
        return DefWindowProcA(m_hwnd, WM_NCHITTEST, wParam, lParam);
    }

    LRESULT OnEnable() const {
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    }

    HWND m_hwnd;
    StaticAccessible m_accessible{m_hwnd};
    HFONT m_font;
    HICON m_icon;
};

}  // namespace

void RegisterStaticClass() { RegisterObjectClass<StaticControl>({.name = WC_STATIC}); }

}  // namespace controls
