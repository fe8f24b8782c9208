// The edit's window life, text and selection messages, focus, font and paint.
#include "platform/controls/edit_control.h"

#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/controls/api/edit.h"
#include "platform/controls/paint_scopes.h"

namespace controls {

// Applies messages to the text model and the view, then brings the screen, the caret and the
// parent up to date. Operations on the text or selection mostly return a Change that goes to
// Show(), which does nothing for Change::None and otherwise scrolls, repaints, places the caret
// and notifies, in that order. Style bits are read from the window at each use, so no copy can go
// stale. The system caret exists only between gaining and losing the focus, and m_ownsCaret
// records whether this edit holds it.
DWORD EditControl::Style() const { return static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE)); }
// Restrains the user's own edits and undo; OnSetText() and OnReplaceSel() change the text of a
// read-only edit all the same.
bool EditControl::IsReadOnly() const { return Style() & ES_READONLY; }
bool EditControl::IsMultiLine() const { return Style() & ES_MULTILINE; }

LRESULT EditControl::OnCreate(const CREATESTRUCTA* create) {
    // Goes straight to the model and not through Show(), so the initial text sends no EN_CHANGE to
    // the parent.
    if (create && create->lpszName) m_model.SetText(create->lpszName);
    return 0;
}

// The model is the edit's only store of text: the window manager's own title
// field is never set, and reading the window's text asks the edit.
LRESULT EditControl::OnSetText(LPCSTR text) {
    m_model.SetText(text ? text : "");
    // The old scroll position belonged to the old text, and it has to be reset before Show()
    // places the caret.
    m_view.ResetScroll();
    // A single-line edit reports text set from outside as a change; a
    // multi-line edit does not.
    Show(Change::Text, Scroll::No, IsMultiLine() ? Notify::No : Notify::Yes);
    return TRUE;
}

LRESULT EditControl::OnGetText(std::size_t capacity, LPSTR buffer) const {
    return static_cast<LRESULT>(utf8::CopyTruncated(m_model.Text(), buffer, capacity));
}

// Counts bytes, the same unit OnSetSel() takes, without a terminating null.
LRESULT EditControl::OnGetTextLength() const { return static_cast<LRESULT>(m_model.Text().size()); }

// Offsets are bytes, snapped back to a character's start. A start of -1
// removes the selection and leaves the caret; a negative end is the end.
LRESULT EditControl::OnSetSel(INT_PTR start, INT_PTR end) {
    const std::size_t size = m_model.Text().size();
    if (start == -1) {
        Show(m_model.SetSelection(m_model.Caret(), m_model.Caret()), Scroll::No, Notify::No);
        return 0;
    }
    // With 5 bytes of text, (0, -1) becomes (0, 5) and selects everything. A start below -1 also
    // maps to the end; only exactly -1 means "remove the selection".
    const auto offset = [size](INT_PTR value) { return value < 0 ? size : static_cast<std::size_t>(value); };
    Show(m_model.SetSelection(offset(start), offset(end)), Scroll::No, Notify::No);
    return 0;
}

LRESULT EditControl::OnGetSel(DWORD* start, DWORD* end) const {
    const auto first = static_cast<DWORD>(m_model.SelectionStart());
    const auto last = static_cast<DWORD>(m_model.SelectionEnd());
    if (start) *start = first;
    if (end) *end = last;
    // Each half of the result has 16 bits, so larger offsets are capped: 70000 reads as 65535
    // instead of wrapping to 4464. The two pointers receive the full values.
    return MAKELRESULT(static_cast<WORD>(std::min<DWORD>(first, 0xFFFF)),
                       static_cast<WORD>(std::min<DWORD>(last, 0xFFFF)));
}

LRESULT EditControl::OnReplaceSel(BOOL canUndo, LPCSTR text) {
    // A null text deletes the selection. Admissible() is not applied here, so a program's text is
    // not cut to its first line or to the width as typed text is.
    const Change change = m_model.ReplaceSelection(text ? text : "", canUndo ? UndoMode::Separate : UndoMode::Forget);
    Show(change, Scroll::ToCaret, Notify::Yes);
    return 0;
}

LRESULT EditControl::OnScrollCaret() {
    if (m_view.ScrollToCaret()) InvalidateRect(m_hwnd, nullptr, FALSE);
    PlaceCaret();
    return TRUE;
}

LRESULT EditControl::OnSetMargins(WPARAM which, WORD left, WORD right) {
    if (which & EC_LEFTMARGIN) m_view.SetLeftMargin(left);
    if (which & EC_RIGHTMARGIN) m_view.SetRightMargin(right);
    // Different margins can push the caret out of view, so the view scrolls first and PlaceCaret()
    // then uses the final position.
    m_view.ScrollToCaret();
    InvalidateRect(m_hwnd, nullptr, FALSE);
    PlaceCaret();
    return 0;
}

LRESULT EditControl::OnGetMargins() const {
    return MAKELRESULT(static_cast<WORD>(m_view.LeftMargin()), static_cast<WORD>(m_view.RightMargin()));
}

LRESULT EditControl::OnLimitText(std::size_t bytes) {
    m_model.SetLimit(bytes);
    return 0;
}

LRESULT EditControl::OnGetModify() const { return m_model.Modified() ? TRUE : FALSE; }

LRESULT EditControl::OnSetModify(BOOL modified) {
    m_model.SetModified(modified != FALSE);
    return 0;
}

