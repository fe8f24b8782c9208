// The SDL key table: every key the platform names maps to its virtual key,
// keys it has no code for map to nothing, modifier states map bit by bit.
#include <gtest/gtest.h>

#include "platform/host/host.h"
#include "platform/host/sdl/sdl_keys.h"
#include "platform/user/messages.h"

namespace {

using host::sdl::ModifiersOf;
using host::sdl::VirtualKeyOf;

struct KeyCase {
    SDL_Keycode sdl;
    unsigned expected;
};

TEST(SdlKeys, MapsEachNamedKeyToItsVirtualKey) {
    const KeyCase cases[] = {
        {SDLK_a, 'A'},
        {SDLK_m, 'M'},
        {SDLK_z, 'Z'},
        {SDLK_0, '0'},
        {SDLK_9, '9'},
        {SDLK_F1, VK_F1},
        {SDLK_F2, VK_F2},
        {SDLK_F10, VK_F10},
        {SDLK_F12, VK_F12},
        {SDLK_LEFT, VK_LEFT},
        {SDLK_RIGHT, VK_RIGHT},
        {SDLK_UP, VK_UP},
        {SDLK_DOWN, VK_DOWN},
        {SDLK_HOME, VK_HOME},
        {SDLK_END, VK_END},
        {SDLK_PAGEUP, VK_PRIOR},
        {SDLK_PAGEDOWN, VK_NEXT},
        {SDLK_INSERT, VK_INSERT},
        {SDLK_DELETE, VK_DELETE},
        {SDLK_BACKSPACE, VK_BACK},
        {SDLK_TAB, VK_TAB},
        {SDLK_RETURN, VK_RETURN},
        {SDLK_KP_ENTER, VK_RETURN},
        {SDLK_ESCAPE, VK_ESCAPE},
        {SDLK_SPACE, VK_SPACE},
        {SDLK_LSHIFT, VK_SHIFT},
        {SDLK_RSHIFT, VK_SHIFT},
        {SDLK_LCTRL, VK_CONTROL},
        {SDLK_RCTRL, VK_CONTROL},
        {SDLK_LALT, VK_MENU},
        {SDLK_RALT, VK_MENU},
        {SDLK_KP_0, VK_NUMPAD0},
        {SDLK_KP_1, VK_NUMPAD0 + 1},
        {SDLK_KP_9, VK_NUMPAD0 + 9},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(VirtualKeyOf(c.sdl), c.expected) << SDL_GetKeyName(c.sdl);
}

TEST(SdlKeys, KeysWithoutAVirtualKeyMapToNothing) {
    // F13 lies right after F12 in SDL's numbering and must not become VK 0x7C.
    for (SDL_Keycode key : {SDLK_F13, SDLK_COMMA, SDLK_MINUS, SDLK_UNKNOWN, SDLK_AUDIOPLAY}) {
        EXPECT_EQ(VirtualKeyOf(key), 0u) << SDL_GetKeyName(key);
    }
}

TEST(SdlKeys, ModifierStatesMapBitByBit) {
    EXPECT_EQ(ModifiersOf(KMOD_NONE), 0u);
    EXPECT_EQ(ModifiersOf(KMOD_LSHIFT), host::kShift);
    EXPECT_EQ(ModifiersOf(KMOD_RCTRL), host::kControl);
    EXPECT_EQ(ModifiersOf(KMOD_RALT), host::kAlt);
    EXPECT_EQ(ModifiersOf(KMOD_LGUI), host::kSuper);
    EXPECT_EQ(ModifiersOf(KMOD_LSHIFT | KMOD_LCTRL | KMOD_NUM | KMOD_CAPS), host::kShift | host::kControl);
}

}  // namespace
