// The tool tip's window object: one ToolTip per window, holding its tools,
// the tool the pointer is on and the tip's show state. tool_tip_window.cpp
// routes the messages, answers the TTM_ requests and watches the tools'
// windows; tool_tip_show.cpp follows the pointer, shows, places and paints
// the tip (the steps in tool_tip.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/controls/accessibles.h"
#include "platform/controls/api/tool_tip.h"

namespace controls {
void RegisterToolTipClass();
}  // namespace controls

namespace controls::tooltip {

struct Tool {
    HWND hwnd;
    UINT_PTR id = 0;
    UINT flags = 0;
    RECT rect;
    std::optional<std::string> text;  // None: asked for with TTN_NEEDTEXTA.
};

struct ToolKey {
    HWND hwnd;
    UINT_PTR id = 0;
};

struct Delays {
    UINT initialMs = 500;
    UINT reshowMs = 100;
    UINT autopopMs = 5000;
};

class ToolTip {
public:
    explicit ToolTip(HWND hwnd);
    ~ToolTip();  // Unhooks from every tool window it watches.
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    LRESULT Route(UINT message, WPARAM wParam, LPARAM lParam);
    // A mouse message of a tool's window, seen through its subclass chain or relayed.
    void Watch(const MSG& msg);
    // The messages Watch reads; no other of a tool's window reaches its subclass.
    static bool IsWatchedMessage(UINT message);
    // The tool window goes: its tools go with it.
    void ForgetWindow(HWND toolWindow);

private:
    // Requests (tool_tip_window.cpp).
    LRESULT OnAddTool(const TOOLINFOA* info);
    LRESULT OnDelTool(const TOOLINFOA* info);
    LRESULT OnNewToolRect(const TOOLINFOA* info);
    LRESULT OnSetDelayTime(WPARAM which, LPARAM ms);
    LRESULT OnActivate(bool active);
    Tool* FindTool(HWND hwnd, UINT_PTR id);
    bool Watches(HWND toolWindow) const;

    // The pointer and the tip (tool_tip_show.cpp).
    void OnPointerAt(HWND toolWindow, POINT client);
    void OnTimer(UINT_PTR id);
    void Hide();
    void Paint();
    std::optional<std::string> TextOf(const Tool& tool);
    void ShowAt(const std::string& text, POINT screen);

    HWND m_hwnd;
    ToolTipAccessible m_accessible{m_hwnd};
    std::vector<Tool> m_tools;
    std::vector<HWND> m_watched;  // Tool windows whose chains hold our subclass.
    Delays m_delays;
    bool m_active = true;
    bool m_shown = false;
    std::optional<ToolKey> m_current;  // The tool under the pointer.
    bool m_spent = false;              // The current tool was pressed or popped: no tip till it is left.
    POINT m_pointer;                   // Screen point of the last move on the current tool.
    std::string m_text;                // What the tip shows.
};

}  // namespace controls::tooltip
