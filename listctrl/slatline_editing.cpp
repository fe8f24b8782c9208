// CSlatline's in-place edit cycle: where the edit and the browse button go,
// how the in-place controls' notifications end an edit, and how an edit stays
// on its own row while others change the rows under it.
#include "listctrl/slatline.h"

#include "inplace/in_place_button.h"
#include "inplace/in_place_edit.h"
#include "platform/base/scoped_flag.h"

using State = EditSession::State;

namespace {

// At scale 1; on a scaled desktop they grow with the text, by its pixels per
// inch over 96.
constexpr int kEditInset = 5;
constexpr int kBrowseButtonWidth = 25;
constexpr int kOverhang = 2;

int AtScale(HWND hwnd, int pixels) {
    const HDC dc = ::GetDC(hwnd);
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(hwnd, dc);
    return ::MulDiv(pixels, dpi, 96);
}

}  // namespace

BOOL CSlatline::OnBeginEditing(int) { return TRUE; }
BOOL CSlatline::OnEndEditing(int, BOOL) { return TRUE; }
void CSlatline::OnBrowseButton(int) {}

void CSlatline::BeginEditing(int nItem) {
    if (!m_bAllowEditing || m_session.IsOpen() || !m_pEdit || nItem < -1) return;
    if (nItem == -1) nItem = m_nCurrent;
    if (nItem == -1) return;  // No current row: nothing to edit.
    // An edit that cannot be shown would leave a row edited with nothing on
    // the screen, and every later edit and drag refused.
    if (!EditFitsTheList()) return;
    CancelRunningDrag();
    const int count = static_cast<int>(SendMessage(LB_GETCOUNT, 0, 0));
    if (nItem > count - 1) {
        nItem = count;
        SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
    }
    SendMessage(LB_SETCURSEL, nItem, 0);
    m_nCurrent = nItem;
    m_session.Open(nItem);

    CString text;
    GetText(nItem, text);
    PlaceInPlaceRects(nItem);
    m_pEdit->SetWindowText(text);
    m_pEdit->ShowInPlace(m_rcEdit);
    if (m_dwEditStyle & SLS_BROWSEBUTTON) {
        m_pBrowseButton->ShowInPlace(m_rcButton);
        // Shown last, the button is on top; behind the edit it comes after
        // it in the Tab order, which follows the windows' order.
        m_pBrowseButton->SetWindowPos(m_pEdit, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
}

// The edit covers the row 5 pixels in from each side (30 on the right when
// the browse button stands there, 25 pixels wide); both overhang the row by
// 2 pixels above and below.
void CSlatline::InPlaceRectsFor(const RECT& row, RECT& edit, RECT& button) const {
    const int inset = AtScale(m_hWnd, kEditInset);
    const int buttonWidth = AtScale(m_hWnd, kBrowseButtonWidth);
    const int overhang = AtScale(m_hWnd, kOverhang);
    edit = button = row;
    const bool browse = (m_dwEditStyle & SLS_BROWSEBUTTON) != 0;
    edit.left += inset;
    edit.right -= browse ? inset + buttonWidth : inset;
    InflateRect(&edit, 0, overhang);
    if (browse) {
        button.left = edit.right;
        button.right -= inset;
        InflateRect(&button, 0, overhang);
    }
}

bool CSlatline::PlaceInPlaceRects(int nItem) {
    RECT row{};
    if (SendMessage(LB_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(&row)) == LB_ERR) return false;
    InPlaceRectsFor(row, m_rcEdit, m_rcButton);
    return true;
}

// Rows are as wide as the client area, so the client area tells whether any
// row leaves the edit a width.
bool CSlatline::EditFitsTheList() {
    CRect client;
    GetClientRect(&client);
    RECT edit, button;
    InPlaceRectsFor(client, edit, button);
    return !IsRectEmpty(&edit);
}

void CSlatline::AddNewItem() { BeginEditing(static_cast<int>(SendMessage(LB_GETCOUNT, 0, 0))); }

LRESULT CSlatline::OnCtrlMsg(WPARAM, LPARAM lParam) {
    if (!lParam) return 0;  // No record: nothing to act on, and the sender stays shown.
    // An edit that is ending ends once: reports from its own taking down (the
    // focus it hands back leaving the pair) or from the end hook end nothing.
    if (m_session.Now() == State::Ending) return 0;
    return AnswerCtrlMsg(*reinterpret_cast<const IPC_NOTIFY*>(lParam));
}

LRESULT CSlatline::AnswerCtrlMsg(const IPC_NOTIFY& notify) {
    switch (notify.nCode) {
        case IPCN_KEYDOWN:
            if (notify.dwData == VK_ESCAPE) {
                EndEditingByEscape();
            } else {
                EndEditingByHook();
            }
            return 1;
        case IPCN_CLICKED: {
            const EditSession::Step browsing(m_session, State::Browsing);
            OnBrowseButton(m_session.Row());
            // However the hook's dialog ended, typing goes on in the edit.
            GiveEditTheKeyboard();
            return 0;
        }
        case IPCN_KILLFOCUS: {
            const HWND next = HandleFromDword<HWND>(notify.dwData);
            const bool staysInPlace = next && ((m_pEdit && next == m_pEdit->GetSafeHwnd()) ||
                                               (m_pBrowseButton && next == m_pBrowseButton->GetSafeHwnd()));
            if (staysInPlace) return 0;
            EndEditingByHook();
            return 1;
        }
        default:
            return 1;
    }
}

void CSlatline::EndEditingByHook() {
    const EditSession::Step ending(m_session, State::Ending);
    EndEditing(OnEndEditing(m_session.Row(), FALSE) ? FALSE : TRUE);
}

void CSlatline::EndEditingByEscape() {
    const EditSession::Step ending(m_session, State::Ending);
    OnEndEditing(m_session.Row(), TRUE);
    EndEditing(TRUE);
}

void CSlatline::EndEditing(BOOL bCancel) {
    if (!m_session.IsOpen()) return;  // Already ended (the rows changed under the edit).
    {
        const EditSession::Step ending(m_session, State::Ending);
        m_pEdit->HideInPlace();
        m_pBrowseButton->HideInPlace();
        CString text;
        m_pEdit->GetWindowText(text);
        const ScopedFlag rewriting(m_session.rewritingRows);
        const int row = m_session.Row();
        if (text.IsEmpty()) {
            SendMessage(LB_DELETESTRING, row, 0);
        } else if (!bCancel) {
            SetItemText(row, text);
            SendMessage(LB_SETCURSEL, row, 0);
        }
        m_session.Close();
    }
    Invalidate(TRUE);
}

void CSlatline::SetEditText(const CString& strText) {
    if (!m_pEdit || !m_pEdit->IsWindowVisible()) return;
    m_pEdit->SetWindowText(strText);
    GiveEditTheKeyboard();
}

// The caret goes to the end, so that what the user types next follows the text.
void CSlatline::GiveEditTheKeyboard() {
    if (!m_session.IsOpen() || !m_pEdit || !m_pEdit->IsWindowVisible()) return;
    m_pEdit->SetFocus();
    const int length = m_pEdit->GetWindowTextLength();
    m_pEdit->SendMessage(EM_SETSEL, length, length);
}

// Rows changed by anyone else while an edit is open ------------------------------
//
// The edit belongs to a row, not to an index: a row inserted or deleted above
// it moves the edit's index along, and when the edited row itself goes away
// the edit is abandoned without writing its text anywhere.

void CSlatline::FollowEditedRow(int nNewIndex) {
    m_session.Follow(nNewIndex);
    KeepInPlaceOverEditedRow();
}

// Whatever moved the edited row (a scroll, a resize, a rewrite that pulled
// the top row back, the row's own move), the in-place controls go with it.
void CSlatline::KeepInPlaceOverEditedRow() {
    const ScopedFlag placing(m_session.placingInPlace);
    const CRect edit(m_rcEdit), button(m_rcButton);
    if (!PlaceInPlaceRects(m_session.Row())) return;
    if (edit == CRect(m_rcEdit) && button == CRect(m_rcButton)) return;
    const auto moveShown = [](CWnd& control, const RECT& rect) {
        if (!(control.GetStyle() & WS_VISIBLE)) return;
        ::SetWindowPos(control.GetSafeHwnd(), HWND(), rect.left, rect.top, rect.right - rect.left,
                       rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    moveShown(*m_pEdit, m_rcEdit);
    moveShown(*m_pBrowseButton, m_rcButton);
    Invalidate(TRUE);
}

LRESULT CSlatline::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CDragListBox::WindowProc(message, wParam, lParam);
    if (m_session.IsOpen() && m_pEdit && !m_session.placingInPlace && message != WM_NCDESTROY && GetSafeHwnd()) {
        KeepInPlaceOverEditedRow();
    }
    return result;
}

void CSlatline::AbandonEditing() {
    m_session.Close();
    const EditSession::Step ending(m_session, State::Ending);
    // The focus comes back to the list only from the in-place controls; a
    // browse dialog open meanwhile keeps it.
    const HWND focus = ::GetFocus();
    const bool focusInPlace = focus && (focus == m_pEdit->GetSafeHwnd() || focus == m_pBrowseButton->GetSafeHwnd());
    if (focusInPlace) {
        m_pEdit->HideInPlace();
        m_pBrowseButton->HideInPlace();
    } else {
        m_pEdit->ShowWindow(SW_HIDE);
        m_pBrowseButton->ShowWindow(SW_HIDE);
    }
    Invalidate(TRUE);
}

LRESULT CSlatline::OnDeleteString(WPARAM wParam, LPARAM) {
    const LRESULT result = Default();
    const int row = static_cast<int>(wParam);
    if (m_session.rewritingRows || !m_session.IsOpen() || result == LB_ERR) return result;
    if (row == m_session.Row()) {
        AbandonEditing();
    } else if (row < m_session.Row()) {
        FollowEditedRow(m_session.Row() - 1);
    }
    return result;
}

LRESULT CSlatline::OnInsertString(WPARAM, LPARAM) {
    const LRESULT result = Default();
    if (m_session.rewritingRows || !m_session.IsOpen() || result < 0) return result;
    if (static_cast<int>(result) <= m_session.Row()) FollowEditedRow(m_session.Row() + 1);
    return result;
}

LRESULT CSlatline::OnResetContent(WPARAM, LPARAM) {
    const LRESULT result = Default();
    if (!m_session.rewritingRows && m_session.IsOpen()) AbandonEditing();
    return result;
}