LRESULT EditControl::OnCanUndo() const { return m_model.CanUndo() ? TRUE : FALSE; }

LRESULT EditControl::OnUndo() {
    // Refused silently, without the beep that typing into a read-only edit gives.
    if (IsReadOnly()) return FALSE;
    const Change change = m_model.Undo();
    Show(change, Scroll::ToCaret, Notify::Yes);
    return change == Change::None ? FALSE : TRUE;
}

LRESULT EditControl::OnSetReadOnly(BOOL readOnly) {
    const DWORD style = Style();
    // The style bit is the only record of the read-only state; IsReadOnly() reads it back at the
    // next use.
    SetWindowLongA(m_hwnd, GWL_STYLE, static_cast<LONG>(readOnly ? style | ES_READONLY : style & ~ES_READONLY));
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return TRUE;
}

LRESULT EditControl::OnGetLineCount() const { return static_cast<LRESULT>(m_view.LineCount()); }

// A multi-line edit with ES_WANTRETURN takes Enter whole from the dialog
// manager; asked about another key (Tab, Escape) it leaves that key to the
// dialog, so Tab still moves the focus on.
LRESULT EditControl::OnGetDlgCode(const MSG* message) const {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const DWORD style = Style();
    const bool wantsReturn = (style & ES_MULTILINE) && (style & ES_WANTRETURN);
    // A query without a message is answered as if it were about Enter.
    const bool aboutReturn = !message || (message->message == WM_KEYDOWN && message->wParam == VK_RETURN);
    if (wantsReturn && aboutReturn) code |= DLGC_WANTALLKEYS;
    return code;
}

LRESULT EditControl::OnSetFont(HFONT font, BOOL redraw) {
    m_view.SetFont(font);
    m_view.ScrollToCaret();
    // A caret's size is fixed when it is created, so a new line height needs a new caret. Without
    // the focus there is none to replace, and OnSetFocus() will create one of the right height.
    if (m_ownsCaret) {
        DestroyCaret();
        m_ownsCaret = false;
        CreateOwnCaret();  // As tall as the new font's lines.
    }
    if (redraw) InvalidateRect(m_hwnd, nullptr, FALSE);
    return 0;
}

LRESULT EditControl::OnGetFont() const { return static_cast<LRESULT>(HandleToDword(m_view.Font())); }

LRESULT EditControl::OnSetFocus() {
    // The focus may have moved on by the time this runs, hence the second test; the first keeps a
    // repeated message from creating the caret twice.
    if (!m_ownsCaret && HasFocus()) CreateOwnCaret();
    InvalidateRect(m_hwnd, nullptr, FALSE);  // The selection shows while focused.
    NotifyParent(EN_SETFOCUS);
    return 0;
}

LRESULT EditControl::OnKillFocus() {
    if (m_ownsCaret) {
        HideCaret(m_hwnd);
        DestroyCaret();
        m_ownsCaret = false;
    }
    InvalidateRect(m_hwnd, nullptr, FALSE);
    // Sent last, with the caret already given up, because the parent's handler runs inside this
    // call and may move the focus or close the edit.
    NotifyParent(EN_KILLFOCUS);
    return 0;
}

LRESULT EditControl::OnEnable() {
    InvalidateRect(m_hwnd, nullptr, FALSE);
    return 0;
}

LRESULT EditControl::OnSize() {
    m_view.ScrollToCaret();
    InvalidateRect(m_hwnd, nullptr, FALSE);
    PlaceCaret();
    return 0;
}

LRESULT EditControl::OnPaint() {
    const PaintScope paint(m_hwnd);
    const bool showSelection = HasFocus() || (Style() & ES_NOHIDESEL);
    m_view.Paint(paint.Dc(), showSelection);
    return 0;
}

void EditControl::Show(Change change, Scroll scroll, Notify notify) {
    // Change::None ends here, so an operation without effect neither repaints nor notifies.
    if (change == Change::None) return;
    if (scroll == Scroll::ToCaret) m_view.ScrollToCaret();
    InvalidateRect(m_hwnd, nullptr, FALSE);
    PlaceCaret();
    m_accessible.AnnounceChanges();
    if (change == Change::Text && notify == Notify::Yes) NotifyParent(EN_CHANGE);
}

void EditControl::CreateOwnCaret() {
    // If creation fails the flag stays false and PlaceCaret() does nothing. A new caret starts
    // hidden, so it is placed before it is shown.
    m_ownsCaret = CreateCaret(m_hwnd, HBITMAP(), EditView::kCaretWidth, m_view.LineHeight());
    PlaceCaret();
    ShowCaret(m_hwnd);
}

void EditControl::PlaceCaret() const {
    // The caret is shared by the windows of a thread: without this test, a text change in an
    // unfocused edit could move another control's caret.
    if (!m_ownsCaret) return;
    const POINT point = m_view.CaretPoint();
    SetCaretPos(point.x, point.y);
}

void EditControl::NotifyParent(WORD code) const {
    const HWND parent = GetParent(m_hwnd);
    if (!parent) return;
    const WORD id = static_cast<WORD>(GetDlgCtrlID(m_hwnd));
    // The id fills the low word and the code the high one: id 5 with EN_CHANGE (0x0300) gives
    // 0x03000005.
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, code), static_cast<LPARAM>(HandleToDword(m_hwnd)));
}

}  // namespace controls
