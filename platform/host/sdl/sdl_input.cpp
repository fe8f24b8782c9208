// The SDL host's input slice: keys, text, buttons, motion and the wheel.
#include "platform/host/sdl/sdl_input.h"

#include "platform/host/sdl/sdl_keys.h"

namespace host::sdl {
namespace {

inline constexpr int kWheelStep = 120;

// Where a mouse event's window-local point is on the screen.
struct Place {
    POINT origin;
    int pixelsPerPoint;

    POINT Screen(Sint32 x, Sint32 y) const { return {origin.x + x * pixelsPerPoint, origin.y + y * pixelsPerPoint}; }
};

std::optional<Event> Key(const SDL_KeyboardEvent& key) {
    const unsigned virtualKey = VirtualKeyOf(key.keysym.sym);
    if (virtualKey == 0) return std::nullopt;
    return KeyEvent{virtualKey, key.type == SDL_KEYDOWN, ModifiersOf(key.keysym.mod)};
}

// Alt+letter still produces text on SDL; the platform treats Alt+letter as a
// system key (a mnemonic), so its character must not reach an edit.
std::optional<Event> Text(const SDL_TextInputEvent& text, Uint16 modifiersNow) {
    if (modifiersNow & (KMOD_ALT | KMOD_GUI)) return std::nullopt;
    if (text.text[0] == '\0') return std::nullopt;
    return TextEvent{text.text};
}

// SDL gives the composition's cursor in characters; the platform counts bytes.
Event Composition(const SDL_TextEditingEvent& editing) {
    const std::string text = editing.text;
    std::size_t cursor = 0;
    for (Sint32 characters = 0; cursor < text.size() && characters < editing.start; ++characters) {
        do ++cursor;
        while (cursor < text.size() && (static_cast<unsigned char>(text[cursor]) & 0xC0) == 0x80);
    }
    return CompositionEvent{text, cursor};
}

// SDL's click count is ignored: the platform applies its own double-click rule.
std::optional<Event> Button(const SDL_MouseButtonEvent& button, const Place& place, Uint16 modifiersNow) {
    MouseButton which = MouseButton::Left;
    switch (button.button) {
        case SDL_BUTTON_LEFT:
            which = MouseButton::Left;
            break;
        case SDL_BUTTON_RIGHT:
            which = MouseButton::Right;
            break;
        case SDL_BUTTON_MIDDLE:
            which = MouseButton::Middle;
            break;
        default:
            return std::nullopt;
    }
    return MouseButtonEvent{which, button.type == SDL_MOUSEBUTTONDOWN, place.Screen(button.x, button.y),
                            ModifiersOf(modifiersNow)};
}

std::optional<Event> Wheel(const SDL_MouseWheelEvent& wheel, const Place& place, Uint16 modifiersNow) {
    int steps = wheel.y;
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
    if (steps == 0) return std::nullopt;
    return WheelEvent{place.Screen(wheel.mouseX, wheel.mouseY), steps * kWheelStep, ModifiersOf(modifiersNow)};
}

}  // namespace

std::optional<Event> TranslateInput(const SDL_Event& event, POINT windowOrigin, Uint16 sdlModifiersNow,
                                    int pixelsPerPoint) {
    const Place place{windowOrigin, pixelsPerPoint};
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return Key(event.key);
        case SDL_TEXTINPUT:
            return Text(event.text, sdlModifiersNow);
        case SDL_TEXTEDITING:
            return Composition(event.edit);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return Button(event.button, place, sdlModifiersNow);
        case SDL_MOUSEMOTION:
            return MouseMoveEvent{place.Screen(event.motion.x, event.motion.y), ModifiersOf(sdlModifiersNow)};
        case SDL_MOUSEWHEEL:
            return Wheel(event.wheel, place, sdlModifiersNow);
        default:
            return std::nullopt;
    }
}

}  // namespace host::sdl
