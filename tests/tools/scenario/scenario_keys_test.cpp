// Scenario key names: what each stands for, its xdotool name, its text.
#include <gtest/gtest.h>

#include "platform/host/host.h"
#include "platform/user/messages.h"
#include "tools/scenario/keys.h"

namespace {

using namespace scenario;

// Each name is parsed and the resulting key turned back into xdotool's name. Modifiers come out as
// ctrl, alt, shift whatever order they were written in, and a letter is stored as its capital's
// code but named in lower case.
TEST(ScenarioKeys, NamesMapToKeysAndXdotoolNames) {
    struct Case {
        const char* name;
        Key key;
        const char* xdotool;
    } cases[] = {
        {"Return", {VK_RETURN, 0}, "Return"},
        {"Escape", {VK_ESCAPE, 0}, "Escape"},
        {"Tab", {VK_TAB, 0}, "Tab"},
        {"Shift+Tab", {VK_TAB, host::kShift}, "shift+Tab"},
        {"Space", {VK_SPACE, 0}, "space"},
        {"Backspace", {VK_BACK, 0}, "BackSpace"},
        {"Delete", {VK_DELETE, 0}, "Delete"},
        {"Insert", {VK_INSERT, 0}, "Insert"},
        {"PageUp", {VK_PRIOR, 0}, "Prior"},
        {"PageDown", {VK_NEXT, 0}, "Next"},
        {"F2", {VK_F2, 0}, "F2"},
        {"F12", {VK_F12, 0}, "F12"},
        {"Alt+Down", {VK_DOWN, host::kAlt}, "alt+Down"},
        {"Shift+Alt+Ctrl+Home", {VK_HOME, host::kShift | host::kAlt | host::kControl}, "ctrl+alt+shift+Home"},
        {"a", {'A', 0}, "a"},
        {"Ctrl+Z", {'Z', host::kControl}, "ctrl+z"},
        {"7", {'7', 0}, "7"},
    };
    for (const Case& c : cases) {
        const auto key = ParseKey(c.name);
        // Stops before the dereferences below, which need a parsed key.
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(*key, c.key) << c.name;
        EXPECT_EQ(XdotoolKey(*key), c.xdotool) << c.name;
    }
    // Names are case-sensitive, and xdotool's own "Prior" is not accepted for PageUp. A number
    // with a leading zero, a modifier alone and two letters together are refused too.
    for (const char* bad : {"", "Enter", "return", "Page_Down", "Prior", "F0", "F01", "Win+A", "Ctrl", "AB", "+"}) {
        EXPECT_FALSE(ParseKey(bad)) << bad;
    }
}

// Ctrl or Alt takes the text away from a letter, while Shift picks the other character, such as
// "%" for 5. Return, Tab and Backspace give no text, though they have control characters.
TEST(ScenarioKeys, KeysTypeWhatAUsKeyboardTypes) {
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"a", "a"},        {"Shift+A", "A"}, {"5", "5"},           {"Shift+5", "%"}, {"Shift+0", ")"},
        {"Space", " "},    {"Ctrl+A", ""},   {"Alt+A", ""},        {"Return", ""},   {"Tab", ""},
        {"Backspace", ""}, {"F2", ""},       {"Shift+Space", " "},
    };
    for (const Case& c : cases) EXPECT_EQ(TextOfKey(*ParseKey(c.name)), c.text) << c.name;
}

}  // namespace
