// CWnd: the wrappers of the window calls, dialog data exchange and the
// default handlers that pass their message on.
#include "platform/base/scoped_flag.h"
#include "platform/framework/data_exchange.h"
#include "platform/framework/dc.h"
#include "platform/framework/font.h"
#include "platform/framework/message_crackers.h"
#include "platform/framework/state.h"
#include "platform/framework/wnd.h"

// Geometry and visibility -----------------------------------------------------------

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
// The result is in screen coordinates, unlike GetClientRect, whose rectangle starts at 0, 0.
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

// A RECT is laid out as two POINTs, so a count of 2 maps both corners in one call. With the client
// origin at screen 100, 50, the rectangle 0, 0, 20, 10 becomes 100, 50, 120, 60.
void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, HWND(), reinterpret_cast<POINT*>(lpRect), 2);
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::MapWindowPoints(HWND(), m_hWnd, reinterpret_cast<POINT*>(lpRect), 2);
}

// A null pwndTo stands for the screen, so the points come out in screen coordinates.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    ::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : HWND(), lpPoint, nCount);
}

// A null pWndInsertAfter becomes the null handle, which is HWND_TOP: without SWP_NOZORDER the
// window goes to the top. Special values such as HWND_TOPMOST need the HWND overload.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND(), x, y, cx, cy, nFlags);
}

BOOL CWnd::SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, hWndInsertAfter, x, y, cx, cy, nFlags);
}

// Answers whether the window was visible before the call, not whether the call succeeded.
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

// The right and bottom edges are exclusive: 5, 5, 25, 15 gives a window 20 wide and 10 high.
// lpRect is read directly, so it must not be null.
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                 bRepaint);
}

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
// Answers the earlier state: nonzero when the window was disabled before the call.
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

// Focus and capture -------------------------------------------------------------------

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
// FromHandle may answer a temporary wrapper here, so use the pointer at once and do not store it.
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
// Answers the window that held the capture before, or null when there was none.
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

// Painting ------------------------------------------------------------------------------

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
// Each DC obtained here or from GetWindowDC must go back through ReleaseDC on this same object,
// which supplies the window handle for the release.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }

int CWnd::ReleaseDC(CDC* pDC) {
    if (!pDC) return 0;
    // The handle is copied out first because both the release and the lookup of the wrapper need
    // it. The caller must not touch pDC after this method returns.
    HDC dc = pDC->m_hDC;
    const int released = ::ReleaseDC(m_hWnd, dc);
    framework::State::Current().DropTemporary(framework::TempKind::DC, dc.Value());  // Frees pDC.
    return released;
}

// Turning redraw back on does not repaint what changed meanwhile; the caller invalidates the
// window for that.
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageA(m_hWnd, WM_SETREDRAW, static_cast<WPARAM>(bRedraw), 0); }

// Text ------------------------------------------------------------------------------------

void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }

void CWnd::GetWindowText(CString& rString) const {
    // This length leaves out the terminator, while the count passed to GetWindowTextA includes it:
    // for "abc" the length is 3 and the count 4.
    const int length = ::GetWindowTextLengthA(m_hWnd);
    LPTSTR buffer = rString.GetBuffer(length);
    ::GetWindowTextA(m_hWnd, buffer, length + 1);
    // Called without a length, it measures up to the terminator, so the string is right even if
    // the text copied is shorter than the length asked for.
    rString.ReleaseBuffer();
}

// nMaxCount includes the terminator: a buffer of 10 holds up to 9 characters, and longer text is
// cut.
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }

// Relations and styles ----------------------------------------------------------------------

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// For an owned popup this is the owner; GetTopLevelParent follows parents only and does not cross
// to an owner.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
// True for descendants at any depth, but not for the window itself.
BOOL CWnd::IsChild(const CWnd* pWnd) const { return pWnd ? ::IsChild(m_hWnd, pWnd->m_hWnd) : FALSE; }

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }

namespace {

BOOL ModifyWindowLong(HWND hWnd, int index, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    const auto style = static_cast<DWORD>(::GetWindowLongA(hWnd, index));
    // Removal comes first, so a bit named in both masks ends up set. Style 6 with 2 removed and 1
    // added becomes 5.
    const DWORD changed = (style & ~dwRemove) | dwAdd;
    // FALSE here means there was nothing to change, so callers should not treat it as an error.
    if (changed == style) return FALSE;
    ::SetWindowLongA(hWnd, index, static_cast<LONG>(changed));
    // A nonzero nFlags, such as SWP_FRAMECHANGED, makes the window take up the new style now. The
    // fixed flags make the zero position, size and order arguments ignored.
    if (nFlags != 0) {
        ::SetWindowPos(hWnd, HWND(), 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    }
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyWindowLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyWindowLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

// Font, icons, timers -----------------------------------------------------------------------

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    // A null pFont sends a null handle, which puts the control back on the system font. The
    // control does not take ownership, so the font must outlive its use there.
    const HFONT font = pFont ? HFONT(*pFont) : HFONT();
    ::SendMessageA(m_hWnd, WM_SETFONT, HandleToDword(font), bRedraw);
}

CFont* CWnd::GetFont() const {
    // Handles cross the message as DWORD values, packed in SetFont and unpacked here. A control
    // using the system font answers zero.
    const LRESULT font = ::SendMessageA(m_hWnd, WM_GETFONT, 0, 0);
    return CFont::FromHandle(HandleFromDword<HFONT>(static_cast<DWORD>(font)));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    // The icon replaced is handed back to the caller and is not destroyed here.
    const LRESULT previous =
        ::SendMessageA(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, static_cast<LPARAM>(HandleToDword(hIcon)));
    return HandleFromDword<HICON>(static_cast<DWORD>(previous));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const {
    const LRESULT icon = ::SendMessageA(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0);
    return HandleFromDword<HICON>(static_cast<DWORD>(icon));
}

// With a null lpfnTimer the ticks arrive as WM_TIMER messages; otherwise the callback is called
// instead. Reusing an id that is already running on this window replaces that timer.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

// Dialog data exchange ------------------------------------------------------------------------

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    {
        // Filling a control can make it send change notifications, which must not run handlers
        // while the data is half transferred. The inner scope limits the flag to the exchange
        // itself.
        const ScopedFlag exchanging(m_bInDataExchange);
        DoDataExchange(&exchange);
    }
    // DoDataExchange returns nothing, so a failed validation is known only through this flag of
    // the exchange object.
    return exchange.m_bFailed ? FALSE : TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// Default handlers ------------------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// The parameters go unused in these handlers because Default resends the message being handled
// with its original arguments. A derived handler that passes changed values to the base therefore
// does not change what the next procedure receives.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
// The answer matters here: nonzero tells the window manager that the background has been erased.
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
