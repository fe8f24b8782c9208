// The default processing of each message DefWindowProcA handles, one
// function a message; the routing switch in default_proc.cpp calls them.
#pragma once

#include "platform/user/window_manager.h"

namespace user::defaults {

LRESULT NcCreate(HWND hwnd, const CREATESTRUCTA* cs);
LRESULT SetText(HWND hwnd, LPCSTR text);
LRESULT GetText(HWND hwnd, WPARAM capacity, LPSTR buffer);
LRESULT GetTextLength(HWND hwnd);
LRESULT Paint(HWND hwnd);
LRESULT EraseBackground(HWND hwnd, HDC dc);
LRESULT SetRedraw(HWND hwnd, bool on);
LRESULT WindowPosChanged(HWND hwnd, const WINDOWPOS* pos);
LRESULT SysCommand(HWND hwnd, WPARAM command);
LRESULT Close(HWND hwnd);
LRESULT MouseActivate(HWND hwnd, WPARAM topLevel, LPARAM hitAndMessage);
LRESULT MouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam);
LRESULT SysKeyDown(HWND hwnd, WPARAM key);
// The gestures that ask for a context menu: the right button's release,
// Shift+F10 and the menu key. WM_CONTEXTMENU goes up the parents until one answers it.
LRESULT RightButtonUp(HWND hwnd, LPARAM clientPoint);
LRESULT KeyUp(HWND hwnd, WPARAM key);
LRESULT ContextMenu(HWND hwnd, WPARAM from, LPARAM screenPoint);
LRESULT ControlColour(UINT message, HDC dc);
LRESULT SetIcon(HWND hwnd, WPARAM kind, HICON icon);
LRESULT GetIcon(HWND hwnd, WPARAM kind);
LRESULT CancelMode(HWND hwnd);
LRESULT SetCursor(HWND hwnd, WPARAM cursorWindow, LPARAM hitAndMessage);

}  // namespace user::defaults
