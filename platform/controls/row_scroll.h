// The vertical scrolling of a window that shows rows of one height from a top
// row, shared by the list box and the tree view. The window keeps its rows and
// says how many there are and how tall; this keeps the top row, moves the
// pixels when it changes, and keeps the scroll bar, the scroll codes and the
// wheel in step with it.
#pragma once

#include "platform/user/user.h"

namespace controls {

// What the scrolled window tells about its rows.
class ScrolledRows {
public:
    virtual int RowCount() const = 0;
    // Measured the first time it is needed; asked only when there are rows.
    virtual int RowHeight() = 0;
    // False while WM_SETREDRAW has drawing off: nothing is invalidated then.
    virtual bool Redraws() const = 0;
    // The bar stays shown, disabled, when every row fits; `style` is the
    // window's style as it is now.
    virtual bool KeepsDisabledBar(DWORD /*style*/) const { return false; }

protected:
    ~ScrolledRows() = default;
};

class RowScroll {
    static constexpr int kUnknownHeight = -1;

public:
    RowScroll(HWND hwnd, ScrolledRows& rows) : m_hwnd(hwnd), m_rows(rows) {}
    RowScroll(const RowScroll&) = delete;
    RowScroll& operator=(const RowScroll&) = delete;

    int Top() const { return m_top; }
    // The client height, kept until the client area changes: the window calls
    // ClientChanged for each message that follows a new client area.
    int ClientHeight() const { return m_clientHeight != kUnknownHeight ? m_clientHeight : ReadClientHeight(); }
    // WM_NCCALCSIZE, WM_WINDOWPOSCHANGED and WM_SIZE, the messages of every
    // new client area (creation, sizing, a frame or scroll bar shown or
    // hidden), make the next ClientHeight read it again.
    void ClientChanged() { m_clientHeight = kUnknownHeight; }
    // Rows wholly inside the client area (at least 1), and those touching it.
    int PageRows();
    int VisibleRows();
    // The row drawn at a client y, counted from the top row; it may lie
    // outside the rows.
    int RowAtY(int y);
    RECT RowRect(int row);

    // Sets the top row (clamped) and moves the pixels; false when it stayed.
    bool SetTop(int top);
    // The top row back at the first row, for a window emptied of its rows.
    void ResetTop();
    // The top row kept within what the rows allow now, and the bar synced
    // whether or not the top moved. A caller that has just read the window's
    // style passes it, so that it is not read again.
    void KeepTopInRange();
    void KeepTopInRange(DWORD style);
    void EnsureVisible(int row);
    // The bar's range is the rows and its page the rows that fit; no rows
    // propose a page of one, so that they need no row height.
    void SyncScrollBar();
    void SyncScrollBar(DWORD style, int count);  // For a caller that has the row count at hand.

    LRESULT OnVScroll(WORD code);
    LRESULT OnMouseWheel(int delta);

private:
    int ReadClientHeight() const;
    bool SetTop(int top, int count);
    void InvalidateAll();

    HWND m_hwnd;
    ScrolledRows& m_rows;
    mutable int m_clientHeight = kUnknownHeight;
    int m_top = 0;
    bool m_barHiddenByRows = false;  // The scroll information hid the bar: it is still the window's own.
    int m_wheelRemainder = 0;
};

}  // namespace controls
