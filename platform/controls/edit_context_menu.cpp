// The edit's context menu: Undo, Cut, Copy, Paste, Delete and Select All,
// each available only when the edit's state lets it do something. The menu
// never takes the focus, so an edit that ends on losing it stays open.
#include "platform/controls/api/edit.h"
#include "platform/controls/edit_control.h"

namespace controls {
namespace {

// The items' command ids are the messages that carry them out.
constexpr UINT_PTR kSelectAll = EM_SETSEL;

UINT Availability(bool available) { return MF_STRING | (available ? MF_ENABLED : MF_GRAYED); }

}  // namespace

// A point of (-1, -1) is the keyboard's request: the menu opens at the caret.
LRESULT EditControl::OnContextMenu(POINT screen) {
    const HWND hwnd = m_hwnd;  // This object may be gone once the menu returns.
    if (!HasFocus()) SetFocus(hwnd);
    if (screen.x == -1 && screen.y == -1) {
        RECT client;
        GetClientRect(hwnd, &client);
        GetCaretPos(&screen);
        screen.y = (client.top + client.bottom) / 2;
        ClientToScreen(hwnd, &screen);
    }

    const bool writable = !IsReadOnly();
    const bool selection = m_model.HasSelection();
    const bool hidden = (Style() & ES_PASSWORD) != 0;
    const std::string& text = m_model.Text();
    const bool allSelected = m_model.SelectionStart() == 0 && m_model.SelectionEnd() == text.size();

    const HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, Availability(writable && m_model.CanUndo()), WM_UNDO, "&Undo");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, Availability(writable && selection && !hidden), WM_CUT, "Cu&t");
    AppendMenuA(menu, Availability(selection && !hidden), WM_COPY, "&Copy");
    AppendMenuA(menu, Availability(writable && user::HasClipboardText()), WM_PASTE, "&Paste");
    AppendMenuA(menu, Availability(writable && selection), WM_CLEAR, "&Delete");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, Availability(!text.empty() && !allSelected), kSelectAll, "Select &All");
    const UINT_PTR command =
        static_cast<UINT_PTR>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, screen.x, screen.y, 0, hwnd, nullptr));
    DestroyMenu(menu);

    if (!command || !IsWindow(hwnd)) return 0;
    if (command == kSelectAll)
        SendMessageA(hwnd, EM_SETSEL, 0, -1);
    else
        SendMessageA(hwnd, static_cast<UINT>(command), 0, 0);
    return 0;
}

}  // namespace controls
