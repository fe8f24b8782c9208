// CSlatline's message table and run-time class, with the list's own copy of
// the in-place controls' registered notification number.
#include "listctrl/slatline.h"

namespace {

UINT s_ipcCtrlMessage = RegisterWindowMessageA("ipc_CtrlMsg");

}  // namespace

SLATLINE_IMPLEMENT_RUNTIME_CLASS(CSlatline, CDragListBox)

const framework::MessageEntry CSlatline::kMessageEntries[] = {
    OnMessage<WM_CREATE>(&CSlatline::OnCreate),
    OnMessage<WM_LBUTTONDOWN>(&CSlatline::OnLButtonDown),
    OnMessage<WM_LBUTTONDBLCLK>(&CSlatline::OnLButtonDblClk),
    OnMessage<WM_LBUTTONUP>(&CSlatline::OnLButtonUp),
    OnMessage<WM_SYSKEYDOWN>(&CSlatline::OnSysKeyDown),
    OnMessage<WM_KEYDOWN>(&CSlatline::OnKeyDown),
    OnRegistered(&s_ipcCtrlMessage, &CSlatline::OnCtrlMsg),
    OnRawMessage<LB_DELETESTRING>(&CSlatline::OnDeleteString),
    OnRawMessage<LB_INSERTSTRING>(&CSlatline::OnInsertString),
    OnRawMessage<LB_RESETCONTENT>(&CSlatline::OnResetContent),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CSlatline, CDragListBox)
