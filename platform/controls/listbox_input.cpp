// The list box's user interface: it decodes keys and mouse actions into
// selection changes and notifications. The rules are those of the table
// below; the selection model (listbox_selection.h) carries them out.
//
// Keyboard (Up/Down or Left/Right, Home, End, PgUp, PgDn move to a row):
//   single selection   the row becomes the selected row and the caret
//   extended, no keys  the row alone is selected; caret and anchor move there
//   extended, Shift    anchor..row alone is selected; the caret moves there
//   extended, Ctrl     only the caret moves (Ctrl+Shift adds anchor..row)
//   Space              selects the caret row alone; Ctrl+Space toggles it,
//                      Shift+Space selects anchor..caret
//   LBS_WANTKEYBOARDINPUT: the owner first gets WM_VKEYTOITEM; -2 means it
//   handled the key, a row index moves there, -1 (what an owner that does
//   not answer gives) asks for the default action.
//
// Mouse:
//   1. A press takes the focus. On a row it captures the mouse and selects:
//      plain as a move to the row; Shift as Shift; Ctrl toggles the row.
//   2. While the button is held, moves select as a Shift move would (after a
//      Ctrl press, as a Ctrl move); outside the client area the list scrolls
//      one row per move.
//   3. The release, a lost capture or WM_CANCELMODE end the tracking.
//   4. A double-click acts as a press, then tells the parent LBN_DBLCLK.
// Every change that the user makes sends LBN_SELCHANGE (with LBS_NOTIFY).
#include <algorithm>
#include <string>

#include "platform/base/utf8.h"
#include "platform/controls/listbox.h"

namespace controls::listbox {
namespace {

bool IsKeyDown(UINT key) { return GetKeyState(static_cast<int>(key)) < 0; }

}  // namespace

LRESULT ListBox::OnKeyDown(UINT key) {
    const bool shift = IsKeyDown(VK_SHIFT);
    const bool control = IsKeyDown(VK_CONTROL);
    if ((Style() & LBS_WANTKEYBOARDINPUT) != 0 && AskOwnerAboutKey(key, shift, control)) return 0;
    if (key == VK_SPACE) {
        PressSpace(shift, control);
        return 0;
    }
    const int target = KeyTarget(key);
    if (target >= 0) NavigateTo(target, shift, control);
    return 0;
}

// True when the owner's answer settled the key.
bool ListBox::AskOwnerAboutKey(UINT key, bool shift, bool control) {
    const HWND owner = GetParent(m_hwnd);
    if (!owner) return false;
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(key), static_cast<WORD>(m_selection.Caret()));
    const LRESULT answer = SendMessageA(owner, WM_VKEYTOITEM, wParam, static_cast<LPARAM>(HandleToDword(m_hwnd)));
    if (answer == -2) return true;
    if (answer < 0) return false;
    if (m_rows.IsRow(static_cast<int>(answer))) NavigateTo(static_cast<int>(answer), shift, control);
    return true;
}

// The row a navigation key moves to, -1 for any other key or an empty list.
int ListBox::KeyTarget(UINT key) {
    const int count = m_rows.Count();
    if (count == 0) return -1;
    const int caret = m_selection.Caret();
    const int step = std::max(1, m_scroll.PageRows() - 1);
    int target = -1;
    switch (key) {
        case VK_UP:
        case VK_LEFT:
            target = caret < 0 ? 0 : caret - 1;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            target = caret < 0 ? 0 : caret + 1;
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = count - 1;
            break;
        case VK_PRIOR:
            target = caret < 0 ? 0 : caret - step;
            break;
        case VK_NEXT:
            target = caret < 0 ? 0 : caret + step;
            break;
        default:
            return -1;
    }
    return std::clamp(target, 0, count - 1);
}

void ListBox::NavigateTo(int row, bool shift, bool control) {
    const Mode mode = SelectionMode();
    const bool changed = ChangeSelection([&] {
        if (mode == Mode::Single) {
            m_selection.SelectOnly(m_rows, row);
        } else if (mode == Mode::Multiple || (mode == Mode::Extended && control && !shift)) {
            m_selection.SetCaret(row);
        } else if (shift) {
            m_selection.SelectFromAnchor(m_rows, row, control ? KeepOthers::Yes : KeepOthers::No);
        } else {
            m_selection.SelectOnly(m_rows, row);
        }
    });
    m_scroll.EnsureVisible(row);
    if (changed) Notify(LBN_SELCHANGE);
}

