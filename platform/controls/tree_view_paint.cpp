// The tree view's drawing: only the rows the update area touches, each with
// its dotted lines, its expand button, a folder picture and its text, the
// caret item highlighted (or framed in the button face without the focus).
#include <algorithm>

#include "platform/controls/paint_scopes.h"
#include "platform/controls/tree_view_window.h"

namespace controls::tree {
namespace {

inline constexpr COLORREF kLineColour = RGB(128, 128, 128);
inline constexpr COLORREF kFolderFill = RGB(255, 214, 98);
inline constexpr COLORREF kFolderEdge = RGB(176, 132, 36);

void Fill(HDC dc, RECT rect, COLORREF colour) {
    SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, "", 0, nullptr);
}

// Lines are dotted: every other pixel, on even coordinates so that the dots
// of neighbouring rows meet.
void DottedVertical(HDC dc, int x, int top, int bottom) {
    for (int y = top + (top & 1); y < bottom; y += 2) SetPixel(dc, x, y, kLineColour);
}

void DottedHorizontal(HDC dc, int left, int right, int y) {
    for (int x = left + (left & 1); x < right; x += 2) SetPixel(dc, x, y, kLineColour);
}

}  // namespace

LRESULT TreeView::OnPaint() {
    PaintScope paint(m_hwnd);
    const HDC dc = paint.Dc();
    if (!dc) return 0;
    RECT client;
    GetClientRect(m_hwnd, &client);
    DcStateScope state(dc);
    SelectObject(dc, m_font ? HGDIOBJ(m_font) : GetStockObject(SYSTEM_FONT));
    RECT area;
    GetClipBox(dc, &area);
    Fill(dc, area, GetSysColor(COLOR_WINDOW));
    if (m_items.Rows().empty()) return 0;
    const int height = RowHeight();
    const int first = m_scroll.RowAtY(std::max<LONG>(0, area.top));
    const int last = m_scroll.RowAtY(std::max<LONG>(0, area.bottom - 1));
    for (int row = first; row <= last; ++row) {
        Item* item = ItemAtRow(row);
        // The owner's answer about children changed the tree: it repaints.
        if (!item || !DrawRow(dc, item, (row - m_scroll.Top()) * height)) break;
    }
    return 0;
}

// Whether the item has children is asked before anything of its row is drawn.
bool TreeView::DrawRow(HDC dc, Item* item, int y) {
    const DWORD style = Style();
    const HTREEITEM handle = item->handle;
    const bool button = (style & TVS_HASBUTTONS) && (item->parent || (style & TVS_LINESATROOT)) && HasChildren(item);
    if (m_items.Find(handle) != item) return false;
    if (style & TVS_HASLINES) DrawLines(dc, item, y);
    if (button) DrawButton(dc, item, y);
    DrawPicture(dc, ItemLeft(item), y + (RowHeight() - kPictureSize) / 2);
    DrawText(dc, item, y);
    return true;
}

// The line of an item's own level runs from its parent's line to its picture;
// each ancestor with more siblings below carries a line through the row.
void TreeView::DrawLines(HDC dc, const Item* item, int y) {
    const int height = RowHeight();
    const int middle = y + height / 2;
    const bool atRoot = (Style() & TVS_LINESATROOT) != 0;
    if (item->parent || atRoot) {
        const int x = ItemLeft(item) - kTextMargin - kIndent / 2 - 1;
        const bool firstOfAll = !item->parent && !item->previous;
        DottedVertical(dc, x, firstOfAll ? middle : y, item->next ? y + height : middle + 1);
        DottedHorizontal(dc, x, ItemLeft(item) - 1, middle);
    }
    for (const Item* up = item->parent; up; up = up->parent) {
        if (!up->next || (!up->parent && !atRoot)) continue;
        DottedVertical(dc, ItemLeft(up) - kTextMargin - kIndent / 2 - 1, y, y + height);
    }
}

void TreeView::DrawButton(HDC dc, const Item* item, int y) {
    const int cx = ItemLeft(item) - kTextMargin - kIndent / 2 - 1;
    const int cy = y + RowHeight() / 2;
    const RECT box{cx - kButtonSize / 2, cy - kButtonSize / 2, cx + kButtonSize / 2 + 1, cy + kButtonSize / 2 + 1};
    Fill(dc, box, kLineColour);
    const RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    Fill(dc, inside, GetSysColor(COLOR_WINDOW));
    const COLORREF sign = GetSysColor(COLOR_WINDOWTEXT);
    Fill(dc, RECT{cx - 2, cy, cx + 3, cy + 1}, sign);
    if (!item->IsExpanded()) Fill(dc, RECT{cx, cy - 2, cx + 1, cy + 3}, sign);
}

// A closed folder: a tab on the left of its top edge, and the body.
void TreeView::DrawPicture(HDC dc, int x, int y) {
    Fill(dc, RECT{x + 1, y + 2, x + 7, y + 4}, kFolderEdge);
    Fill(dc, RECT{x + 2, y + 3, x + 6, y + 4}, kFolderFill);
    Fill(dc, RECT{x, y + 4, x + kPictureSize - 1, y + kPictureSize - 2}, kFolderEdge);
    Fill(dc, RECT{x + 1, y + 5, x + kPictureSize - 2, y + kPictureSize - 3}, kFolderFill);
}

void TreeView::DrawText(HDC dc, const Item* item, int y) {
    const int height = RowHeight();
    RECT rect{ItemLeft(item) + kPictureSize + kTextGap, y, 0, y + height};
    const std::string shown = ShownText(item);
    SIZE size;
    GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    rect.right = rect.left + size.cx + 2 * kTextMargin;
    const bool selected = item == m_caret;
    const bool highlighted = selected && m_focused;
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    if (highlighted) {
        Fill(dc, rect, GetSysColor(COLOR_HIGHLIGHT));
        text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else if (selected && (Style() & TVS_SHOWSELALWAYS)) {
        Fill(dc, rect, GetSysColor(COLOR_BTNFACE));
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    TextOutA(dc, rect.left + kTextMargin, y + (height - size.cy) / 2, shown.c_str(), static_cast<int>(shown.size()));
    if (highlighted) DrawFocusRect(dc, &rect);
}

}  // namespace controls::tree
