// The tool tip following the pointer over its tools' windows, and the tip
// itself: its text, its place below the pointer and its paint (the steps in
// tool_tip.h).
#include <algorithm>

#include "platform/controls/paint_scopes.h"
#include "platform/controls/tool_tip_window.h"

namespace controls::tooltip {

namespace {

inline constexpr UINT_PTR kShowTimer = 1;
inline constexpr UINT_PTR kPopTimer = 2;
inline constexpr int kBelowPointer = 20;  // From the pointer's hot spot to the tip's top: the pointer's height.
inline constexpr int kPointerCell = 32;   // The pointer's cell at scale 1, which SM_CYCURSOR grows from.
inline constexpr int kMarginX = 3;        // Between the border and the text, in lines.
inline constexpr int kMarginY = 2;

// From the tip's edge to its text: the border line and the margin, which
// grow with the lines on a scaled desktop.
SIZE TextInset() {
    const int line = GetSystemMetrics(SM_CXBORDER);
    return {(kMarginX + 1) * line, (kMarginY + 1) * line};
}

HFONT TipFont() { return GdiHandleCast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

bool IsButtonPress(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool ToolTip::IsWatchedMessage(UINT message) {
    return IsButtonPress(message) || message == WM_MOUSEMOVE || message == WM_MOUSELEAVE || message == WM_NCMOUSEMOVE;
}

void ToolTip::Watch(const MSG& msg) {
    if (IsButtonPress(msg.message)) {
        Hide();
        m_spent = m_current.has_value();
        return;
    }
    switch (msg.message) {
        case WM_MOUSEMOVE:
            OnPointerAt(msg.hwnd, {static_cast<SHORT>(LOWORD(msg.lParam)), static_cast<SHORT>(HIWORD(msg.lParam))});
            break;
        case WM_MOUSELEAVE:
        case WM_NCMOUSEMOVE:
            if (m_current && m_current->hwnd == msg.hwnd) {
                Hide();
                m_current.reset();
                m_spent = false;
            }
            break;
        default:
            break;
    }
}

// Step 1 of tool_tip.h.
void ToolTip::OnPointerAt(HWND toolWindow, POINT client) {
    const auto on = std::find_if(m_tools.begin(), m_tools.end(),
                                 [&](const Tool& t) { return t.hwnd == toolWindow && PtInRect(&t.rect, client); });
    if (on == m_tools.end()) {
        Hide();
        m_current.reset();
        m_spent = false;
        return;
    }
    const bool sameTool = m_current && m_current->hwnd == on->hwnd && m_current->id == on->id;
    m_pointer = client;
    ClientToScreen(toolWindow, &m_pointer);
    if (sameTool && (m_shown || m_spent)) return;
    const bool wasShown = m_shown;
    if (!sameTool) {
        Hide();
        m_spent = false;
        m_current = ToolKey{on->hwnd, on->id};
        // The pointer leaving the tool's window unseen (too fast for a move on
        // its edge) still ends the tip.
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = toolWindow;
        TrackMouseEvent(&track);
    }
    if (m_active) SetTimer(m_hwnd, kShowTimer, wasShown ? m_delays.reshowMs : m_delays.initialMs, nullptr);
}

// Step 2, and the autopop.
void ToolTip::OnTimer(UINT_PTR id) {
    KillTimer(m_hwnd, id);
    if (id == kPopTimer) {
        Hide();
        m_spent = true;
        return;
    }
    const Tool* tool = m_current && m_active && !m_spent ? FindTool(m_current->hwnd, m_current->id) : nullptr;
    if (!tool) return;
    const Tool asked = *tool;
    const std::optional<std::string> text = TextOf(asked);
    if (!text) return;  // This object is gone.
    const bool stillThere = m_current && m_current->hwnd == asked.hwnd && m_current->id == asked.id;
    if (!stillThere || text->empty()) return;
    ShowAt(*text, m_pointer);
    SetTimer(m_hwnd, kPopTimer, m_delays.autopopMs, nullptr);
}

void ToolTip::Hide() {
    KillTimer(m_hwnd, kShowTimer);
    KillTimer(m_hwnd, kPopTimer);
    if (!m_shown) return;
    m_shown = false;
    ShowWindow(m_hwnd, SW_HIDE);
}

std::optional<std::string> ToolTip::TextOf(const Tool& tool) {
    if (tool.text) return tool.text;
    NMTTDISPINFOA info;
    info.hdr.hwndFrom = m_hwnd;
    info.hdr.idFrom = tool.id;
    info.hdr.code = TTN_NEEDTEXTA;
    info.lpszText = info.szText;
    const HWND self = m_hwnd;
    SendMessageA(tool.hwnd, WM_NOTIFY, static_cast<WPARAM>(tool.id), reinterpret_cast<LPARAM>(&info));
    if (!IsWindow(self)) return std::nullopt;  // The answer destroyed the tip.
    info.szText[sizeof info.szText - 1] = '\0';
    if (!info.lpszText || info.lpszText == LPSTR_TEXTCALLBACKA || IS_INTRESOURCE(info.lpszText)) return std::string();
    return std::string(info.lpszText);
}

// Below the pointer, kept on the screen: moved left to fit, and above the
// pointer when there is no room below.
void ToolTip::ShowAt(const std::string& text, POINT screen) {
    SIZE extent{};
    {
        WindowDC dc(m_hwnd);
        DcStateScope state(dc.Dc());
        SelectObject(dc.Dc(), TipFont());
        GetTextExtentPoint32A(dc.Dc(), text.c_str(), static_cast<int>(text.size()), &extent);
    }
    const SIZE inset = TextInset();
    const int width = extent.cx + 2 * inset.cx;
    const int height = extent.cy + 2 * inset.cy;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int x = std::max(0, std::min(screen.x, screenWidth - width));
    int y = screen.y + MulDiv(kBelowPointer, GetSystemMetrics(SM_CYCURSOR), kPointerCell);
    if (y + height > screenHeight) y = std::max(0, screen.y - height);
    m_text = text;
    m_shown = true;
    SetWindowTextA(m_hwnd, text.c_str());  // The host's title of the popup, and what a reader of the window finds.
    SetWindowPos(m_hwnd, HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ToolTip::Paint() {
    PaintScope paint(m_hwnd);
    const HDC dc = paint.Dc();
    DcStateScope state(dc);
    RECT client;
    GetClientRect(m_hwnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    FrameRect(dc, &client, GetSysColorBrush(COLOR_INFOTEXT));
    SelectObject(dc, TipFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    RECT text = client;
    const SIZE inset = TextInset();
    InflateRect(&text, -inset.cx, -inset.cy);
    const UINT prefix = (GetWindowLongA(m_hwnd, GWL_STYLE) & TTS_NOPREFIX) ? DT_NOPREFIX : 0;
    DrawTextA(dc, m_text.c_str(), static_cast<int>(m_text.size()), &text, DT_SINGLELINE | DT_VCENTER | prefix);
}

}  // namespace controls::tooltip
