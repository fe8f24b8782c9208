// The in-place controls' message tables and run-time classes.
#include "inplace/in_place_button.h"
#include "inplace/in_place_edit.h"

// Routes each in-place control's window messages to its handlers: creation and loss of focus for
// both, plus the button's own click, which Windows sends to the parent as a command and the
// framework reflects back to the button.
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CInPlaceEdit, CEdit)

const framework::MessageEntry CInPlaceEdit::kMessageEntries[] = {
    OnMessage<WM_CREATE>(&CInPlaceEdit::OnCreate),
    OnMessage<WM_KILLFOCUS>(&CInPlaceEdit::OnKillFocus),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CInPlaceEdit, CEdit)

SLATLINE_IMPLEMENT_RUNTIME_CLASS(CInPlaceButton, CButton)

const framework::MessageEntry CInPlaceButton::kMessageEntries[] = {
    OnMessage<WM_CREATE>(&CInPlaceButton::OnCreate),
    OnMessage<WM_KILLFOCUS>(&CInPlaceButton::OnKillFocus),
    OnReflectedCommand<BN_CLICKED>(&CInPlaceButton::OnClicked),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CInPlaceButton, CButton)
