// The tool tip's window class: registration (its object follows the
// control-object pattern, control_object.h), the routing switch, the TTM_
// requests, and the subclass by which it watches its tools' windows.
#include <algorithm>

#include "platform/controls/object_class.h"
#include "platform/controls/tool_tip_window.h"

namespace controls::tooltip {

namespace {

// The subclass on a tool window: hands its mouse messages to the tool tip
// named by refData, then passes every message on unchanged.
LRESULT WatchToolWindow(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
    // The reference data holds the tip's 32-bit handle rather than a pointer to its object, so
    // once the tip is gone the lookup gives null and the message is simply passed on.
    const HWND tip = HWND::FromValue(static_cast<std::uint32_t>(refData));
    if (ToolTip* toolTip = IsWindow(tip) ? ObjectOf<ToolTip>(tip) : nullptr) {
        // The last message of a tool window. ForgetWindow removes this very subclass while it
        // runs, and DefSubclassProc below still hands the message to the rest of the chain.
        if (message == WM_NCDESTROY) {
            toolTip->ForgetWindow(hwnd);
        } else {
            // Watch reads the window, the message and, for a move, the client point in lParam, so
            // the time and screen point stay unset.
            MSG msg;
            msg.hwnd = hwnd;
            msg.message = message;
            msg.wParam = wParam;
            msg.lParam = lParam;
            toolTip->Watch(msg);
        }
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// WM_NCDESTROY always reaches the subclass: the window's tools go with it.
bool SubclassWants(UINT message) { return message == WM_NCDESTROY || ToolTip::IsWatchedMessage(message); }

// A subclass is identified by its procedure and id together. With the tip's handle as the id,
// several tips can watch one window and each removes just its own hook.
UINT_PTR SubclassId(HWND tip) { return static_cast<UINT_PTR>(tip.Value()); }

// Refuses a null or shorter structure before its fields are read; a longer one passes.
bool SizeAccepted(const TOOLINFOA* info) { return info && info->cbSize >= sizeof(TOOLINFOA); }

}  // namespace

ToolTip::ToolTip(HWND hwnd) : m_hwnd(hwnd) {}

ToolTip::~ToolTip() {
    // The tool windows may outlive the tip, so their chains must not keep a hook that serves
    // nobody.
    for (HWND watched : m_watched) RemoveWindowSubclass(watched, WatchToolWindow, SubclassId(m_hwnd));
}

LRESULT ToolTip::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // A tool tip is a top-most tool window whatever it was created with, so it shows as a popup.
            SetWindowLongA(m_hwnd, GWL_EXSTYLE, GetWindowLongA(m_hwnd, GWL_EXSTYLE) | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
            return 0;
        // Hit tests fall through to the window below, so a tip lying under the pointer does not
        // take the mouse from its tool.
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_PAINT:
            Paint();
            return 0;
        // Paint fills the whole client area itself, so erasing first would only add flicker.
        case WM_ERASEBKGND:
            return 1;
        // The tool's answer to the text request can destroy this object inside OnTimer, so no
        // member may be touched after the call.
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case TTM_ADDTOOLA:
            return OnAddTool(reinterpret_cast<const TOOLINFOA*>(lParam));
        case TTM_DELTOOLA:
            return OnDelTool(reinterpret_cast<const TOOLINFOA*>(lParam));
        case TTM_NEWTOOLRECTA:
            return OnNewToolRect(reinterpret_cast<const TOOLINFOA*>(lParam));
        case TTM_ACTIVATE:
            return OnActivate(wParam != 0);
        case TTM_SETDELAYTIME:
            return OnSetDelayTime(wParam, lParam);
        case TTM_GETTOOLCOUNT:
            return static_cast<LRESULT>(m_tools.size());
        case TTM_POP:
            Hide();
            return 0;
        // The way in for tools added without TTF_SUBCLASS: their owner passes the messages on, and
        // Watch ignores those it has no use for.
        case TTM_RELAYEVENT:
            if (const auto* msg = reinterpret_cast<const MSG*>(lParam)) Watch(*msg);
            return 0;
        case WM_GETOBJECT:
            return user::AnswerAccessible(m_accessible, lParam);
        default:
            return DefWindowProcA(m_hwnd, message, wParam, lParam);
    }
}

LRESULT ToolTip::OnAddTool(const TOOLINFOA* info) {
    // The window and id together name a tool, so a second tool with the same pair is refused and
    // the first stays as it was.
    if (!SizeAccepted(info) || !IsWindow(info->hwnd) || FindTool(info->hwnd, info->uId)) return FALSE;
    Tool tool{info->hwnd, info->uId, info->uFlags, info->rect, std::nullopt};
    // A callback tool keeps no text and is asked each time its tip is due. A null text is stored
    // as an empty string, for which OnTimer shows nothing.
    if (info->lpszText != LPSTR_TEXTCALLBACKA) tool.text = info->lpszText ? info->lpszText : "";
    // One hook serves all the tools of a window. It is set before the tool is stored, so a failure
    // leaves both lists unchanged.
    if ((tool.flags & TTF_SUBCLASS) && !Watches(tool.hwnd)) {
        if (!SetFilteredWindowSubclass(tool.hwnd, WatchToolWindow, SubclassId(m_hwnd),
                                       static_cast<DWORD_PTR>(m_hwnd.Value()), &SubclassWants))
            return FALSE;
        m_watched.push_back(tool.hwnd);
    }
    m_tools.push_back(std::move(tool));
    return TRUE;
}

LRESULT ToolTip::OnDelTool(const TOOLINFOA* info) {
    if (!SizeAccepted(info) || !FindTool(info->hwnd, info->uId)) return 0;
    // Clear the current tool before erasing it, so that m_current does not go on naming a tool
    // that has left the list.
    if (m_current && m_current->hwnd == info->hwnd && m_current->id == info->uId) {
        Hide();
        m_current.reset();
    }
    m_tools.erase(std::remove_if(m_tools.begin(), m_tools.end(),
                                 [&](const Tool& t) { return t.hwnd == info->hwnd && t.id == info->uId; }),
                  m_tools.end());
    // Counted after the erase: the hook stays while another TTF_SUBCLASS tool of the window
    // remains, and goes with the last one.
    const bool stillUsed = std::any_of(m_tools.begin(), m_tools.end(),
                                       [&](const Tool& t) { return t.hwnd == info->hwnd && (t.flags & TTF_SUBCLASS); });
    if (!stillUsed && Watches(info->hwnd)) {
        RemoveWindowSubclass(info->hwnd, WatchToolWindow, SubclassId(m_hwnd));
        m_watched.erase(std::remove(m_watched.begin(), m_watched.end(), info->hwnd), m_watched.end());
    }
    return 0;
}

LRESULT ToolTip::OnNewToolRect(const TOOLINFOA* info) {
    if (!SizeAccepted(info)) return 0;
    if (Tool* tool = FindTool(info->hwnd, info->uId)) tool->rect = info->rect;
    return 0;
}

LRESULT ToolTip::OnActivate(bool active) {
    m_active = active;
    // The current tool is kept, so after reactivation the next move on it can start the show timer
    // again, unless it is spent.
    if (!active) Hide();
    return 0;
}

// Milliseconds from lParam's low word; -1 (as a short) restores the default.
LRESULT ToolTip::OnSetDelayTime(WPARAM which, LPARAM ms) {
    // The low word is read as signed: delays reach 32767, and anything above also counts as
    // negative and restores the default.
    const int given = static_cast<SHORT>(LOWORD(ms));
    const UINT value = given < 0 ? GetDoubleClickTime() : static_cast<UINT>(given);
    switch (which) {
        case TTDT_AUTOMATIC:
            // The defaults follow the double-click time in the same proportions: 500 gives 500 to
            // show, 100 to reshow and 5000 until the tip pops.
            m_delays = {value, value / 5, value * 10};
            break;
        case TTDT_RESHOW:
            m_delays.reshowMs = given < 0 ? value / 5 : value;
            break;
        case TTDT_AUTOPOP:
            m_delays.autopopMs = given < 0 ? value * 10 : value;
            break;
        case TTDT_INITIAL:
            m_delays.initialMs = value;
            break;
        default:
            break;
    }
    return 0;
}

void ToolTip::ForgetWindow(HWND toolWindow) {
    if (m_current && m_current->hwnd == toolWindow) {
        Hide();
        m_current.reset();
    }
    // Drops every tool of the window, including those added without TTF_SUBCLASS, as their handle
    // is about to become invalid.
    m_tools.erase(std::remove_if(m_tools.begin(), m_tools.end(), [&](const Tool& t) { return t.hwnd == toolWindow; }),
                  m_tools.end());
    RemoveWindowSubclass(toolWindow, WatchToolWindow, SubclassId(m_hwnd));
    m_watched.erase(std::remove(m_watched.begin(), m_watched.end(), toolWindow), m_watched.end());
}

// The pointer leads into m_tools, so adding or deleting a tool invalidates it; OnTimer copies the
// tool before it sends a message.
Tool* ToolTip::FindTool(HWND hwnd, UINT_PTR id) {
    auto found =
        std::find_if(m_tools.begin(), m_tools.end(), [&](const Tool& t) { return t.hwnd == hwnd && t.id == id; });
    return found == m_tools.end() ? nullptr : &*found;
}

bool ToolTip::Watches(HWND toolWindow) const {
    return std::find(m_watched.begin(), m_watched.end(), toolWindow) != m_watched.end();
}

}  // namespace controls::tooltip

namespace controls {

// CS_SAVEBITS lets the system keep the pixels under the tip, so hiding it need not repaint the
// windows below.
void RegisterToolTipClass() { RegisterObjectClass<tooltip::ToolTip>({.name = TOOLTIPS_CLASS, .style = CS_SAVEBITS}); }

}  // namespace controls
