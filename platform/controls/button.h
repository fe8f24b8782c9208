// The button window class: plain, default and owner-drawn push buttons. The
// family: button.cpp routes messages and acts on input, button_behavior.cpp
// holds the press rules, button_paint.cpp draws.
#pragma once

#include "platform/controls/accessibles.h"
#include "platform/controls/api/button.h"
#include "platform/controls/button_behavior.h"
#include "platform/controls/owner_draw.h"

namespace controls {

// Registers WC_BUTTON with the current window manager.
void RegisterButtonClass();

}  // namespace controls

namespace controls::button {

class Button {
public:
    explicit Button(HWND hwnd) : m_hwnd(hwnd) {}
    // The routing switch the window procedure hands each message to.
    LRESULT Route(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // Input and state (button.cpp).
    LRESULT OnLButtonDown();
    LRESULT OnMouseMove(LPARAM lParam);
    LRESULT OnLButtonUp(LPARAM lParam);
    LRESULT OnCaptureChanged(LPARAM lParam);
    LRESULT OnKeyDown(WPARAM key, LPARAM lParam);
    LRESULT OnKeyUp(WPARAM key, LPARAM lParam);
    LRESULT OnFocus(bool focused);
    LRESULT OnEnable(WPARAM enabled);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFont(WPARAM font, LPARAM redraw);
    LRESULT OnGetDlgCode() const;
    LRESULT OnClick();
    LRESULT OnSetState(WPARAM pushed);
    LRESULT OnGetState() const;
    LRESULT OnSetStyle(WPARAM style, LPARAM redraw);
    LRESULT OnSetCheck(WPARAM check);
    Inside IsInside(LPARAM lParam) const;
    // Redraws when the pushed look changed from `wasPushed`.
    void AfterInput(bool wasPushed);
    void NotifyClicked();
    DWORD Type() const;
    bool IsOwnerDrawn() const;

    // Painting (button_paint.cpp).
    LRESULT OnPaint();
    void Redraw(DrawAction action);
    void Draw(HDC dc, DrawAction action);
    void DrawPushButton(HDC dc);
    void DrawOwnerDrawn(HDC dc, DrawAction action);

    HWND m_hwnd;
    ButtonAccessible m_accessible{m_hwnd};
    ButtonBehavior m_behavior;
    HFONT m_font;
    bool m_focused = false;
    UINT m_check = BST_UNCHECKED;
};

}  // namespace controls::button
