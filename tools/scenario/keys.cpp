// Scenario key names: one table of named keys, ranges for letters, digits
// and function keys, and the US layout's characters.
#include "tools/scenario/keys.h"

#include <array>
#include <charconv>

#include "platform/host/host.h"
#include "platform/host/virtual_keys.h"

namespace scenario {
namespace {

// ParseKey searches by `name` and XdotoolKey by `virtualKey`, so each must be unique in the table;
// the first match wins.
struct NamedKey {
    std::string_view name;
    unsigned virtualKey;
    std::string_view xdotool;
};

inline constexpr std::array<NamedKey, 15> kNamedKeys{{
    {"Return", VK_RETURN, "Return"},
    {"Escape", VK_ESCAPE, "Escape"},
    {"Tab", VK_TAB, "Tab"},
    {"Space", VK_SPACE, "space"},
    {"Backspace", VK_BACK, "BackSpace"},
    {"Delete", VK_DELETE, "Delete"},
    {"Insert", VK_INSERT, "Insert"},
    {"Home", VK_HOME, "Home"},
    {"End", VK_END, "End"},
    {"PageUp", VK_PRIOR, "Prior"},
    {"PageDown", VK_NEXT, "Next"},
    {"Up", VK_UP, "Up"},
    {"Down", VK_DOWN, "Down"},
    {"Left", VK_LEFT, "Left"},
    {"Right", VK_RIGHT, "Right"},
}};

struct NamedModifier {
    std::string_view name;
    unsigned bit;
    std::string_view xdotool;
};
// In the order xdotool presses them.
inline constexpr std::array<NamedModifier, 3> kModifiers{{
    {"Ctrl", host::kControl, "ctrl"},
    {"Alt", host::kAlt, "alt"},
    {"Shift", host::kShift, "shift"},
}};

inline constexpr int kFunctionKeys = 12;

std::optional<unsigned> FunctionKey(std::string_view name) {
    if (name.size() < 2 || name[0] != 'F') return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // Refuses trailing characters as in "F5x" and a leading zero as in "F05", so each function key
    // has one spelling.
    if (error != std::errc{} || end != name.data() + name.size() || name[1] == '0') return std::nullopt;
    if (number < 1 || number > kFunctionKeys) return std::nullopt;
    // The function key codes are consecutive: "F5" gives VK_F1 + 4.
    return VK_F1 + static_cast<unsigned>(number - 1);
}

// One-character names are settled first, so "F" is the letter while "F1" goes on to FunctionKey.
// Letter case carries no meaning: "a" and "A" are the same key, and Shift has to be named.
std::optional<unsigned> BaseKey(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c);
        if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 'A');
        if (c >= '0' && c <= '9') return static_cast<unsigned>(c);
        return std::nullopt;
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == name) return named.virtualKey;
    }
    return FunctionKey(name);
}

// The reverse of BaseKey, with letters in lower case because Shift is written as a modifier of its
// own. A key found in none of the ranges or the table gives an empty string.
std::string BaseXdotoolName(unsigned virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return std::string(1, static_cast<char>(virtualKey - 'A' + 'a'));
    if (virtualKey >= '0' && virtualKey <= '9') return std::string(1, static_cast<char>(virtualKey));
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + kFunctionKeys) return "F" + std::to_string(virtualKey - VK_F1 + 1);
    for (const NamedKey& named : kNamedKeys) {
        if (named.virtualKey == virtualKey) return std::string(named.xdotool);
    }
    return {};
}

}  // namespace

// Peels modifiers off the front until no '+' is left to split at: "Ctrl+Shift+A" loses "Ctrl",
// then "Shift", and BaseKey gets "A". The modifiers may come in any order.
std::optional<Key> ParseKey(std::string_view name) {
    Key key;
    for (;;) {
        const std::size_t plus = name.find('+');
        // A '+' at the very end does not split, so "Ctrl+" reaches BaseKey whole and is refused
        // there.
        if (plus == std::string_view::npos || plus + 1 == name.size()) break;
        const std::string_view word = name.substr(0, plus);
        const NamedModifier* modifier = nullptr;
        for (const NamedModifier& candidate : kModifiers) {
            if (candidate.name == word) modifier = &candidate;
        }
        // An unknown word and a repeated modifier, as in "Ctrl+Ctrl+A", both make the whole name
        // invalid.
        if (modifier == nullptr || (key.modifiers & modifier->bit) != 0) return std::nullopt;
        key.modifiers |= modifier->bit;
        name.remove_prefix(plus + 1);
    }
    const std::optional<unsigned> base = BaseKey(name);
    if (!base) return std::nullopt;
    key.virtualKey = *base;
    return key;
}

// Modifiers come out in the table's order, not the order they were parsed in: "Shift+Ctrl+a"
// becomes "ctrl+shift+a".
std::string XdotoolKey(const Key& key) {
    std::string name;
    for (const NamedModifier& modifier : kModifiers) {
        if (key.modifiers & modifier.bit) name.append(modifier.xdotool).append("+");
    }
    return name + BaseXdotoolName(key.virtualKey);
}

std::string TextOfKey(const Key& key) {
    // With Ctrl or Alt held a key types nothing; the empty string makes Stroke leave out the text
    // event.
    if (key.modifiers & (host::kControl | host::kAlt)) return {};
    const bool shift = (key.modifiers & host::kShift) != 0;
    const unsigned vk = key.virtualKey;
    if (vk >= 'A' && vk <= 'Z') return std::string(1, static_cast<char>(shift ? vk : vk - 'A' + 'a'));
    if (vk >= '0' && vk <= '9') return std::string(1, shift ? kShiftedDigits[vk - '0'] : static_cast<char>(vk));
    if (vk == VK_SPACE) return " ";
    // Named keys other than Space, Return and Tab among them, report key events without text.
    return {};
}

}  // namespace scenario
