// TrackPopupMenu: the menu's own loop. It reads every message itself: the
// mouse and the keyboard work the menu (they never reach the window under
// the pointer or the focus), everything else is dispatched as usual, so
// the focus, the caret and an edit open under the menu stay as they are.
//
//   pointer over an item       highlights it (a separator or nothing: none)
//   button released on an      chooses it
//     available item
//   button pressed outside     dismisses the menu; the press goes nowhere
//   Up, Down, Home, End        highlight the previous, next, first or last
//                              available item, past separators and
//                              unavailable ones, wrapping around
//   Enter                      chooses the highlighted item
//   a mnemonic letter          chooses the one available item with it; with
//                              several, highlights the next of them
//   Escape, Alt, F10           dismiss the menu
//   an item's click action     chooses it (kMenuChooseMessage)
//     (assistive technology)
//   the owner goes, the program loses the keyboard, no input will come,
//   the menu is destroyed      dismisses it
#include <cctype>
#include <optional>

#include "platform/user/menu_window.h"
#include "platform/user/mnemonic.h"
#include "platform/user/queue.h"

using namespace user;

namespace {

bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCRBUTTONUP);
}

bool IsButtonDown(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
            return true;
        default:
            return false;
    }
}

bool IsButtonUp(UINT message) {
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP || message == WM_NCLBUTTONUP ||
           message == WM_NCRBUTTONUP;
}

// What the user did with the menu so far: nothing yet, dismissed it, or chose a row.
struct Outcome {
    bool ended = false;
    std::optional<int> chosen;
};

class MenuLoop {
public:
    explicit MenuLoop(MenuWindow& view) : m_view(view) {}

    Outcome Run(HWND owner) {
        WindowManager* manager = Manager();
        MSG msg;
        while (!m_outcome.ended) {
            if (!IsWindow(owner) || !IsWindow(m_view.Handle()) || !manager->Focus().InForeground()) break;
            if (!ReadLoopMessage(*manager, msg)) break;
            if (IsMouseMessage(msg.message)) {
                OnMouse(msg);
            } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
                TranslateMessage(&msg);
                OnKey(static_cast<UINT>(msg.wParam));
            } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
                OnMnemonic(static_cast<char>(std::tolower(static_cast<int>(msg.wParam & 0x7F))));
            } else if (msg.message == kMenuChooseMessage && msg.hwnd == m_view.Handle()) {
                if (m_view.Selectable(static_cast<int>(msg.wParam))) Choose(static_cast<int>(msg.wParam));
            } else if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) {
                DispatchMessageA(&msg);
            }
        }
        return m_outcome;
    }

private:
    void Choose(int row) {
        m_outcome.ended = true;
        m_outcome.chosen = row;
    }
    void Dismiss() { m_outcome.ended = true; }

    void OnMouse(const MSG& msg) {
        const int row = m_view.RowAt(msg.pt);
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
            if (m_view.Contains(msg.pt)) m_view.SetHot(m_view.Selectable(row) ? row : -1);
        } else if (IsButtonDown(msg.message)) {
            if (!m_view.Contains(msg.pt)) Dismiss();
        } else if (IsButtonUp(msg.message) && m_view.Selectable(row)) {
            Choose(row);
        }
    }

    void OnKey(UINT key) {
        switch (key) {
            case VK_UP:
                m_view.SetHot(m_view.NextSelectable(m_view.Hot(), -1));
                break;
            case VK_DOWN:
                m_view.SetHot(m_view.NextSelectable(m_view.Hot(), 1));
                break;
            case VK_HOME:
                m_view.SetHot(m_view.NextSelectable(-1, 1));
                break;
            case VK_END:
                m_view.SetHot(m_view.NextSelectable(-1, -1));
                break;
            case VK_RETURN:
                if (m_view.Selectable(m_view.Hot())) Choose(m_view.Hot());
                break;
            case VK_ESCAPE:
            case VK_MENU:
            case VK_F10:
                Dismiss();
                break;
            default:
                break;
        }
    }

    void OnMnemonic(char letter) {
        if (letter == 0) return;
        const auto& items = m_view.Items();
        const int count = static_cast<int>(items.size());
        int first = -1;
        int matches = 0;
        for (int step = 1; step <= count; ++step) {
            const int row = ((m_view.Hot() < 0 ? -1 : m_view.Hot()) + step + count) % count;
            if (!m_view.Selectable(row) || MnemonicOf(items[static_cast<std::size_t>(row)].text) != letter) continue;
            if (first < 0) first = row;
            ++matches;
        }
        if (matches == 1)
            Choose(first);
        else if (matches > 1)
            m_view.SetHot(first);
    }

    MenuWindow& m_view;
    Outcome m_outcome;
};

}  // namespace

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    WindowManager* manager = Manager();
    if (!manager || manager->Menus().ShownWindow() || !IsMenu(menu) || !IsWindow(owner)) return FALSE;
    const bool windowMenu = static_cast<bool>(manager->Menus().Find(menu)->systemMenuOf);
    SendMessageA(owner, WM_INITMENUPOPUP, static_cast<WPARAM>(menu.Value()), MAKELPARAM(0, windowMenu ? 1 : 0));
    if (!IsMenu(menu) || !IsWindow(owner)) return FALSE;

    std::optional<UINT_PTR> command;
    {
        MenuWindow view(menu, owner, POINT{x, y});
        manager->Menus().Show(menu, view.Handle());
        const Outcome outcome = MenuLoop(view).Run(owner);
        manager->Menus().Hide();
        if (outcome.chosen && IsMenu(menu)) command = view.Items()[static_cast<std::size_t>(*outcome.chosen)].id;
    }
    if (flags & TPM_RETURNCMD) return command ? static_cast<BOOL>(*command) : 0;
    if (!command) return FALSE;
    if (!(flags & TPM_NONOTIFY)) PostMessageA(owner, windowMenu ? WM_SYSCOMMAND : WM_COMMAND, *command, 0);
    return TRUE;
}
