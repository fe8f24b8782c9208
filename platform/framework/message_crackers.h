// The typed payloads of the messages the framework unpacks, and the one place
// where they are packed into and unpacked from the two raw parameters.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

namespace framework {

struct RawParams final {
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    friend bool operator==(const RawParams&, const RawParams&) = default;
};

// WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR, WM_SYSCHAR.
struct KeyParams final {
    UINT nChar = 0;    // Virtual key, or the character.
    UINT nRepCnt = 0;  // Low word of lParam.
    UINT nFlags = 0;   // High word of lParam: scan code, extended, previous state, transition.
};
KeyParams UnpackKey(RawParams raw);
RawParams Pack(const KeyParams& key);

// Client-area mouse messages (nFlags = MK_ keys, point in client coordinates)
// and non-client ones (nFlags = the hit-test code, point in screen coordinates).
struct MouseParams final {
    UINT nFlags = 0;
    CPoint point;
};
MouseParams UnpackMouse(RawParams raw);
RawParams Pack(const MouseParams& mouse);

// WM_SIZE.
struct SizeParams final {
    UINT nType = 0;
    int cx = 0;
    int cy = 0;
};
SizeParams UnpackSize(RawParams raw);
RawParams Pack(const SizeParams& size);

// WM_MOVE: the client area's new top-left corner.
struct MoveParams final {
    int x = 0;
    int y = 0;
};
MoveParams UnpackMove(RawParams raw);
RawParams Pack(const MoveParams& move);

// WM_SETFOCUS (the window losing the focus) and WM_KILLFOCUS (the window
// receiving it); null when there is none.
struct FocusParams final {
    HWND other;
};
FocusParams UnpackFocus(RawParams raw);
RawParams Pack(const FocusParams& focus);

// WM_TIMER.
struct TimerParams final {
    UINT_PTR id = 0;
};
TimerParams UnpackTimer(RawParams raw);
RawParams Pack(const TimerParams& timer);

// WM_COMMAND: a control's notification (control set), or a command from a
// menu or accelerator (control null).
struct CommandParams final {
    UINT id = 0;
    UINT code = 0;
    HWND control;
};
CommandParams UnpackCommand(RawParams raw);
RawParams Pack(const CommandParams& command);

// WM_ERASEBKGND: the DC to erase with.
struct EraseParams final {
    HDC dc;
};
EraseParams UnpackErase(RawParams raw);
RawParams Pack(const EraseParams& erase);

// WM_CREATE and WM_NCCREATE: the creation record.
LPCREATESTRUCT UnpackCreate(RawParams raw);

// WM_NOTIFY: the header the sender filled in (the first member of its
// record); null when the message carries none.
NMHDR* UnpackNotify(RawParams raw);

// A window handle in a parameter or a result, as the window manager passes it.
HWND HwndFromParam(std::uintptr_t value);
LPARAM ParamFromHwnd(HWND hwnd);
HDC DcFromParam(std::uintptr_t value);
LRESULT ResultFromIcon(HICON icon);

}  // namespace framework

#pragma GCC visibility pop
