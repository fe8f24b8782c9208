// The shared row scrolling: top row, page, scroll bar, scroll codes, wheel.
#include "platform/controls/row_scroll.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/controls/scroll_target.h"

namespace controls {
namespace {

inline constexpr int kWheelRows = 3;  // Rows scrolled per notch of the wheel.

int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : (value - divisor + 1) / divisor; }

}  // namespace

int RowScroll::ReadClientHeight() const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    m_clientHeight = client.bottom;
    return m_clientHeight;
}

int RowScroll::PageRows() { return std::max(1, ClientHeight() / m_rows.RowHeight()); }

int RowScroll::VisibleRows() {
    const int height = m_rows.RowHeight();
    return std::max(0, (ClientHeight() + height - 1) / height);
}

int RowScroll::RowAtY(int y) { return m_top + FloorDivide(y, m_rows.RowHeight()); }

RECT RowScroll::RowRect(int row) {
    const int height = m_rows.RowHeight();
    RECT client;
    GetClientRect(m_hwnd, &client);
    const int top = (row - m_top) * height;
    return RECT{0, top, client.right, top + height};
}

bool RowScroll::SetTop(int top) { return SetTop(top, m_rows.RowCount()); }

bool RowScroll::SetTop(int top, int count) {
    // A top at or above the first row needs no page: nothing is smaller.
    const int clamped = top <= 0 || count == 0 ? 0 : std::min(top, std::max(0, count - PageRows()));
    if (clamped == m_top) return false;
    const int dy = count == 0 ? 0 : (m_top - clamped) * m_rows.RowHeight();
    m_top = clamped;
    if (m_rows.Redraws() && IsWindowVisible(m_hwnd) && dy != 0 && std::abs(dy) < ClientHeight()) {
        ScrollWindow(m_hwnd, 0, dy, nullptr, nullptr);
    } else {
        InvalidateAll();
    }
    SyncScrollBar();
    return true;
}

void RowScroll::ResetTop() {
    m_top = 0;
    SyncScrollBar();
}

void RowScroll::KeepTopInRange() { KeepTopInRange(static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE))); }

void RowScroll::KeepTopInRange(DWORD style) {
    const int count = m_rows.RowCount();
    if (!SetTop(m_top, count)) SyncScrollBar(style, count);  // A moved top has synced the bar already.
}

void RowScroll::EnsureVisible(int row) {
    if (row < 0 || row >= m_rows.RowCount()) return;
    if (row < m_top) {
        SetTop(row);
    } else if (row >= m_top + PageRows()) {
        SetTop(row - PageRows() + 1);
    }
}

void RowScroll::SyncScrollBar() {
    SyncScrollBar(static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE)), m_rows.RowCount());
}

void RowScroll::SyncScrollBar(DWORD style, int count) {
    const bool shown = (style & WS_VSCROLL) != 0;
    if (!shown && !m_barHiddenByRows) return;
    const int page = count == 0 ? 1 : PageRows();
    const bool keepsDisabled = m_rows.KeepsDisabledBar(style);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | (keepsDisabled ? SIF_DISABLENOSCROLL : 0);
    info.nMin = 0;
    info.nMax = std::max(0, count - 1);
    info.nPage = static_cast<UINT>(page);
    info.nPos = m_top;
    SetScrollInfo(m_hwnd, SB_VERT, &info, m_rows.Redraws() ? TRUE : FALSE);
    // The bar is shown or hidden only when whether it is wanted (rows that do
    // not fit, or a disabled bar kept) differs from what the style had; only
    // then can the style have changed, and its frame change have run code.
    const bool wanted = count > page || keepsDisabled;
    m_barHiddenByRows = wanted == shown ? !shown : (GetWindowLongA(m_hwnd, GWL_STYLE) & WS_VSCROLL) == 0;
}

void RowScroll::InvalidateAll() {
    if (m_rows.Redraws()) InvalidateRect(m_hwnd, nullptr, TRUE);
}

LRESULT RowScroll::OnVScroll(WORD code) {
    if (const auto target = ScrollTarget(m_hwnd, SB_VERT, code, {m_top, 1, PageRows(), m_rows.RowCount()})) {
        SetTop(*target);
    }
    return 0;
}

LRESULT RowScroll::OnMouseWheel(int delta) {
    m_wheelRemainder += delta;
    const int notches = m_wheelRemainder / WHEEL_DELTA;
    m_wheelRemainder -= notches * WHEEL_DELTA;
    if (notches != 0) SetTop(m_top - notches * kWheelRows);
    return 0;
}

}  // namespace controls