void ListBox::PressSpace(bool shift, bool control) {
    const int row = m_selection.FocusRow(m_rows);
    if (row < 0) return;
    const Mode mode = SelectionMode();
    const bool changed = ChangeSelection([&] {
        if (mode == Mode::Multiple || (mode == Mode::Extended && control)) {
            m_selection.Toggle(m_rows, row);
        } else if (mode == Mode::Extended && shift) {
            m_selection.SelectFromAnchor(m_rows, row, KeepOthers::No);
        } else {
            m_selection.SelectOnly(m_rows, row);
        }
    });
    if (changed) Notify(LBN_SELCHANGE);
}

// A typed character moves to the next row whose text starts with it.
LRESULT ListBox::OnChar(UINT character) {
    if (character <= ' ') return 0;
    std::string prefix;
    utf8::Append(prefix, static_cast<char32_t>(character));
    const int found = m_rows.Find(m_selection.Caret(), prefix, Match::Prefix);
    if (found >= 0) NavigateTo(found, false, false);
    return 0;
}

LRESULT ListBox::OnButtonDown(POINT client, WPARAM keys) {
    if (GetFocus() != m_hwnd) SetFocus(m_hwnd);
    const int row = RowAt(client.y);
    if (row < 0) return 0;
    m_track = MouseTrack{Tracking::Selecting, (keys & MK_CONTROL) != 0};
    SetCapture(m_hwnd);
    const bool changed = ChangeSelection([&] { SelectByMouse(row, keys); });
    m_scroll.EnsureVisible(row);
    if (changed) Notify(LBN_SELCHANGE);
    return 0;
}

void ListBox::SelectByMouse(int row, WPARAM keys) {
    const Mode mode = SelectionMode();
    const bool shift = (keys & MK_SHIFT) != 0;
    const bool control = (keys & MK_CONTROL) != 0;
    if (mode == Mode::Single) return m_selection.SelectOnly(m_rows, row);
    if (mode == Mode::Multiple || (control && !shift)) return m_selection.Toggle(m_rows, row);
    if (shift) return m_selection.SelectFromAnchor(m_rows, row, control ? KeepOthers::Yes : KeepOthers::No);
    m_selection.SelectOnly(m_rows, row);
}

LRESULT ListBox::OnButtonDoubleClick(POINT client, WPARAM keys) {
    OnButtonDown(client, keys);
    if (RowAt(client.y) >= 0) Notify(LBN_DBLCLK);
    return 0;
}

// The row a held button points at: outside the client area, the row just
// beyond the visible ones, so that the move scrolls by one.
int ListBox::TrackedRow(POINT client) {
    const int last = m_rows.Count() - 1;
    if (client.y < 0) return std::max(0, m_scroll.Top() - 1);
    if (client.y >= m_scroll.ClientHeight()) return std::min(last, m_scroll.Top() + m_scroll.PageRows());
    const int row = RowAt(client.y);
    return row >= 0 ? row : last;
}

LRESULT ListBox::OnMouseMove(POINT client) {
    if (m_track.state != Tracking::Selecting || m_rows.Count() == 0) return 0;
    const int row = TrackedRow(client);
    const bool changed = ChangeSelection([&] { DragTo(row); });
    m_scroll.EnsureVisible(row);
    if (changed) Notify(LBN_SELCHANGE);
    return 0;
}

void ListBox::DragTo(int row) {
    const Mode mode = SelectionMode();
    if (mode == Mode::Single) return m_selection.SelectOnly(m_rows, row);
    if (mode == Mode::Multiple || m_track.control) return m_selection.SetCaret(row);
    m_selection.SelectFromAnchor(m_rows, row, KeepOthers::No);
}

LRESULT ListBox::OnButtonUp() {
    EndTracking();
    return 0;
}

LRESULT ListBox::OnCancelMode() {
    EndTracking();
    return 0;
}

LRESULT ListBox::OnCaptureChanged() {
    m_track.state = Tracking::None;
    return 0;
}

void ListBox::EndTracking() {
    if (m_track.state == Tracking::None) return;
    m_track.state = Tracking::None;
    if (GetCapture() == m_hwnd) ReleaseCapture();
}

}  // namespace controls::listbox
