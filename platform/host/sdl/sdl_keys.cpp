// The SDL host's key slice: one table from SDL key codes to virtual keys.
#include "platform/host/sdl/sdl_keys.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/host/host.h"
#include "platform/host/virtual_keys.h"

namespace host::sdl {
namespace {

// Keys whose codes are not a range of SDL's key space.
constexpr std::array<std::pair<SDL_Keycode, unsigned>, 28> kSingleKeys{{
    {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB},          {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},  {SDLK_SPACE, VK_SPACE},      {SDLK_PAGEUP, VK_PRIOR},  {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},        {SDLK_HOME, VK_HOME},        {SDLK_LEFT, VK_LEFT},     {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},    {SDLK_DOWN, VK_DOWN},        {SDLK_INSERT, VK_INSERT}, {SDLK_DELETE, VK_DELETE},
    {SDLK_LSHIFT, VK_SHIFT},   {SDLK_RSHIFT, VK_SHIFT},     {SDLK_LCTRL, VK_CONTROL}, {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},      {SDLK_RALT, VK_MENU},        {SDLK_LGUI, VK_LWIN},     {SDLK_RGUI, VK_LWIN},
    {SDLK_PAUSE, VK_PAUSE},    {SDLK_CAPSLOCK, VK_CAPITAL}, {SDLK_KP_0, VK_NUMPAD0},  {SDLK_APPLICATION, VK_APPS},
}};

// SDL numbers F1..F12 and the keypad digits 1..9 contiguously, but its
// keypad 0 comes after 9, hence the single entry above.
std::optional<unsigned> RangeKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<unsigned>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<unsigned>(key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + static_cast<unsigned>(key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return VK_NUMPAD0 + 1 + static_cast<unsigned>(key - SDLK_KP_1);
    return std::nullopt;
}

}  // namespace

unsigned VirtualKeyOf(SDL_Keycode key) {
    if (auto ranged = RangeKey(key)) return *ranged;
    for (const auto& [sdlKey, virtualKey] : kSingleKeys) {
        if (sdlKey == key) return virtualKey;
    }
    return 0;
}

unsigned ModifiersOf(Uint16 sdlModifiers) {
    unsigned modifiers = 0;
    if (sdlModifiers & KMOD_SHIFT) modifiers |= kShift;
    if (sdlModifiers & KMOD_CTRL) modifiers |= kControl;
    if (sdlModifiers & KMOD_ALT) modifiers |= kAlt;
    if (sdlModifiers & KMOD_GUI) modifiers |= kSuper;
    return modifiers;
}

}  // namespace host::sdl
