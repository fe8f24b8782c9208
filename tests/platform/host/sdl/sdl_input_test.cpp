// SDL input events as the platform hears them: screen points are the
// window's origin plus the local point, SDL's click count is ignored, text
// typed with Alt or Super held is dropped, the wheel counts in 120s.
#include <gtest/gtest.h>

#include "platform/host/sdl/sdl_input.h"
#include "platform/user/messages.h"

namespace {

using host::sdl::TranslateInput;

// Neither coordinate is zero and the two differ, so a translation that left the origin out or
// swapped the axes would miss the points expected below.
constexpr POINT kOrigin{300, 200};

// The initializer is positional, in SDL's field order. The state is SDL_PRESSED even for
// SDL_MOUSEBUTTONUP, so the release cases pass only when the direction is taken from the event
// type.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
    SDL_Event event{};
    event.button = SDL_MouseButtonEvent{type, 0, 1, 0, button, SDL_PRESSED, clicks, 0, x, y};
    return event;
}

// `mod` goes into the event's own keysym, apart from the modifier argument that TranslateInput
// takes for the other kinds of input.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}

// The event holds its text in a fixed array, so a longer string is cut to fit and still ends in a
// null.
SDL_Event Text(const char* utf8) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    return event;
}

TEST(SdlInput, MouseButtonsComeInScreenCoordinatesWithoutClickCounts) {
    struct Case {
        Uint32 type;
        Uint8 button;
        host::MouseButton expected;
        bool down;
    } cases[] = {
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, host::MouseButton::Left, true},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, host::MouseButton::Left, false},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, host::MouseButton::Right, true},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, host::MouseButton::Middle, false},
    };
    for (const Case& c : cases) {
        // A second click of a double-click looks like any other press.
        auto event = TranslateInput(Button(c.type, c.button, 12, -3, 2), kOrigin, KMOD_LSHIFT);
        ASSERT_TRUE(event);
        const auto* button = std::get_if<host::MouseButtonEvent>(&*event);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->button, c.expected);
        EXPECT_EQ(button->down, c.down);
        // 300 + 12 and 200 - 3: a local point above the window's top edge is carried through as it
        // is, not clamped.
        EXPECT_EQ(button->screen, (POINT{312, 197}));
        EXPECT_EQ(button->modifiers, host::kShift);
    }
    // A button with no counterpart gives an empty result, not an event with some default button.
    EXPECT_FALSE(TranslateInput(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1), kOrigin, 0));
}

TEST(SdlInput, MotionAndWheelCarryScreenPoints) {
    SDL_Event motion{};
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 40;
    motion.motion.y = 50;
    auto moved = TranslateInput(motion, kOrigin, KMOD_LCTRL);
    ASSERT_TRUE(moved);
    EXPECT_EQ(std::get<host::MouseMoveEvent>(*moved).screen, (POINT{340, 250}));
    EXPECT_EQ(std::get<host::MouseMoveEvent>(*moved).modifiers, host::kControl);

    SDL_Event wheel{};
    wheel.wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    wheel.wheel.mouseX = 5;
    wheel.wheel.mouseY = 6;
    auto turned = TranslateInput(wheel, kOrigin, 0);
    ASSERT_TRUE(turned);
    // Two notches of 120, with SDL's sign kept: -2 * 120 = -240.
    EXPECT_EQ(std::get<host::WheelEvent>(*turned).delta, -240);
    EXPECT_EQ(std::get<host::WheelEvent>(*turned).screen, (POINT{305, 206}));

    // Flipped means SDL reports the opposite sign, so the same y of -2 now gives 240.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(std::get<host::WheelEvent>(*TranslateInput(wheel, kOrigin, 0)).delta, 240);
    // No vertical turn gives no event at all, rather than one with a delta of 0.
    wheel.wheel.y = 0;  // Sideways only.
    wheel.wheel.x = 1;
    EXPECT_FALSE(TranslateInput(wheel, kOrigin, 0));
}

// A high-density window reports points, two of its pixels each at scale 2.
TEST(SdlInput, PointsOfAHighDensityWindowBecomeItsPixels) {
    SDL_Event motion{};
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 40;
    motion.motion.y = 50;
    // Only the local point is scaled, as the origin is already in pixels: 300 + 40 * 2 = 380 and
    // 200 + 50 * 2 = 300.
    EXPECT_EQ(std::get<host::MouseMoveEvent>(*TranslateInput(motion, kOrigin, 0, 2)).screen, (POINT{380, 300}));
    const auto pressed = TranslateInput(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 12, 3), kOrigin, 0, 2);
    EXPECT_EQ(std::get<host::MouseButtonEvent>(*pressed).screen, (POINT{324, 206}));
}

TEST(SdlInput, KeysCarryTheirVirtualKeyAndTheirOwnModifiers) {
    // The modifier argument is 0, so the kAlt expected below can only come from the key event
    // itself.
    auto down = TranslateInput(Key(SDL_KEYDOWN, SDLK_DOWN, KMOD_LALT), kOrigin, 0);
    ASSERT_TRUE(down);
    const auto& key = std::get<host::KeyEvent>(*down);
    EXPECT_EQ(key.virtualKey, VK_DOWN);
    EXPECT_TRUE(key.down);
    EXPECT_EQ(key.modifiers, host::kAlt);
    EXPECT_FALSE(std::get<host::KeyEvent>(*TranslateInput(Key(SDL_KEYUP, SDLK_F2, 0), kOrigin, 0)).down);
    // A key without a virtual key yields no event.
    EXPECT_FALSE(TranslateInput(Key(SDL_KEYDOWN, SDLK_F13, 0), kOrigin, 0));
}

TEST(SdlInput, TextIsDroppedWhileAltOrSuperIsHeld) {
    auto typed = TranslateInput(Text("\xC3\xA9"), kOrigin, KMOD_LSHIFT);
    ASSERT_TRUE(typed);
    EXPECT_EQ(std::get<host::TextEvent>(*typed).utf8, "\xC3\xA9");
    EXPECT_FALSE(TranslateInput(Text("d"), kOrigin, KMOD_LALT));
    EXPECT_FALSE(TranslateInput(Text("d"), kOrigin, KMOD_RGUI));
    // Num Lock is a lock state and not a held command key, so it must not suppress typing.
    EXPECT_TRUE(TranslateInput(Text(" "), kOrigin, KMOD_NUM));
}

}  // namespace
