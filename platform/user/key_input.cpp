// Key and text events to messages. Keys go to the focus window, else to the
// active window; with Alt held (and for F10 and Alt itself) they are system
// keys. Text the host reports goes with the key-down it follows, for
// TranslateMessage to turn into WM_CHAR; text that follows no key-down is
// queued as WM_CHAR directly.
#include "platform/base/utf8.h"
#include "platform/user/input_internal.h"
#include "platform/user/queue.h"

namespace user {

namespace {

inline constexpr LPARAM kAltContext = LPARAM{1} << 29;
inline constexpr LPARAM kPreviouslyDown = LPARAM{1} << 30;
inline constexpr LPARAM kReleased = LPARAM{1} << 31;

HWND KeyTarget() { return GetFocus() ? GetFocus() : GetActiveWindow(); }

}  // namespace

void TrackModifiers(WindowManager& manager, unsigned modifiers) {
    InputState& input = manager.m_input;
    input.modifiers = modifiers;
    input.keys[VK_SHIFT] = (modifiers & host::kShift) != 0;
    input.keys[VK_CONTROL] = (modifiers & host::kControl) != 0;
    input.keys[VK_MENU] = (modifiers & host::kAlt) != 0;
}

void OnKey(WindowManager& manager, const host::KeyEvent& event) {
    const unsigned vk = event.virtualKey & 0xFF;
    const bool wasDown = manager.m_input.keys[vk];
    TrackModifiers(manager, event.modifiers);
    manager.m_input.keys[vk] = event.down;
    manager.m_lastKeyDownSerial = 0;
    HWND target = KeyTarget();
    if (!target) return;
    const bool alt = (event.modifiers & host::kAlt) != 0;
    const bool system = alt || vk == VK_F10 || vk == VK_MENU;
    LPARAM lParam = 1;  // Repeat count.
    if (alt) lParam |= kAltContext;
    if (!event.down)
        lParam |= kPreviouslyDown | kReleased;
    else if (wasDown)
        lParam |= kPreviouslyDown;
    const UINT message = event.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    const std::uint64_t serial = QueueInput(manager, StampedMessage(manager, target, message, vk, lParam));
    if (event.down) manager.m_lastKeyDownSerial = serial;
}

void OnText(WindowManager& manager, const host::TextEvent& event) {
    for (QueuedMessage& queued : manager.m_queue) {
        if (manager.m_lastKeyDownSerial && queued.serial == manager.m_lastKeyDownSerial) {
            queued.text += event.utf8;
            return;
        }
    }
    HWND target = KeyTarget();
    if (!target) return;
    for (std::size_t offset = 0; offset < event.utf8.size();) {
        const char32_t codePoint = utf8::Decode(event.utf8, offset);
        QueueInput(manager, StampedMessage(manager, target, WM_CHAR, codePoint, 1));
    }
}

}  // namespace user
