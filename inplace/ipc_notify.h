// The notification by which the in-place controls report to the list that
// created them: a registered message whose LPARAM is an IPC_NOTIFY record
// living in the sender's stack frame for the duration of the send. The
// answer tells the sender whether to hide itself (non-zero) or stay shown.
#pragma once

#include "platform/framework/framework.h"

#pragma GCC visibility push(default)

inline constexpr LPCSTR IPC_CTRLMSG_NAME = "ipc_CtrlMsg";

// What happened, in IPC_NOTIFY::nCode.
inline constexpr UINT IPCN_KEYDOWN = 1;    // dwData: the virtual-key code (13 or 27).
inline constexpr UINT IPCN_CLICKED = 2;    // dwData: the button's control id.
inline constexpr UINT IPCN_KILLFOCUS = 3;  // dwData: the window getting the focus, 0 for none.

struct IPC_NOTIFY {
    HWND hwndFrom;  // The sender, or null for the button's click and kill-focus reports.
    UINT nCode = 0;
    DWORD dwData = 0;
    POINT pt;  // The cursor, screen coordinates, when the event happened.
};
static_assert(sizeof(IPC_NOTIFY) == 20, "five 32-bit fields");

// The in-place controls' own copy of the registered number.
extern UINT WM_IPC_CTRLMSG;

// Sends `notify` to `hwndNotify` with WPARAM 0; answers the receiver's result.
LRESULT SendIpcNotify(HWND hwndNotify, const IPC_NOTIFY& notify);

#pragma GCC visibility pop
