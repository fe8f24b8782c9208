// The drag list: a list box that reports drags to its parent through a
// registered message, and the calls that make and serve one.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

inline constexpr LPCSTR DRAGLISTMSGSTRING = "commctrl_DragListMsg";
inline constexpr UINT DL_BEGINDRAG = 0x0485;
inline constexpr UINT DL_DRAGGING = 0x0486;
inline constexpr UINT DL_DROPPED = 0x0487;
inline constexpr UINT DL_CANCELDRAG = 0x0488;
inline constexpr LRESULT DL_CURSORSET = 0;
inline constexpr LRESULT DL_STOPCURSOR = 1;
inline constexpr LRESULT DL_COPYCURSOR = 2;
inline constexpr LRESULT DL_MOVECURSOR = 3;
struct DRAGLISTINFO {
    UINT uNotification = 0;
    HWND hWnd;
    POINT ptCursor;  // Screen coordinates.
};
using LPDRAGLISTINFO = DRAGLISTINFO*;
// Makes a list box a drag list: it sends the drag-list message to its parent.
BOOL MakeDragList(HWND listBox);
// The row under a screen point, -1 for none; with autoScroll the list scrolls
// when the point lies above or below it.
int LBItemFromPt(HWND listBox, POINT screenPoint, BOOL autoScroll);
// Draws the platform's insertion arrow beside a row of a drag list.
void DrawInsert(HWND parent, HWND listBox, int item);

#pragma GCC visibility pop
