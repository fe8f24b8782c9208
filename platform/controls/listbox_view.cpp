// The list box's geometry: the row height (measured when first needed), the
// row under a point, the drag list's auto-scroll, integral height, and
// invalidation that honours WM_SETREDRAW. The top row and the scroll bar are
// the shared row scrolling's (row_scroll.h).
#include <algorithm>
#include <optional>

#include "platform/base/scoped_flag.h"
#include "platform/controls/listbox.h"
#include "platform/controls/paint_scopes.h"
#include "platform/gdi/scopes.h"

namespace controls::listbox {
namespace {

inline constexpr int kMaxItemHeight = 255;

}  // namespace

// A list made owner-drawn after its height came from the font asks its
// owner at the next use (styles are read when used).
int ListBox::ItemHeight() {
    if (!m_itemHeight || (!m_heightFixed && IsOwnerDrawn())) m_itemHeight = MeasureItemHeight();
    return *m_itemHeight;
}

// The font decides the height of text rows; the owner of an owner-drawn list
// is asked once, with the font's height as the proposal.
int ListBox::MeasureItemHeight() {
    TEXTMETRICA metrics;
    {
        WindowDC dc(m_hwnd);
        gdi::ScopedSelect font(dc.Dc(), m_font ? HGDIOBJ(m_font) : GetStockObject(SYSTEM_FONT));
        GetTextMetricsA(dc.Dc(), &metrics);
    }
    const int fontHeight = std::clamp(static_cast<int>(metrics.tmHeight), 1, kMaxItemHeight);
    if (!IsOwnerDrawn()) return fontHeight;
    RECT client;
    GetClientRect(m_hwnd, &client);
    MEASUREITEMSTRUCT measure;
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID(m_hwnd));
    measure.itemID = 0;
    measure.itemWidth = static_cast<UINT>(client.right);
    measure.itemHeight = static_cast<UINT>(fontHeight);
    measure.itemData = m_rows.Count() > 0 ? m_rows.At(0)->data : 0;
    if (const HWND owner = GetParent(m_hwnd)) {
        SendMessageA(owner, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    }
    m_heightFixed = true;
    const int asked = static_cast<int>(measure.itemHeight);
    return asked > 0 ? std::min(asked, kMaxItemHeight) : fontHeight;
}

// The row under a client y, -1 above the client area or below the last row.
int ListBox::RowAt(int y) {
    if (y < 0 || y >= m_scroll.ClientHeight() || m_rows.Count() == 0) return -1;
    const int row = m_scroll.RowAtY(y);
    return m_rows.IsRow(row) ? row : -1;
}

void ListBox::InvalidateRows(int first, int last) {
    if (!m_redraw) return;
    if (!m_itemHeight) return InvalidateAll();
    const int height = *m_itemHeight;
    const int top = m_scroll.Top();
    const int firstY = std::max(0, (first - top) * height);
    if (firstY >= m_scroll.ClientHeight()) return;  // Below the client area, as an append to a full list is.
    RECT rect;
    GetClientRect(m_hwnd, &rect);
    rect.top = firstY;
    if (last != -1) rect.bottom = std::min(rect.bottom, (last - top + 1) * height);
    if (rect.top < rect.bottom) InvalidateRect(m_hwnd, &rect, TRUE);
}

void ListBox::InvalidateAll() {
    if (m_redraw) InvalidateRect(m_hwnd, nullptr, TRUE);
}

LRESULT ListBox::OnSetTopIndex(int index) {
    if (!m_rows.IsRow(index)) return LB_ERR;
    m_scroll.SetTop(index);
    return LB_OKAY;
}

LRESULT ListBox::OnGetItemRect(int index, RECT* out) {
    if (!m_rows.IsRow(index) || out == nullptr) return LB_ERR;
    *out = m_scroll.RowRect(index);
    return LB_OKAY;
}

LRESULT ListBox::OnSetItemHeight(int height) {
    if (height <= 0 || height > kMaxItemHeight) return LB_ERR;
    m_itemHeight = height;
    m_heightFixed = true;
    m_scroll.KeepTopInRange();
    InvalidateAll();
    return LB_OKAY;
}

// The nearest row in the low word; the high word is 1 when the point lies
// outside the client area or below the last row.
LRESULT ListBox::OnItemFromPoint(POINT client) {
    if (m_rows.Count() == 0) return MAKELRESULT(0, 1);
    RECT area;
    GetClientRect(m_hwnd, &area);
    const int row = m_scroll.RowAtY(client.y);
    const bool outside = !PtInRect(&area, client) || !m_rows.IsRow(row);
    const int nearest = std::clamp(row, 0, m_rows.Count() - 1);
    return MAKELRESULT(static_cast<WORD>(nearest), outside ? 1 : 0);
}

LRESULT ListBox::OnAutoScroll(int direction) {
    const DWORD now = GetTickCount();
    if (m_lastAutoScroll && now - *m_lastAutoScroll < kAutoScrollMs) return FALSE;
    if (!m_scroll.SetTop(m_scroll.Top() + (direction < 0 ? -1 : 1))) return FALSE;
    m_lastAutoScroll = now;
    return TRUE;
}

// Without LBS_NOINTEGRALHEIGHT the window loses the part of a row at its
// bottom. An owner-drawn list does this once its owner has given the height,
// so that sizing never asks the owner early.
void ListBox::KeepIntegralHeight() {
    if ((Style() & LBS_NOINTEGRALHEIGHT) || m_resizing || (IsOwnerDrawn() && !m_heightFixed)) return;
    const int excess = m_scroll.ClientHeight() % ItemHeight();
    if (excess == 0 || m_scroll.ClientHeight() <= ItemHeight()) return;
    RECT window;
    GetWindowRect(m_hwnd, &window);
    const ScopedFlag resizing(m_resizing);
    SetWindowPos(m_hwnd, HWND(), 0, 0, window.right - window.left, window.bottom - window.top - excess,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT ListBox::OnSize() {
    m_scroll.ClientChanged();
    KeepIntegralHeight();
    m_scroll.KeepTopInRange();
    InvalidateAll();
    return 0;
}

}  // namespace controls::listbox
