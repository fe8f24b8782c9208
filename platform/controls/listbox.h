// The list box window class: one ListBox object per window, holding the rows,
// the selection, the view (row height, and the top row through the row
// scrolling it shares with the tree view) and the mouse tracking. The file
// family splits it by concern: listbox_window.cpp routes messages,
// listbox_content.cpp and listbox_select_messages.cpp answer the LB_
// messages, listbox_view.cpp keeps the geometry,
// listbox_input.cpp the keyboard and mouse, listbox_paint.cpp the drawing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/controls/accessibles.h"
#include "platform/controls/api/list_box.h"
#include "platform/controls/listbox_accessible_events.h"
#include "platform/controls/listbox_rows.h"
#include "platform/controls/listbox_selection.h"
#include "platform/controls/owner_draw.h"
#include "platform/controls/row_scroll.h"

namespace controls::listbox {

// A message of the list box's own, below the range applications use: scroll
// one row up (wParam -1) or down (+1), at most once every kAutoScrollMs.
// Answers TRUE when the list scrolled. The drag list's LBItemFromPt sends it.
inline constexpr UINT kAutoScrollMessage = 0x01BF;
inline constexpr DWORD kAutoScrollMs = 100;

// Registers WC_LISTBOX with the current window manager.
void RegisterListBoxClass();

// How a row is drawn, as the owner-draw record's itemAction says it.
enum class Notification { Send, Quiet };

class ListBox final : private ScrolledRows {
public:
    explicit ListBox(HWND hwnd) : m_hwnd(hwnd), m_scroll(hwnd, *this) {}

    // Routes one message to its handler; no work of its own.
    LRESULT Route(UINT message, WPARAM wParam, LPARAM lParam);

    // Rows and content (listbox_content.cpp) -----------------------------------
    LRESULT OnAddString(LPARAM item);
    LRESULT OnInsertString(int index, LPARAM item);
    LRESULT OnDeleteString(int index);
    LRESULT OnResetContent();
    LRESULT OnGetCount() const { return m_rows.Count(); }
    LRESULT OnGetText(int index, LPSTR buffer) const;
    LRESULT OnGetTextLength(int index) const;
    LRESULT OnGetItemData(int index) const;
    LRESULT OnSetItemData(int index, LPARAM data);
    LRESULT OnFindString(int start, LPCSTR text, Match match) const;
    LRESULT OnSelectString(int start, LPCSTR text);

    // Selection messages (listbox_select_messages.cpp) -------------------------
    LRESULT OnGetCurSel() const;
    LRESULT OnSetCurSel(int index);
    LRESULT OnSetSel(BOOL select, int index);
    LRESULT OnGetSel(int index) const;
    LRESULT OnGetSelCount() const;
    LRESULT OnGetSelItems(int capacity, int* out) const;
    LRESULT OnSelItemRange(BOOL select, int first, int last);
    LRESULT OnSelItemRangeEx(int first, int last);
    LRESULT OnGetCaretIndex() const { return m_selection.Caret(); }
    LRESULT OnSetCaretIndex(int index);
    LRESULT OnGetAnchorIndex() const { return m_selection.Anchor(); }
    LRESULT OnSetAnchorIndex(int index);

    // Geometry and scrolling (listbox_view.cpp) ------------------------------
    LRESULT OnGetTopIndex() const { return m_scroll.Top(); }
    LRESULT OnSetTopIndex(int index);
    LRESULT OnGetItemRect(int index, RECT* out);
    LRESULT OnGetItemHeight() { return ItemHeight(); }
    LRESULT OnSetItemHeight(int height);
    LRESULT OnItemFromPoint(POINT client);
    LRESULT OnAutoScroll(int direction);
    LRESULT OnSize();

    // Keyboard and mouse (listbox_input.cpp) ---------------------------------
    LRESULT OnKeyDown(UINT key);
    LRESULT OnChar(UINT character);
    LRESULT OnButtonDown(POINT client, WPARAM keys);
    LRESULT OnButtonDoubleClick(POINT client, WPARAM keys);
    LRESULT OnMouseMove(POINT client);
    LRESULT OnButtonUp();
    LRESULT OnCancelMode();
    LRESULT OnCaptureChanged();

    // Painting (listbox_paint.cpp) -------------------------------------------
    LRESULT OnPaint();

