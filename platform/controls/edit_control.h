// The edit control's window class (WC_EDIT): the per-window state that ties
// the text model to the view, and the handlers its window procedure routes
// messages to. Text and selection messages are in edit_control.cpp, keyboard,
// mouse and clipboard in edit_input.cpp, the procedure in edit_class.cpp.
#pragma once

#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/controls/accessibles.h"
#include "platform/controls/edit_model.h"
#include "platform/controls/edit_view.h"
#include "platform/user/user.h"

namespace controls {

// Registers WC_EDIT with the current window manager.
void RegisterEditControl();

class EditControl {
public:
    explicit EditControl(HWND hwnd) : m_hwnd(hwnd), m_view(hwnd, m_model) {}
    EditControl(const EditControl&) = delete;
    EditControl& operator=(const EditControl&) = delete;

    // The state of an edit window; null for any other window.
    static EditControl* FromWindow(HWND hwnd);
    // The routing switch the window procedure hands each message to.
    LRESULT Route(UINT message, WPARAM wParam, LPARAM lParam);

    const EditModel& Model() const { return m_model; }
    const EditView& View() const { return m_view; }

    // Window life, text and selection (edit_control.cpp) ---------------------
    LRESULT OnCreate(const CREATESTRUCTA* create);
    LRESULT OnSetText(LPCSTR text);
    LRESULT OnGetText(std::size_t capacity, LPSTR buffer) const;
    LRESULT OnGetTextLength() const;
    LRESULT OnSetSel(INT_PTR start, INT_PTR end);
    LRESULT OnGetSel(DWORD* start, DWORD* end) const;
    LRESULT OnReplaceSel(BOOL canUndo, LPCSTR text);
    LRESULT OnScrollCaret();
    LRESULT OnSetMargins(WPARAM which, WORD left, WORD right);
    LRESULT OnGetMargins() const;
    LRESULT OnLimitText(std::size_t bytes);
    LRESULT OnGetModify() const;
    LRESULT OnSetModify(BOOL modified);
    LRESULT OnCanUndo() const;
    LRESULT OnUndo();
    LRESULT OnSetReadOnly(BOOL readOnly);
    LRESULT OnGetLineCount() const;
    LRESULT OnGetDlgCode(const MSG* message) const;
    LRESULT OnSetFont(HFONT font, BOOL redraw);
    LRESULT OnGetFont() const;
    LRESULT OnSetFocus();
    LRESULT OnKillFocus();
    LRESULT OnEnable();
    LRESULT OnSize();
    LRESULT OnPaint();

    // Keyboard, mouse and clipboard (edit_input.cpp) --------------------------
    LRESULT OnKeyDown(UINT key);
    LRESULT OnChar(WPARAM code);
    LRESULT OnComposition();
    LRESULT OnLButtonDown(WPARAM keys, POINT point);
    LRESULT OnLButtonDblClk(POINT point);
    LRESULT OnMouseMove(POINT point);
    LRESULT OnLButtonUp();
    LRESULT OnCaptureChanged();
    LRESULT OnTimer(UINT_PTR id);
    LRESULT OnCut();
    LRESULT OnCopy() const;
    LRESULT OnPaste();
    LRESULT OnClear();

    // The context menu (edit_context_menu.cpp) --------------------------------
    LRESULT OnContextMenu(POINT screen);

private:
    enum class Notify { No, Yes };
    enum class Scroll { No, ToCaret };
    // The mouse drag that a press starts and the release ends. While the
    // pointer stays beyond the left or right edge, a timer scrolls on.
    struct Drag {
        bool active = false;
        bool scrolling = false;
        POINT pointer;  // Client coordinates, as the last move left it.
    };
    static constexpr UINT_PTR kDragScrollTimer = 1;
    static constexpr UINT kDragScrollMs = 100;

    bool HasFocus() const { return GetFocus() == m_hwnd; }
    DWORD Style() const;  // Read when used, so later style changes count.
    bool IsReadOnly() const;
    bool IsMultiLine() const;
    // Repaints and moves the caret after `change`, scrolls the caret into
    // view if asked, and sends EN_CHANGE for a text change if asked.
    void Show(Change change, Scroll scroll, Notify notify);
    void CreateOwnCaret();
    void PlaceCaret() const;
    void NotifyParent(WORD code) const;

    struct Modifiers {
        bool shift = false;
        bool control = false;
    };
    // True when `key` moved the caret (or was a movement key that could not).
    Change MoveOnScreen(ScreenSide side, Extend extend);
    bool HandleMovementKey(UINT key, Modifiers held);
    void HandleCommandKey(UINT key, Modifiers held);
    void EndDrag();
    // A change the user makes; refused (with a beep) in a read-only edit.
    void ReplaceByUser(std::string_view text, UndoMode mode);
    void EraseByUser(Direction direction);
    // What of `text` the edit takes: the first line only when single-line,
    // and without ES_AUTOHSCROLL only what still fits the width.
    std::string_view Admissible(std::string_view text) const;

    HWND m_hwnd;
    EditModel m_model;
    EditView m_view;
    Drag m_drag;
    bool m_ownsCaret = false;
    EditAccessible m_accessible{m_hwnd};
};

}  // namespace controls
