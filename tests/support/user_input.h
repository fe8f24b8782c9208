// The tests' input as a person gives it: clicks, presses, moves, keys and
// typed text through the headless host, each step followed by running the
// loop until it is idle, so that what the input causes has happened when
// the step returns. Fixtures derive from it and name their host and how they
// run the loop.
#pragma once

#include <string_view>

#include "platform/host/headless/headless_host.h"
#include "platform/user/user.h"

namespace testing_support {

class UserInput {
public:
    // The screen point of a client point of hwnd.
    static POINT ScreenPoint(HWND hwnd, POINT client);

    // The mouse, at client points of hwnd.
    void Click(HWND hwnd, POINT client, host::MouseButton button = host::MouseButton::Left, unsigned modifiers = 0);
    void DoubleClick(HWND hwnd, POINT client);
    void MouseDown(HWND hwnd, POINT client, unsigned modifiers = 0);
    void MouseMove(HWND hwnd, POINT client, unsigned modifiers = 0);
    void MouseUp(HWND hwnd, POINT client, unsigned modifiers = 0);
    // A left click at a screen point.
    void Click(POINT screen, unsigned modifiers = 0);

    // The keyboard: a key pressed and released, or only pressed or released;
    // text as a keyboard layout gives it.
    void Key(unsigned key, unsigned modifiers = 0);
    void KeyDown(unsigned key, unsigned modifiers = 0);
    void KeyUp(unsigned key, unsigned modifiers = 0);
    void Type(std::string_view text);

protected:
    UserInput() = default;
    virtual ~UserInput() = default;
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

    virtual host::HeadlessHost& Host() = 0;
    // Runs the loop until no message waits; every step ends with it.
    virtual void RunUntilIdle() = 0;
};

}  // namespace testing_support
