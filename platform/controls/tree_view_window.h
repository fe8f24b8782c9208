// The tree view's window object: one TreeView per window, holding its items,
// the caret (selected) item, the row scrolling it shares with the list box,
// and the typed-name search. tree_view_window.cpp routes the messages and
// answers the TVM_ requests, tree_view_input.cpp the keyboard and mouse,
// tree_view_paint.cpp the drawing.
#pragma once

#include <optional>
#include <string>

#include "platform/controls/accessibles.h"
#include "platform/controls/column_scroll.h"
#include "platform/controls/row_scroll.h"
#include "platform/controls/tree_items.h"
#include "platform/controls/tree_view_accessible_events.h"

namespace controls::tree {

// Registers WC_TREEVIEW with the current window manager.
void RegisterTreeViewClass();

// Pixels of the layout at scale 1: one indent per level, the button and the
// picture. On a scaled desktop each is Scaled(), as its lines and its
// picture are drawn at the whole part of the scale.
inline constexpr int kIndent = 19;
inline constexpr int kPictureSize = 16;
inline constexpr int kButtonSize = 9;
inline constexpr int kTextGap = 3;     // Between the picture and the text.
inline constexpr int kTextMargin = 2;  // Inside the selection's fill.

// The width of a line of the tree's drawing, and a layout size in lines.
inline int Line() { return GetSystemMetrics(SM_CXBORDER); }
inline int Scaled(int pixels) { return pixels * Line(); }

class TreeView : private ScrolledRows {
public:
    explicit TreeView(HWND hwnd) : m_hwnd(hwnd), m_scroll(hwnd, *this), m_columns(hwnd) {}

    LRESULT Route(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Requests (tree_view_window.cpp).
    LRESULT OnInsertItem(const TVINSERTSTRUCTA* insert);
    LRESULT OnDeleteItem(HTREEITEM handle);
    LRESULT OnExpand(WPARAM code, HTREEITEM handle);
    LRESULT OnGetItemRect(BOOL textOnly, RECT* inOut);
    LRESULT OnGetNextItem(WPARAM relation, HTREEITEM handle);
    LRESULT OnSelectItem(WPARAM relation, HTREEITEM handle);
    LRESULT OnGetItem(TVITEMA* item);
    LRESULT OnSetItem(const TVITEMA* item);
    LRESULT OnHitTest(TVHITTESTINFO* info);
    LRESULT OnEnsureVisible(HTREEITEM handle);
    LRESULT OnSetFont(HFONT font, BOOL redraw);
    LRESULT OnSetRedraw(WPARAM wParam, LPARAM lParam);

    // Keyboard and mouse (tree_view_input.cpp).
    LRESULT OnKeyDown(UINT key);
    LRESULT OnChar(UINT character);
    LRESULT OnButtonDown(POINT client, bool doubleClick);
    Item* FindByPrefix(const std::string& prefix, bool includeCaret);

    // Drawing (tree_view_paint.cpp).
    LRESULT OnPaint();
    // False when the owner, asked about the item's children, deleted it;
    // nothing of the row is drawn then.
    bool DrawRow(HDC dc, Item* item, int y);
    void DrawLines(HDC dc, const Item* item, int y);
    void DrawButton(HDC dc, const Item* item, int y);
    void DrawPicture(HDC dc, int x, int y);
    void DrawText(HDC dc, const Item* item, int y);

    // Shared by the handlers.
    // Expands, collapses or toggles the item, asking the parent first;
    // false when nothing changed or the window went meanwhile.
    bool Expand(Item* item, WPARAM code, UINT action);
    // Moves the caret to `item` (null: none), asking the parent first.
    bool Select(Item* item, UINT action);
    // Expands the collapsed ancestors of the item `handle` names, the nearest
    // first, until one stays collapsed; the item, or null when it went.
    Item* ExpandAncestors(HTREEITEM handle, UINT action);
    // Sends a notification; false when the parent destroyed the tree.
    bool Notify(NMHDR& header, UINT code, LRESULT* answer = nullptr);
    bool HasChildren(Item* item);
    int ItemLeft(const Item* item) const;  // Where the picture starts in the client area.
    // Where the picture starts and the text's fill ends in the content,
    // which the view shows from the column scrolled to.
    int ContentLeft(const Item* item) const;
    int ContentRight(Item* item);
    void SyncColumns();
    void KeepInViewSideways(Item* item);
    int TextWidth(Item* item);
    static std::string ShownText(const Item* item);
    RECT TextRect(Item* item);
    Item* ItemAtRow(int row);
    void InvalidateItem(Item* item);
    void InvalidateAll();
    // The rows changed: the top row kept in range and everything redrawn.
    void AfterRowsChanged();
    // Tells assistive technology an item came, or an item (with its subtree)
    // or every item goes.
    void AnnounceAdded(const Item* item);
    void AnnounceRemoved(const Item* item);
    void AnnounceAllRemoved();
    DWORD Style() const;

    // The rows as the shared scrolling sees them.
    int RowCount() const override { return static_cast<int>(m_items.Rows().size()); }
    int RowHeight() override;
    bool Redraws() const override { return m_redraw; }

    HWND m_hwnd;
    Items m_items;
    Item* m_caret = nullptr;
    HFONT m_font;
    std::optional<int> m_rowHeight;
    bool m_redraw = true;
    bool m_focused = false;
    std::string m_typed;  // The name typed so far, and when its last character came.
    DWORD m_typedAt = 0;
    RowScroll m_scroll;
    TreeViewAccessible m_accessible{m_hwnd};
    ColumnScroll m_columns;
};

}  // namespace controls::tree
