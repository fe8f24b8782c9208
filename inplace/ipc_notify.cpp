// The in-place controls' registration of the notification and its send.
#include "inplace/ipc_notify.h"

UINT WM_IPC_CTRLMSG = RegisterWindowMessageA(IPC_CTRLMSG_NAME);

LRESULT SendIpcNotify(HWND hwndNotify, const IPC_NOTIFY& notify) {
    return SendMessageA(hwndNotify, WM_IPC_CTRLMSG, 0, reinterpret_cast<LPARAM>(&notify));
}
