// Small services of the window manager: the clipboard through the host, the
// beep, the module handle.
#include "platform/user/window_manager.h"

using namespace user;

namespace {
// The program's one module; any non-null value serves.
inline constexpr std::uint32_t kModuleValue = 0x40;
}  // namespace

namespace user {

std::string GetClipboardText() {
    WindowManager* manager = Manager();
    return manager ? manager->Host().ClipboardText() : std::string();
}

bool HasClipboardText() {
    WindowManager* manager = Manager();
    return manager && manager->Host().HasClipboardText();
}

bool SetClipboardText(std::string_view text) {
    WindowManager* manager = Manager();
    return manager && manager->Host().SetClipboardText(text);
}

std::string GetPrimarySelectionText() {
    WindowManager* manager = Manager();
    return manager ? manager->Host().PrimarySelectionText() : std::string();
}

void SetPrimarySelectionText(std::string_view text) {
    if (WindowManager* manager = Manager()) manager->Host().SetPrimarySelectionText(text);
}

}  // namespace user

BOOL MessageBeep(UINT) { return TRUE; }

HINSTANCE GetModuleHandleA(LPCSTR) { return HINSTANCE::FromValue(kModuleValue); }
