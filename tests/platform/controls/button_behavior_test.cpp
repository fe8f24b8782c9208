// The push button's press rules on their own: sequences of input and the
// pushed look and clicks they give.
#include "platform/controls/button_behavior.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controls::button {
namespace {

// One input: 'd' left down, 'i'/'o' move inside/outside, 'U'/'u' left up
// inside/outside, 'S'/'s' Space down/up, 'x' cancel, 'H'/'h' held on/off.
// Answers the pushed look after each input ('P' pushed, '-' not) and the
// number of clicks.
struct Played {
    std::string looks;
    int clicks = 0;
};

Played Play(const std::string& inputs) {
    ButtonBehavior behavior;
    Played run;
    for (char input : inputs) {
        Outcome outcome = Outcome::None;
        switch (input) {
            case 'd':
                behavior.MouseDown();
                break;
            case 'i':
                behavior.MouseMove(Inside::Yes);
                break;
            case 'o':
                behavior.MouseMove(Inside::No);
                break;
            case 'U':
                outcome = behavior.MouseUp(Inside::Yes);
                break;
            case 'u':
                outcome = behavior.MouseUp(Inside::No);
                break;
            case 'S':
                behavior.SpaceDown();
                break;
            case 's':
                outcome = behavior.SpaceUp();
                break;
            case 'x':
                behavior.Cancel();
                break;
            case 'H':
                behavior.SetHeld(true);
                break;
            case 'h':
                behavior.SetHeld(false);
                break;
        }
        run.looks += behavior.Pushed() ? 'P' : '-';
        if (outcome == Outcome::Click) ++run.clicks;
    }
    return run;
}

struct Case {
    const char* name;
    const char* inputs;
    const char* looks;
    int clicks;
};

TEST(ButtonBehavior, PressHoldAndReleaseRules) {
    const std::vector<Case> cases = {
        {"release inside clicks", "dU", "P-", 1},
        {"release outside does not click", "dou", "P--", 0},
        {"pushed only while the cursor is inside", "doiU", "P-P-", 1},
        {"back inside then released outside", "doiu", "P-P-", 0},
        {"a moved-out press released inside still clicks", "doU", "P--", 1},
        {"moves without a press change nothing", "ioU", "---", 0},
        {"space press and release clicks", "Ss", "P-", 1},
        {"space repeat clicks once", "SSSs", "PPP-", 1},
        {"space up without its down", "s", "-", 0},
        {"space during a mouse press is ignored", "dSsU", "PPP-", 1},
        {"cancel ends a mouse press", "dxU", "P--", 0},
        {"cancel ends a space press", "Sxs", "P--", 0},
        {"held look never clicks", "Hh", "P-", 0},
        {"held look outlasts a press", "HdoUh", "PPPP-", 1},
        {"two quick presses are two clicks", "dUdU", "P-P-", 2},
    };
    for (const Case& c : cases) {
        const Played run = Play(c.inputs);
        EXPECT_EQ(run.looks, c.looks) << c.name;
        EXPECT_EQ(run.clicks, c.clicks) << c.name;
    }
}

}  // namespace
}  // namespace controls::button
