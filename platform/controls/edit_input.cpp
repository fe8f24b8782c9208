// The edit's keyboard, mouse and clipboard handling: it decodes what the user
// does into operations of the text model, then shows the result.
#include <optional>
#include <string>

#include "platform/base/utf8.h"
#include "platform/controls/api/edit.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/edit_text.h"

namespace controls {
namespace {

bool KeyHeld(UINT key) { return (GetKeyState(static_cast<int>(key)) & 0x8000) != 0; }

// WM_CHAR carries the code point of one character; a value that is none
// (a surrogate, past U+10FFFF) types nothing.
std::optional<std::string> CharacterOf(WPARAM codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return std::nullopt;
    std::string character;
    utf8::Append(character, static_cast<char32_t>(codePoint));
    return character;
}

}  // namespace

// Keyboard --------------------------------------------------------------------

LRESULT EditControl::OnKeyDown(UINT key) {
    const Modifiers held{KeyHeld(VK_SHIFT), KeyHeld(VK_CONTROL)};
    if (!HandleMovementKey(key, held)) HandleCommandKey(key, held);
    return 0;
}

// Arrows, Home and End; Shift extends the selection, Ctrl moves by words
// (Left, Right) or to the ends of the text (Home, End). A single-line edit
// takes Up and Down for Left and Right.
bool EditControl::HandleMovementKey(UINT key, Modifiers held) {
    const bool multiLine = IsMultiLine();
    const bool control = held.control;
    const Extend extend = held.shift ? Extend::Yes : Extend::No;
    Change change = Change::None;
    switch (key) {
        case VK_LEFT:
            change = control ? m_model.Move(Movement::WordLeft, extend) : MoveOnScreen(ScreenSide::Left, extend);
            break;
        case VK_RIGHT:
            change = control ? m_model.Move(Movement::WordRight, extend) : MoveOnScreen(ScreenSide::Right, extend);
            break;
        case VK_HOME:
            change =
                control ? m_model.Move(Movement::TextStart, extend) : m_model.MoveTo(m_view.LineStartAtCaret(), extend);
            break;
        case VK_END:
            change =
                control ? m_model.Move(Movement::TextEnd, extend) : m_model.MoveTo(m_view.LineEndAtCaret(), extend);
            break;
        case VK_UP:
            change = multiLine ? m_model.MoveTo(m_view.OffsetOnNearbyLine(-1), extend)
                               : MoveOnScreen(ScreenSide::Left, extend);
            break;
        case VK_DOWN:
            change = multiLine ? m_model.MoveTo(m_view.OffsetOnNearbyLine(1), extend)
                               : MoveOnScreen(ScreenSide::Right, extend);
            break;
        default:
            return false;
    }
    Show(change, Scroll::ToCaret, Notify::No);
    return true;
}

// Left and Right move the caret one cluster on the screen, which in
// right-to-left text is backwards in the text; at a line's end they go on
// to the next line in reading order. Without Shift a selection collapses to
// its start or end first.
Change EditControl::MoveOnScreen(ScreenSide side, Extend extend) {
    const Movement logical = side == ScreenSide::Left ? Movement::CharacterLeft : Movement::CharacterRight;
    if (extend == Extend::No && m_model.HasSelection()) return m_model.Move(logical, extend);
    const std::size_t target = m_view.VisualStop(m_model.Caret(), side);
    if (target == m_model.Caret()) return m_model.Move(logical, extend);
    return m_model.MoveTo(target, extend);
}

void EditControl::HandleCommandKey(UINT key, Modifiers held) {
    if (key == VK_DELETE) {
        if (held.shift)
            OnCut();
        else
            EraseByUser(Direction::Forward);
        return;
    }
    if (key == VK_INSERT) {
        if (held.control)
            OnCopy();
        else if (held.shift)
            OnPaste();
        return;
    }
    if (!held.control) return;
    switch (key) {
        case 'A':
            Show(m_model.SelectAll(), Scroll::ToCaret, Notify::No);
            break;
        case 'C':
            OnCopy();
            break;
        case 'X':
            OnCut();
            break;
        case 'V':
            OnPaste();
            break;
        case 'Z':
            OnUndo();
            break;
        default:
            break;
    }
}

// Backspace erases, Enter breaks the line of a multi-line edit, other control
// characters are ignored; printable characters replace the selection.
LRESULT EditControl::OnChar(WPARAM code) {
    if (code == VK_BACK) {
        EraseByUser(Direction::Backward);
    } else if (code == VK_RETURN) {
        if (IsMultiLine()) ReplaceByUser("\r\n", UndoMode::Typing);
    } else if (code < 0x20 || code == 0x7F) {
        return 0;
    } else if (const auto character = CharacterOf(code)) {
        ReplaceByUser(*character, UndoMode::Typing);
    }
    return 0;
}

void EditControl::ReplaceByUser(std::string_view text, UndoMode mode) {
    if (IsReadOnly()) {
        MessageBeep(0);
        return;
    }
    const Change change = m_model.ReplaceSelection(Admissible(text), mode);
    if (change == Change::None) MessageBeep(0);
    Show(change, Scroll::ToCaret, Notify::Yes);
}

void EditControl::EraseByUser(Direction direction) {
    if (IsReadOnly()) {
        MessageBeep(0);
        return;
    }
    Show(m_model.Erase(direction, UndoMode::Typing), Scroll::ToCaret, Notify::Yes);
}

std::string_view EditControl::Admissible(std::string_view text) const {
    const DWORD style = Style();
    if (style & ES_MULTILINE) return text;
    text = text.substr(0, text.find_first_of("\r\n"));
    if (style & ES_AUTOHSCROLL) return text;
    const std::string& current = m_model.Text();
    const std::string before = current.substr(0, m_model.SelectionStart());
    const std::string after = current.substr(m_model.SelectionEnd());
    for (std::size_t length = text.size(); length > 0; length = edit_text::PreviousStop(text, length)) {
        if (m_view.FitsOnOneLine(before + std::string(text.substr(0, length)) + after)) return text.substr(0, length);
    }
    return {};
}

// An input method's composition shows in the edit until it is committed,
// which arrives as typed characters; the text stays as it is meanwhile.
LRESULT EditControl::OnComposition() {
    int cursor = 0;
    const int length = GetCompositionTextA(nullptr, 0, &cursor);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetCompositionTextA(text.data(), length + 1, &cursor)));
    if (GetFocus() != m_hwnd) text.clear();
    if (text == m_view.Composition()) return 0;
    m_view.SetComposition(std::move(text), static_cast<std::size_t>(std::max(cursor, 0)));
    InvalidateRect(m_hwnd, nullptr, FALSE);
    PlaceCaret();
    return 0;
}

