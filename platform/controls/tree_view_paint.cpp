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

// Lines are dotted: every other dot, a line wide and square, on multiples
// of two dots so that the dots of neighbouring rows meet.
int FirstDot(int from, int line) {
    const int pitch = 2 * line;
    return from + (pitch - from % pitch) % pitch;
}

void Dot(HDC dc, int x, int y, int line) {
    if (line == 1) {
        SetPixel(dc, x, y, kLineColour);
    } else {
        Fill(dc, RECT{x, y, x + line, y + line}, kLineColour);
    }
}

void DottedVertical(HDC dc, int x, int top, int bottom) {
    const int line = Line();
    for (int y = FirstDot(top, line); y < bottom; y += 2 * line) Dot(dc, x, y, line);
}

void DottedHorizontal(HDC dc, int left, int right, int y) {
    const int line = Line();
    for (int x = FirstDot(left, line); x < right; x += 2 * line) Dot(dc, x, y, line);
}

// The column of the line through an item's button, left of its picture.
int LineColumn(int itemLeft) { return itemLeft - Scaled(kTextMargin + kIndent / 2 + 1); }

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
    DrawPicture(dc, ItemLeft(item), y + (RowHeight() - Scaled(kPictureSize)) / 2);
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
        const int x = LineColumn(ItemLeft(item));
        const bool firstOfAll = !item->parent && !item->previous;
        DottedVertical(dc, x, firstOfAll ? middle : y, item->next ? y + height : middle + Line());
        DottedHorizontal(dc, x, ItemLeft(item) - Line(), middle);
    }
    for (const Item* up = item->parent; up; up = up->parent) {
        if (!up->next || (!up->parent && !atRoot)) continue;
        DottedVertical(dc, LineColumn(ItemLeft(up)), y, y + height);
    }
}

// The box and its sign around the line's dot at (cx, cy), in lines.
void TreeView::DrawButton(HDC dc, const Item* item, int y) {
    const int cx = LineColumn(ItemLeft(item));
    const int cy = y + RowHeight() / 2;
    const int half = Scaled(kButtonSize / 2), line = Line();
    const RECT box{cx - half, cy - half, cx + half + line, cy + half + line};
    Fill(dc, box, kLineColour);
    const RECT inside{box.left + line, box.top + line, box.right - line, box.bottom - line};
    Fill(dc, inside, GetSysColor(COLOR_WINDOW));
    const COLORREF sign = GetSysColor(COLOR_WINDOWTEXT);
    Fill(dc, RECT{cx - 2 * line, cy, cx + 3 * line, cy + line}, sign);
    if (!item->IsExpanded()) Fill(dc, RECT{cx, cy - 2 * line, cx + line, cy + 3 * line}, sign);
}

// A closed folder: a tab on the left of its top edge, and the body; drawn
// in blocks a line wide, as a picture at the whole part of the scale.
void TreeView::DrawPicture(HDC dc, int x, int y) {
    const auto at = [&](int left, int top, int right, int bottom) {
        return RECT{x + Scaled(left), y + Scaled(top), x + Scaled(right), y + Scaled(bottom)};
    };
    Fill(dc, at(1, 2, 7, 4), kFolderEdge);
    Fill(dc, at(2, 3, 6, 4), kFolderFill);
    Fill(dc, at(0, 4, kPictureSize - 1, kPictureSize - 2), kFolderEdge);
    Fill(dc, at(1, 5, kPictureSize - 2, kPictureSize - 3), kFolderFill);
}

void TreeView::DrawText(HDC dc, const Item* item, int y) {
    const int height = RowHeight();
    RECT rect{ItemLeft(item) + Scaled(kPictureSize + kTextGap), y, 0, y + height};
    const std::string shown = ShownText(item);
    SIZE size;
    GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    rect.right = rect.left + size.cx + 2 * Scaled(kTextMargin);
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
    TextOutA(dc, rect.left + Scaled(kTextMargin), y + (height - size.cy) / 2, shown.c_str(),
             static_cast<int>(shown.size()));
    if (highlighted) DrawFocusRect(dc, &rect);
}

}  // namespace controls::tree