    // Window state (listbox_window.cpp) --------------------------------------
    LRESULT OnSetFont(HFONT font, BOOL redraw);
    LRESULT OnGetFont() const;
    LRESULT OnSetRedraw(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnable(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDlgCode() const { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

    // Shared by the handlers ----------------------------------------------------
    DWORD Style() const;
    Mode SelectionMode() const;
    bool IsOwnerDrawn() const;
    static bool IsOwnerDrawn(DWORD style);

    // The row height, asking the owner (owner-drawn) or the font the first
    // time it is needed.
    int ItemHeight();

    // Invalidation honours WM_SETREDRAW: nothing is invalidated while it is off.
    void InvalidateRows(int first, int last);  // last -1: to the bottom of the client area.
    void InvalidateAll();

    // Runs a change of the selection or caret and shows what it changed on
    // the visible rows; answers whether the selection or caret moved.
    template <class Change>
    bool ChangeSelection(Change change) {
        const SelectionSnapshot before = TakeSelectionSnapshot();
        change();
        return ShowSelectionChanges(before);
    }
    void Notify(WORD code);

private:
    struct SelectionSnapshot {
        int top = 0;
        int caret = -1;
        int anchor = -1;
        int focusRow = -1;
        unsigned version = 0;
        std::vector<bool> selected;  // Rows top.. that touch the client area.
    };
    // A row as it was drawn, copied: the row itself may go meanwhile.
    struct DrawnRow {
        std::string text;
        DWORD_PTR data = 0;
        bool selected = false;
        bool Shows(const Row& row) const { return text == row.text && data == row.data && selected == row.selected; }
    };
    // What the rows looked like when drawing was turned off.
    struct RedrawSnapshot {
        int top = 0;
        int height = 0;
        RECT client;  // A bar shown or hidden meanwhile changes its width.
        int focusRow = -1;
        std::vector<std::optional<DrawnRow>> rows;
    };
    // The mouse's selection tracking: from a press on a row to the release.
    enum class Tracking { None, Selecting };
    struct MouseTrack {
        Tracking state = Tracking::None;
        bool control = false;  // Ctrl was held at the press: a drag moves the caret only.
    };

    LRESULT InsertRow(int index, LPARAM item);
    void AfterRowsChanged(int firstChanged, DWORD style);
    bool IsBelowClientArea(int row, DWORD style) const;
    SelectionSnapshot TakeSelectionSnapshot();
    bool ShowSelectionChanges(const SelectionSnapshot& before);
    RedrawSnapshot TakeRedrawSnapshot();
    void ShowRedrawChanges(const RedrawSnapshot& before);
    int MeasureItemHeight();
    int RowAt(int y);
    void KeepIntegralHeight();
    bool AskOwnerAboutKey(UINT key, bool shift, bool control);
    int KeyTarget(UINT key);
    void NavigateTo(int row, bool shift, bool control);
    void PressSpace(bool shift, bool control);
    void SelectByMouse(int row, WPARAM keys);
    int TrackedRow(POINT client);
    void DragTo(int row);
    void EndTracking();

    // Drawing (listbox_paint.cpp).
    void ShowRow(int row, DrawAction action);
    void DrawRow(HDC dc, int row, DrawAction action);
    void DrawOwnerRow(HDC dc, int row, DrawAction action, const RECT& rect);
    void DrawPlainRow(HDC dc, int row, const RECT& rect);
    void DrawEmptyFocus(HDC dc);
    void PaintRows(HDC dc, const RECT& area);
    UINT RowState(int row) const;
    bool CanDraw() const;

    // The rows as the shared scrolling sees them.
    int RowCount() const override { return m_rows.Count(); }
    int RowHeight() override { return ItemHeight(); }
    bool Redraws() const override { return m_redraw; }
    bool KeepsDisabledBar(DWORD style) const override { return (style & LBS_DISABLENOSCROLL) != 0; }

    HWND m_hwnd;
    Rows m_rows;
    Selection m_selection;
    std::optional<int> m_itemHeight;
    bool m_heightFixed = false;  // Set by LB_SETITEMHEIGHT or the owner; the font no longer decides.
    HFONT m_font;
    bool m_redraw = true;
    std::optional<RedrawSnapshot> m_redrawSnapshot;
    bool m_focused = false;
    bool m_resizing = false;  // KeepIntegralHeight's own SetWindowPos is under way.
    MouseTrack m_track;
    RowScroll m_scroll;
    std::optional<DWORD> m_lastAutoScroll;
    ListBoxAccessible m_accessible{m_hwnd};
};

}  // namespace controls::listbox
