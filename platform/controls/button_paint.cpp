// The button's drawing: the push button's face, edges, caption and focus
// frame, and the owner-drawn button's WM_DRAWITEM request to its parent.
#include <string>

#include "platform/controls/button.h"
#include "platform/controls/control_text.h"
#include "platform/controls/paint_scopes.h"

namespace controls::button {
namespace {

void DrawCaption(HDC dc, HWND hwnd, HFONT font, RECT area) {
    gdi::ScopedSaveDC saved(dc);
    SelectObject(dc, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const std::string text = WindowText(hwnd);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

}  // namespace

LRESULT Button::OnPaint() {
    PaintScope paint(m_hwnd);
    if (paint.Dc()) Draw(paint.Dc(), DrawAction::Entire);
    return 0;
}

// A push button repaints at once; an owner-drawn one asks its owner to draw
// just the change, as the owner-draw record's action says.
void Button::Redraw(DrawAction action) {
    if (!IsWindowVisible(m_hwnd)) return;
    if (IsOwnerDrawn() && action != DrawAction::Entire) {
        WindowDC dc(m_hwnd);
        if (dc.Dc()) DrawOwnerDrawn(dc.Dc(), action);
        return;
    }
    InvalidateRect(m_hwnd, nullptr, FALSE);
    UpdateWindow(m_hwnd);
}

void Button::Draw(HDC dc, DrawAction action) {
    if (IsOwnerDrawn()) {
        DrawOwnerDrawn(dc, action);
    } else {
        DrawPushButton(dc);
    }
}

// Face, then the default button's black frame, the raised (or, pushed, the
// sunken) edges, the caption moved one line down and right while pushed, and
// the focus frame inside the edges. Lines are as wide as the border metric.
void Button::DrawPushButton(HDC dc) {
    const int line = GetSystemMetrics(SM_CXBORDER);
    RECT client;
    GetClientRect(m_hwnd, &client);
    RECT rect = client;
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    if (Type() == BS_DEFPUSHBUTTON) {
        FrameRect(dc, &rect, GdiHandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRect(&rect, -line, -line);
    }
    const bool pushed = m_behavior.Pushed();
    DrawEdge(dc, &rect, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    RECT caption = rect;
    if (pushed) OffsetRect(&caption, line, line);
    DrawCaption(dc, m_hwnd, m_font, caption);
    if (m_focused) {
        RECT focus = client;
        InflateRect(&focus, -4 * line, -4 * line);
        DrawFocusRect(dc, &focus);
    }
}

void Button::DrawOwnerDrawn(HDC dc, DrawAction action) {
    const UINT state = (m_behavior.Pushed() ? ODS_SELECTED : 0) | (m_focused ? ODS_FOCUS : 0) |
                       (IsWindowEnabled(m_hwnd) ? 0 : ODS_DISABLED);
    RECT client;
    GetClientRect(m_hwnd, &client);
    gdi::ScopedSaveDC saved(dc);
    SendDrawItem(m_hwnd, dc, {ODT_BUTTON, 0, action, state, client, 0});
}

}  // namespace controls::button
