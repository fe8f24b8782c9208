// Which display system the SDL host opens, from the session's and the
// user's environment variables.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/sdl/display_choice.h"

namespace {

using host::sdl::ChooseDisplay;
using host::sdl::DisplayEnvironment;
using host::sdl::DisplaySystem;

// Passes fixed sets of environment values to ChooseDisplay and checks the systems it lists, in
// order, whether the user named one, and the error text. The table holds the accepted settings,
// for which the error must stay empty. The second test holds unknown names, for which the list
// must be empty and the error must quote the variable with its value.
constexpr DisplaySystem X = DisplaySystem::X11;
constexpr DisplaySystem W = DisplaySystem::Wayland;

// The environment's values stand in this order: X display, Wayland display, session type, the
// program's own variable, SDL's variable; nullptr means unset.
struct Case {
    const char* what;
    DisplayEnvironment environment;
    std::vector<DisplaySystem> order;
    bool named;
};

TEST(DisplayChoice, TheSessionAndTheUserPickTheSystem) {
    const Case cases[] = {
        {"an X session", {":0", nullptr, "x11", nullptr, nullptr}, {X, W}, false},
        {"X and a compositor, no session type", {":0", "wayland-0", nullptr, nullptr, nullptr}, {X, W}, false},
        {"a compositor without X", {nullptr, "wayland-0", nullptr, nullptr, nullptr}, {W, X}, false},
        {"an empty DISPLAY counts as none", {"", "wayland-0", nullptr, nullptr, nullptr}, {W, X}, false},
        {"a Wayland session with Xwayland", {":0", "wayland-0", "wayland", nullptr, nullptr}, {W, X}, false},
        {"the user asks for X in a Wayland session", {":0", "wayland-0", "wayland", "x11", nullptr}, {X}, true},
        {"the user asks for Wayland", {":0", "wayland-0", "x11", "wayland", nullptr}, {W}, true},
        {"SDL's own variable", {":0", "wayland-0", nullptr, nullptr, "wayland"}, {W}, true},
        {"ours before SDL's", {":0", "wayland-0", nullptr, "x11", "wayland"}, {X}, true},
        {"nothing set", {}, {X, W}, false},
    };
    for (const Case& c : cases) {
        const host::sdl::DisplayChoice choice = ChooseDisplay(c.environment);
        // A system the user named stands alone in the list, with no fallback; otherwise both are
        // listed, the preferred one first.
        EXPECT_EQ(choice.order, c.order) << c.what;
        EXPECT_EQ(choice.named, c.named) << c.what;
        EXPECT_TRUE(choice.error.empty()) << c.what;
    }
}

TEST(DisplayChoice, ANameOfNoSystemIsRefusedWithTheVariable) {
    const auto ours = ChooseDisplay({":0", nullptr, nullptr, "mir", nullptr});
    EXPECT_TRUE(ours.order.empty());
    EXPECT_NE(ours.error.find("SLATLINE_DISPLAY=mir"), std::string::npos) << ours.error;
    // SDL's variable is held to the same rule when the program's own is unset.
    const auto sdls = ChooseDisplay({":0", nullptr, nullptr, nullptr, "dummy"});
    EXPECT_TRUE(sdls.order.empty());
    EXPECT_NE(sdls.error.find("SDL_VIDEODRIVER=dummy"), std::string::npos) << sdls.error;
}

}  // namespace
