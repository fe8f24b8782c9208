// The drag list's helpers for its users: the row under a screen point (with
// automatic scrolling at the list's top and bottom edges) and the
// platform's insertion arrow drawn beside a row.
#include "platform/controls/listbox.h"
#include "platform/controls/listbox_draglist.h"

namespace controls::listbox {
namespace {

// The arrow: a three-pixel shaft and a head five pixels long, pointing
// right at the list, centred on the top edge of the row it stands before.
inline constexpr int kShaftLength = 3;
inline constexpr int kHeadLength = 5;
inline constexpr int kGap = 1;

void PaintArrow(HDC dc, const RECT& rect) {
    const HBRUSH black = GdiHandleCast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const int middle = (rect.top + rect.bottom) / 2;
    const RECT shaft = {rect.left, middle - 1, rect.left + kShaftLength, middle + 2};
    FillRect(dc, &shaft, black);
    for (int column = 0; column < kHeadLength; ++column) {
        const int reach = kHeadLength - 1 - column;
        const RECT line = {rect.left + kShaftLength + column, middle - reach, rect.left + kShaftLength + column + 1,
                           middle + reach + 1};
        FillRect(dc, &line, black);
    }
}

}  // namespace

std::optional<DragList::InsertArrow> DragList::ArrowFor(HWND parent, int item) const {
    RECT row;
    if (item < 0 ||
        SendMessageA(m_list, LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&row)) == LB_ERR) {
        return std::nullopt;
    }
    POINT rowTop = {0, row.top};
    MapWindowPoints(m_list, parent, &rowTop, 1);
    RECT window;
    GetWindowRect(m_list, &window);
    POINT listLeft = {window.left, window.top};
    ScreenToClient(parent, &listLeft);
    const int right = listLeft.x - kGap;
    const int half = kHeadLength - 1;
    return InsertArrow{parent, RECT{right - kShaftLength - kHeadLength, rowTop.y - half, right, rowTop.y + half + 1}};
}

void DragList::DrawInsertArrow(HWND parent, int item) {
    const std::optional<InsertArrow> next = ArrowFor(parent, item);
    const bool same = next && m_arrow && next->parent == m_arrow->parent && next->rect == m_arrow->rect;
    if (same || (!next && !m_arrow)) return;
    if (m_arrow && IsWindow(m_arrow->parent)) {
        RedrawWindow(m_arrow->parent, &m_arrow->rect, HRGN(), RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    m_arrow = next;
    if (!next) return;
    const HDC dc = GetDC(parent);
    if (!dc) return;
    PaintArrow(dc, next->rect);
    ReleaseDC(parent, dc);
}

}  // namespace controls::listbox

// A point above or below the list answers -1; with autoScroll the list then
// moves one row that way (no more often than its own rate allows).
int LBItemFromPt(HWND listBox, POINT screenPoint, BOOL autoScroll) {
    POINT client = screenPoint;
    if (!IsWindow(listBox) || !ScreenToClient(listBox, &client)) return -1;
    RECT area;
    GetClientRect(listBox, &area);
    const bool across = client.x >= area.left && client.x < area.right;
    if (client.y < area.top || client.y >= area.bottom) {
        const WPARAM direction = client.y < area.top ? static_cast<WPARAM>(-1) : 1;
        if (autoScroll && across) SendMessageA(listBox, controls::listbox::kAutoScrollMessage, direction, 0);
        return -1;
    }
    if (!across) return -1;
    const LRESULT height = SendMessageA(listBox, LB_GETITEMHEIGHT, 0, 0);
    if (height <= 0) return -1;
    const LRESULT row = SendMessageA(listBox, LB_GETTOPINDEX, 0, 0) + client.y / height;
    return row < SendMessageA(listBox, LB_GETCOUNT, 0, 0) ? static_cast<int>(row) : -1;
}

void DrawInsert(HWND parent, HWND listBox, int item) {
    if (controls::listbox::DragList* dragList = controls::listbox::DragList::Of(listBox)) {
        dragList->DrawInsertArrow(parent, item);
    }
}
