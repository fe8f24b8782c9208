// Showing and hiding an in-place control over a row.
#include "inplace/in_place_window.h"

namespace inplace {

bool IsShown(const CWnd& control) { return (control.GetStyle() & WS_VISIBLE) != 0; }

bool ShowAt(CWnd& control, const CRect& rc) {
    if (IsShown(control) || rc.IsRectEmpty()) return false;
    ::SetWindowPos(control.GetSafeHwnd(), HWND_TOP, rc.left, rc.top, rc.Width(), rc.Height(),
                   SWP_SHOWWINDOW | SWP_NOREDRAW);
    return true;
}

void Hide(CWnd& control, HWND hwndNotify) {
    if (!IsShown(control)) return;
    // Hidden first, so the focus change below finds the control invisible
    // and sends no kill-focus report.
    ::SetWindowPos(control.GetSafeHwnd(), HWND(), 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOREDRAW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    ::SetFocus(hwndNotify);
}

POINT CurrentMessagePoint() {
    const MSG* current = CWnd::GetCurrentMessage();
    return current ? current->pt : POINT{};
}

}  // namespace inplace
