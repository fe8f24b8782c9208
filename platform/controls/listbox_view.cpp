// The list box's geometry and scrolling: the row height (measured when first
// needed), row rectangles, the top row, the vertical scroll bar, the wheel,
// and invalidation that honours WM_SETREDRAW.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/controls/listbox.h"
#include "platform/controls/listbox_dc.h"
#include "platform/controls/paint_scopes.h"

namespace controls::listbox {
namespace {

inline constexpr int kMaxItemHeight = 255;
inline constexpr int kWheelRows = 3;  // Rows scrolled per notch of the wheel.

int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : (value - divisor + 1) / divisor; }

}  // namespace

int ListBox::ClientHeight() const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    return client.bottom;
}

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
        SelectedObject font(dc.Dc(), m_font ? HGDIOBJ(m_font) : GetStockObject(SYSTEM_FONT));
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

RECT ListBox::RowRect(int row) {
    const int height = ItemHeight();
    RECT client;
    GetClientRect(m_hwnd, &client);
    const int top = (row - m_top) * height;
    return RECT{0, top, client.right, top + height};
}

int ListBox::PageRows() { return std::max(1, ClientHeight() / ItemHeight()); }

int ListBox::VisibleRows() {
    const int height = ItemHeight();
    return std::max(0, (ClientHeight() + height - 1) / height);
}

// The row under a client y, -1 above the client area or below the last row.
int ListBox::RowAt(int y) {
    if (y < 0 || y >= ClientHeight() || m_rows.Count() == 0) return -1;
    const int row = m_top + y / ItemHeight();
    return m_rows.IsRow(row) ? row : -1;
}

bool ListBox::SetTop(int top) {
    const int maxTop = m_rows.Count() == 0 ? 0 : std::max(0, m_rows.Count() - PageRows());
    const int clamped = std::clamp(top, 0, maxTop);
    if (clamped == m_top) return false;
    const int dy = (m_top - clamped) * (m_itemHeight ? *m_itemHeight : 0);
    m_top = clamped;
    if (m_redraw && IsWindowVisible(m_hwnd) && dy != 0 && std::abs(dy) < ClientHeight()) {
        ScrollWindow(m_hwnd, 0, dy, nullptr, nullptr);
    } else {
        InvalidateAll();
    }
    SyncScrollBar();
    return true;
}

void ListBox::KeepTopInRange() {
    if (!SetTop(m_top)) SyncScrollBar();  // A moved top has synced the bar already.
}

void ListBox::EnsureVisible(int row) {
    if (!m_rows.IsRow(row)) return;
    if (row < m_top) {
        SetTop(row);
    } else if (row >= m_top + PageRows()) {
        SetTop(row - PageRows() + 1);
    }
}