// Mouse -----------------------------------------------------------------------
//
//   press              focus comes here; the caret goes to the stop nearest the
//                      press (with Shift the selection grows to it instead);
//                      the mouse is captured and a drag begins
//   move, dragging     the selection grows to the stop nearest the pointer;
//                      past an edge that stop lies outside the view, and the
//                      view scrolls to it
//   held past an edge  every kDragScrollMs the selection grows by a character
//                      that way, and the view follows
//   release            the capture is released and the drag ends
//   capture lost       the drag ends
//   double-click       the word under the pointer is selected; no drag

LRESULT EditControl::OnLButtonDown(WPARAM keys, POINT point) {
    if (!HasFocus()) SetFocus(m_hwnd);
    Show(m_model.MoveTo(m_view.HitTest(point), keys & MK_SHIFT ? Extend::Yes : Extend::No), Scroll::ToCaret,
         Notify::No);
    SetCapture(m_hwnd);
    m_drag.active = true;
    m_drag.pointer = point;
    return 0;
}

LRESULT EditControl::OnMouseMove(POINT point) {
    if (!m_drag.active) return 0;
    m_drag.pointer = point;
    Show(m_model.MoveTo(m_view.HitTest(point), Extend::Yes), Scroll::ToCaret, Notify::No);
    const bool beyond = m_view.SideOf(point) != HorizontalSide::Inside;
    if (beyond && !m_drag.scrolling) m_drag.scrolling = SetTimer(m_hwnd, kDragScrollTimer, kDragScrollMs, nullptr);
    return 0;
}

LRESULT EditControl::OnTimer(UINT_PTR id) {
    if (id != kDragScrollTimer) return 0;
    const HorizontalSide side = m_drag.active ? m_view.SideOf(m_drag.pointer) : HorizontalSide::Inside;
    if (side == HorizontalSide::Inside) {
        KillTimer(m_hwnd, kDragScrollTimer);
        m_drag.scrolling = false;
        return 0;
    }
    const Movement step = side == HorizontalSide::Left ? Movement::CharacterLeft : Movement::CharacterRight;
    Show(m_model.Move(step, Extend::Yes), Scroll::ToCaret, Notify::No);
    return 0;
}

LRESULT EditControl::OnLButtonUp() {
    if (!m_drag.active) return 0;
    EndDrag();
    ReleaseCapture();
    return 0;
}

LRESULT EditControl::OnCaptureChanged() {
    EndDrag();
    return 0;
}

void EditControl::EndDrag() {
    m_drag.active = false;
    if (m_drag.scrolling) KillTimer(m_hwnd, kDragScrollTimer);
    m_drag.scrolling = false;
}

LRESULT EditControl::OnLButtonDblClk(POINT point) {
    if (!HasFocus()) SetFocus(m_hwnd);
    Show(m_model.SelectWordAt(m_view.HitTest(point)), Scroll::ToCaret, Notify::No);
    return 0;
}

// Clipboard -------------------------------------------------------------------

LRESULT EditControl::OnCopy() const {
    if (m_model.HasSelection()) user::SetClipboardText(m_model.SelectedText());
    return 0;
}

// The selection goes only once the clipboard holds it: a refused write
// loses nothing.
LRESULT EditControl::OnCut() {
    if (!m_model.HasSelection()) return 0;
    if (!user::SetClipboardText(m_model.SelectedText())) return 0;
    return OnClear();
}

LRESULT EditControl::OnClear() {
    if (!m_model.HasSelection() || IsReadOnly()) return 0;
    Show(m_model.Erase(Direction::Forward, UndoMode::Separate), Scroll::ToCaret, Notify::Yes);
    return 0;
}

LRESULT EditControl::OnPaste() {
    const std::string text = user::GetClipboardText();
    if (!text.empty()) ReplaceByUser(text, UndoMode::Separate);
    return 0;
}

}  // namespace controls
