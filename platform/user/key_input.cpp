// Key and text events to messages. Keys go to the focus window, else to the
// active window; with Alt held (and for F10 and Alt itself) they are system
// keys. Text the host reports goes with the key-down it follows, for
// TranslateMessage to turn into WM_CHAR; text that follows no key-down is
// queued as WM_CHAR directly. While an input method composes, the text of a
// key pressed then (a space that ends a word) comes before the commit the
// key causes; it is held back and follows the commit, or the composition's end.
#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/user/input_internal.h"
#include "platform/user/queue.h"

namespace user {

namespace {

inline constexpr LPARAM kAltContext = LPARAM{1} << 29;
inline constexpr LPARAM kPreviouslyDown = LPARAM{1} << 30;
inline constexpr LPARAM kReleased = LPARAM{1} << 31;

HWND KeyTarget() { return GetFocus() ? GetFocus() : GetActiveWindow(); }

// Text typed: with the key-down it follows while that waits in the queue,
// else as characters of its own.
void QueueText(WindowManager& manager, std::string_view text) {
    if (text.empty()) return;
    const std::uint64_t owner = manager.Queue().TextOwner();
    if (QueuedMessage* keyDown = owner ? manager.Queue().WithSerial(owner) : nullptr) {
        keyDown->text += text;
        return;
    }
    HWND target = KeyTarget();
    if (!target) return;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = utf8::Decode(text, offset);
        QueueInput(manager, StampedMessage(manager, target, WM_CHAR, codePoint, 1));
    }
}

void ReleaseHeldText(WindowManager& manager) {
    QueueText(manager, manager.Input().heldKeyText);
    manager.Input().heldKeyText.clear();
}

}  // namespace

void TrackModifiers(WindowManager& manager, unsigned modifiers) {
    InputState& input = manager.Input();
    input.modifiers = modifiers;
    input.keys[VK_SHIFT] = (modifiers & host::kShift) != 0;
    input.keys[VK_CONTROL] = (modifiers & host::kControl) != 0;
    input.keys[VK_MENU] = (modifiers & host::kAlt) != 0;
}

void OnKey(WindowManager& manager, const host::KeyEvent& event) {
    const unsigned vk = event.virtualKey & 0xFF;
    const bool wasDown = manager.Input().keys[vk];
    TrackModifiers(manager, event.modifiers);
    manager.Input().keys[vk] = event.down;
    manager.Queue().SetTextOwner(0);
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
    if (event.down) manager.Queue().SetTextOwner(serial);
    if (event.down) {
        // Text held for a commit that never came goes before the next key's.
        ReleaseHeldText(manager);
        manager.Input().keyTextExpected = !manager.Input().composition.empty();
    }
}

void OnText(WindowManager& manager, const host::TextEvent& event) {
    InputState& input = manager.Input();
    if (input.keyTextExpected) {
        input.keyTextExpected = false;
        input.heldKeyText += event.utf8;
        return;
    }
    QueueText(manager, event.utf8);
    ReleaseHeldText(manager);
}

void OnComposition(WindowManager& manager, const host::CompositionEvent& event) {
    InputState& input = manager.Input();
    input.composition = event.utf8;
    input.compositionCursor = std::min(event.cursor, event.utf8.size());
    // A key the input method took has no text of its own.
    input.keyTextExpected = false;
    if (input.composition.empty()) ReleaseHeldText(manager);
    if (HWND target = KeyTarget()) QueueInput(manager, StampedMessage(manager, target, WM_IME_COMPOSITION, 0, 0));
}

}  // namespace user

int GetCompositionTextA(char* buffer, int capacity, int* cursor) {
    user::WindowManager* manager = user::Manager();
    if (!manager) return 0;
    const user::InputState& input = manager->Input();
    if (cursor) *cursor = static_cast<int>(input.compositionCursor);
    if (!buffer || capacity <= 0) return static_cast<int>(input.composition.size());
    return static_cast<int>(utf8::CopyTruncated(input.composition, buffer, static_cast<std::size_t>(capacity)));
}
