// The first column a wide content shows, and its scroll bar.
#include "platform/controls/column_scroll.h"

#include <algorithm>

#include "platform/controls/scroll_target.h"

namespace controls {

int ColumnScroll::ClientWidth() const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    return std::max<int>(1, client.right);
}

bool ColumnScroll::SetContentWidth(int width, bool redraw) {
    m_width = std::max(0, width);
    const bool moved = SetLeft(m_left, redraw);
    SyncBar(redraw);
    return moved;
}

bool ColumnScroll::EnsureVisible(int left, int right, bool redraw) {
    const int client = ClientWidth();
    int target = m_left;
    if (right > target + client) target = right - client;
    if (left < target) target = left;
    return SetLeft(target, redraw);
}

bool ColumnScroll::SetLeft(int left, bool redraw) {
    const int clamped = std::clamp(left, 0, std::max(0, m_width - ClientWidth()));
    if (clamped == m_left) return false;
    m_left = clamped;
    SyncBar(redraw);
    if (redraw) InvalidateRect(m_hwnd, nullptr, TRUE);
    return true;
}

// SetScrollInfo shows the bar while the content is wider than the client
// area and hides it once it fits.
void ColumnScroll::SyncBar(bool redraw) {
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, m_width - 1);
    info.nPage = static_cast<UINT>(ClientWidth());
    info.nPos = m_left;
    SetScrollInfo(m_hwnd, SB_HORZ, &info, redraw ? TRUE : FALSE);
}

LRESULT ColumnScroll::OnHScroll(WORD code, bool redraw) {
    if (const auto target = ScrollTarget(m_hwnd, SB_HORZ, code, {m_left, kLine, ClientWidth(), m_width})) {
        SetLeft(*target, redraw);
    }
    return 0;
}

}  // namespace controls
