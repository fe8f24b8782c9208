// The horizontal scrolling of a window whose content may be wider than its
// client area (the tree view's deep or long names): the first content
// column shown, the scroll bar (WS_HSCROLL, hidden while everything fits)
// and the scroll codes.
#pragma once

#include "platform/user/user.h"

namespace controls {

class ColumnScroll {
public:
    explicit ColumnScroll(HWND hwnd) : m_hwnd(hwnd) {}
    ColumnScroll(const ColumnScroll&) = delete;
    ColumnScroll& operator=(const ColumnScroll&) = delete;

    // The content's x shown at the client area's left edge.
    int Left() const { return m_left; }
    // The content is `width` pixels wide now: the left column kept within
    // it and the bar synced. True when the left column moved.
    bool SetContentWidth(int width, bool redraw);
    // Scrolls as little as brings content columns [left, right) into view,
    // their left end first when they are wider than the client area. True
    // when it moved.
    bool EnsureVisible(int left, int right, bool redraw);
    LRESULT OnHScroll(WORD code, bool redraw);

private:
    static constexpr int kLine = 8;  // Pixels of one arrow's step.

    int ClientWidth() const;
    bool SetLeft(int left, bool redraw);
    void SyncBar(bool redraw);

    HWND m_hwnd;
    int m_left = 0;
    int m_width = 0;
};

}  // namespace controls