// The bar's range is the rows and its page the rows that fit; an empty list
// proposes a page of one, so that it needs no row height. A bar the scroll
// information hid (all rows fit) is still the list's own.
void ListBox::SyncScrollBar() {
    const DWORD style = Style();
    if ((style & WS_VSCROLL) == 0 && !m_barHiddenByList) return;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | ((style & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
    info.nMin = 0;
    info.nMax = std::max(0, m_rows.Count() - 1);
    info.nPage = static_cast<UINT>(m_rows.Count() == 0 ? 1 : PageRows());
    info.nPos = m_top;
    SetScrollInfo(m_hwnd, SB_VERT, &info, m_redraw ? TRUE : FALSE);
    m_barHiddenByList = (Style() & WS_VSCROLL) == 0;
}

void ListBox::InvalidateRows(int first, int last) {
    if (!m_redraw) return;
    if (!m_itemHeight) return InvalidateAll();
    const int height = *m_itemHeight;
    RECT rect;
    GetClientRect(m_hwnd, &rect);
    rect.top = std::max(0, (first - m_top) * height);
    if (last != -1) rect.bottom = std::min(rect.bottom, (last - m_top + 1) * height);
    if (rect.top < rect.bottom) InvalidateRect(m_hwnd, &rect, TRUE);
}

void ListBox::InvalidateAll() {
    if (m_redraw) InvalidateRect(m_hwnd, nullptr, TRUE);
}

LRESULT ListBox::OnSetTopIndex(int index) {
    if (!m_rows.IsRow(index)) return LB_ERR;
    SetTop(index);
    return LB_OKAY;
}

LRESULT ListBox::OnGetItemRect(int index, RECT* out) {
    if (!m_rows.IsRow(index) || out == nullptr) return LB_ERR;
    *out = RowRect(index);
    return LB_OKAY;
}

LRESULT ListBox::OnSetItemHeight(int height) {
    if (height <= 0 || height > kMaxItemHeight) return LB_ERR;
    m_itemHeight = height;
    m_heightFixed = true;
    KeepTopInRange();
    InvalidateAll();
    return LB_OKAY;
}

// The nearest row in the low word; the high word is 1 when the point lies
// outside the client area or below the last row.
LRESULT ListBox::OnItemFromPoint(POINT client) {
    if (m_rows.Count() == 0) return MAKELRESULT(0, 1);
    RECT area;
    GetClientRect(m_hwnd, &area);
    const int row = m_top + FloorDivide(client.y, ItemHeight());
    const bool outside = !PtInRect(&area, client) || !m_rows.IsRow(row);
    const int nearest = std::clamp(row, 0, m_rows.Count() - 1);
    return MAKELRESULT(static_cast<WORD>(nearest), outside ? 1 : 0);
}

LRESULT ListBox::OnAutoScroll(int direction) {
    const DWORD now = GetTickCount();
    if (m_lastAutoScroll && now - *m_lastAutoScroll < kAutoScrollMs) return FALSE;
    if (!SetTop(m_top + (direction < 0 ? -1 : 1))) return FALSE;
    m_lastAutoScroll = now;
    return TRUE;
}

LRESULT ListBox::OnVScroll(WORD code) {
    std::optional<int> target;
    switch (code) {
        case SB_LINEUP:
            target = m_top - 1;
            break;
        case SB_LINEDOWN:
            target = m_top + 1;
            break;
        case SB_PAGEUP:
            target = m_top - PageRows();
            break;
        case SB_PAGEDOWN:
            target = m_top + PageRows();
            break;
        case SB_TOP:
            target = 0;
            break;
        case SB_BOTTOM:
            target = m_rows.Count();
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info;
            info.fMask = SIF_TRACKPOS;
            if (GetScrollInfo(m_hwnd, SB_VERT, &info)) target = info.nTrackPos;
            break;
        }
        default:
            break;
    }
    if (target) SetTop(*target);
    return 0;
}

LRESULT ListBox::OnMouseWheel(int delta) {
    m_wheelRemainder += delta;
    const int notches = m_wheelRemainder / WHEEL_DELTA;
    m_wheelRemainder -= notches * WHEEL_DELTA;
    if (notches != 0) SetTop(m_top - notches * kWheelRows);
    return 0;
}

// Without LBS_NOINTEGRALHEIGHT the window loses the part of a row at its
// bottom. An owner-drawn list does this once its owner has given the height,
// so that sizing never asks the owner early.
void ListBox::KeepIntegralHeight() {
    if ((Style() & LBS_NOINTEGRALHEIGHT) || m_resizing || (IsOwnerDrawn() && !m_heightFixed)) return;
    const int excess = ClientHeight() % ItemHeight();
    if (excess == 0 || ClientHeight() <= ItemHeight()) return;
    RECT window;
    GetWindowRect(m_hwnd, &window);
    m_resizing = true;
    SetWindowPos(m_hwnd, HWND(), 0, 0, window.right - window.left, window.bottom - window.top - excess,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_resizing = false;
}

LRESULT ListBox::OnSize() {
    KeepIntegralHeight();
    KeepTopInRange();
    InvalidateAll();
    return 0;
}

}  // namespace controls::listbox
