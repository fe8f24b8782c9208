// Counts the list's paints and the rows its owner is asked to draw, by a
// link on each window's procedure chain for as long as the counter lives.
#pragma once

#include "platform/user/user.h"

namespace bench {

struct PaintCount {
    int paints = 0;     // WM_PAINT reaching the list.
    int rowsDrawn = 0;  // WM_DRAWITEM reaching its owner.
};

class PaintCounter {
public:
    PaintCounter(HWND list, HWND owner);
    ~PaintCounter();
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    PaintCount Count() const { return m_count; }

private:
    static LRESULT CountPaint(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR refData);
    static LRESULT CountDrawItem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR refData);

    HWND m_list;
    HWND m_owner;
    PaintCount m_count;
};

}  // namespace bench
