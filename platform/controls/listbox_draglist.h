// The drag list: a link in a list box's procedure chain that turns a press
// and a move with the button held into a drag, reported to the list's
// parent with the registered drag-list message. Its object follows the
// control-object pattern (control_object.h) on that link.
#pragma once

#include <optional>

#include "platform/controls/api/drag_list.h"

namespace controls::listbox {

inline constexpr UINT_PTR kDragListLinkId = 0x44524147;   // "DRAG"
inline constexpr UINT_PTR kDragScrollTimer = 0x44524C53;  // "DRLS"
inline constexpr UINT kDragScrollMs = 100;

class DragList {
public:
    explicit DragList(HWND list) : m_list(list), m_message(RegisterWindowMessageA(DRAGLISTMSGSTRING)) {}
    // The drag list of a list box, or null when it is not one.
    static DragList* Of(HWND list);

    // The messages Route handles; no other reaches the drag list's link.
    static bool Wants(UINT message);
    // Routes one message of the list; no work of its own.
    LRESULT Route(UINT message, WPARAM wParam, LPARAM lParam);

    // Draws the insertion arrow in `parent` beside row `item`, erasing the
    // one drawn before; -1 only erases.
    void DrawInsertArrow(HWND parent, int item);

private:
    enum class State { Idle, Detecting, Starting, Dragging };
    struct Track {
        State state = State::Idle;
        POINT press;  // Screen coordinates.
    };
    struct InsertArrow {
        HWND parent;
        RECT rect;  // Parent client coordinates.
    };

    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnInputWhileDragging(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);

    bool BeginDrag();
    void Finish(UINT notification, POINT screen);
    LRESULT Notify(UINT notification, POINT screen);
    POINT ScreenPoint(LPARAM clientPoint) const;
    std::optional<InsertArrow> ArrowFor(HWND parent, int item) const;

    HWND m_list;
    UINT m_message;
    Track m_track;
    std::optional<InsertArrow> m_arrow;
};

}  // namespace controls::listbox
