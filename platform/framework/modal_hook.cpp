// The modal loops' pre-translate step.
#include "platform/framework/modal_hook.h"

#include "platform/framework/wnd.h"

namespace framework {

user::PreTranslateHook PreTranslateHook() {
    return [](MSG& msg) { return msg.hwnd && CWnd::WalkPreTranslateTree(HWND(), &msg) != FALSE; };
}

}  // namespace framework
