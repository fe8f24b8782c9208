// Scenario key names: "Return", "F2", "Alt+Down", "Ctrl+Shift+Home" and the
// like, with the virtual key and modifiers they stand for, the characters
// they type and their names for xdotool.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scenario {

// What Shift+0 .. Shift+9 type on a US keyboard.
inline constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";

struct Key {
    unsigned virtualKey = 0;  // The platform's VK_ code.
    unsigned modifiers = 0;   // host::Modifier bits: Shift, Ctrl, Alt.
    friend bool operator==(const Key&, const Key&) = default;
};

// A key name: modifiers "Shift+", "Ctrl+", "Alt+" (each once, any order)
// before one of A-Z, 0-9, F1-F12, Return, Escape, Tab, Space, Backspace,
// Delete, Insert, Home, End, PageUp, PageDown, Up, Down, Left, Right.
// Nothing for anything else, so a misspelt name fails loudly.
std::optional<Key> ParseKey(std::string_view name);

// The key as xdotool's `key` command names it ("ctrl+alt+Down", "shift+a").
std::string XdotoolKey(const Key& key);

// The text a press of the key types on a US keyboard (what a display system
// reports besides the key): letters, digits, their shifted symbols, space;
// nothing while Ctrl or Alt is held and for keys that type no character.
std::string TextOfKey(const Key& key);

}  // namespace scenario
