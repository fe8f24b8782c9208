// TranslateMessage: a key-down read from the queue becomes the characters it
// typed, queued in front so they come next. The text the host reported with
// the key wins; without it, Space, Enter, Tab, Escape and Backspace give
// their control characters, Ctrl with a letter gives 1..26, and Alt with a
// letter or digit gives WM_SYSCHAR.
#include "platform/base/utf8.h"
#include "platform/user/window_manager.h"

using namespace user;

namespace {

std::optional<char32_t> ControlCharacter(WPARAM vk, bool control) {
    switch (vk) {
        case VK_SPACE:
            return U' ';
        case VK_RETURN:
            return U'\r';
        case VK_TAB:
            return U'\t';
        case VK_ESCAPE:
            return U'\x1b';
        case VK_BACK:
            return U'\b';
        default:
            break;
    }
    if (control && vk >= 'A' && vk <= 'Z') return static_cast<char32_t>(vk - 'A' + 1);
    return std::nullopt;
}

bool SameMessage(const MSG& a, const MSG& b) {
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam &&
           a.time == b.time;
}

void QueueFront(WindowManager& manager, std::vector<MSG>& characters) {
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
        manager.Queue().Post(*it, {}, true);
    }
}

MSG CharacterMessage(const MSG& key, UINT message, char32_t codePoint) {
    MSG msg = key;
    msg.message = message;
    msg.wParam = codePoint;
    msg.lParam = key.lParam;
    return msg;
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
    WindowManager* manager = Manager();
    if (!manager || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    std::string text;
    std::optional<QueuedMessage>& lastKeyDown = manager->Queue().LastKeyDown();
    if (lastKeyDown && SameMessage(lastKeyDown->msg, *msg)) {
        text = std::move(lastKeyDown->text);
        lastKeyDown.reset();
    }
    std::vector<MSG> characters;
    if (msg->message == WM_SYSKEYDOWN) {
        const WPARAM vk = msg->wParam;
        const bool letterOrDigit = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
        if (letterOrDigit)
            characters.push_back(CharacterMessage(*msg, WM_SYSCHAR, vk >= 'A' && vk <= 'Z' ? vk + 32 : vk));
    } else if (!text.empty()) {
        for (std::size_t offset = 0; offset < text.size();) {
            characters.push_back(CharacterMessage(*msg, WM_CHAR, utf8::Decode(text, offset)));
        }
    } else if (auto control = ControlCharacter(msg->wParam, manager->Input().messageKeys[VK_CONTROL])) {
        characters.push_back(CharacterMessage(*msg, WM_CHAR, *control));
    }
    QueueFront(*manager, characters);
    return characters.empty() ? FALSE : TRUE;
}
