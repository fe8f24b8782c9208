// Small services of the window manager: the clipboard through the host, the
// beep, the module handle, cursors.
#include "platform/user/window_manager.h"

using namespace user;

namespace {
// The program's one module; any non-null value serves.
inline constexpr std::uint32_t kModuleValue = 0x40;
inline constexpr std::uint32_t kArrowCursorValue = 1;
}  // namespace

namespace user {

std::string GetClipboardText() {
    WindowManager* manager = Manager();
    return manager ? manager->Host().ClipboardText() : std::string();
}

void SetClipboardText(std::string_view text) {
    if (WindowManager* manager = Manager()) manager->Host().SetClipboardText(text);
}

}  // namespace user

BOOL MessageBeep(UINT) { return TRUE; }

HINSTANCE GetModuleHandleA(LPCSTR) { return HINSTANCE::FromValue(kModuleValue); }

// One cursor, the arrow, is all the window manager shows.
HCURSOR LoadCursorA(HINSTANCE, LPCSTR) { return HCURSOR::FromValue(kArrowCursorValue); }

HCURSOR SetCursor(HCURSOR cursor) {
    WindowManager* manager = Manager();
    if (!manager) return nullptr;
    const HCURSOR previous = manager->m_cursor;
    manager->m_cursor = cursor;
    return previous;
}
