// The pre-translate step the framework gives every modal loop.
#pragma once

#include "platform/user/dialog_manager.h"

namespace framework {

// Walks CWnd::PreTranslateMessage from a message's window up to its
// top-level window; true when one of them consumed the message.
user::PreTranslateHook PreTranslateHook();

}  // namespace framework
