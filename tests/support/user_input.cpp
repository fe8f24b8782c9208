// The tests' input helpers over the headless host.
#include "tests/support/user_input.h"

namespace testing_support {

using host::MouseButton;

// `client` is a copy, converted in place, so the caller's point stays as it was.
POINT UserInput::ScreenPoint(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    return client;
}

// The window serves only to convert the point; the host gets a screen position and no target, so a
// window on top or one with the capture may get the click. Converting on each call keeps the point
// right after the window has moved.
void UserInput::Click(HWND hwnd, POINT client, MouseButton button, unsigned modifiers) {
    Host().Click(ScreenPoint(hwnd, client), button, modifiers);
    RunUntilIdle();
}

// The host gets both clicks as one call, and the loop runs only after it, unlike two calls of
// Click.
void UserInput::DoubleClick(HWND hwnd, POINT client) {
    Host().DoubleClick(ScreenPoint(hwnd, client));
    RunUntilIdle();
}

// The loop runs while the button is still down, so a test can check the pressed state before
// MouseUp.
void UserInput::MouseDown(HWND hwnd, POINT client, unsigned modifiers) {
    Host().MouseDown(MouseButton::Left, ScreenPoint(hwnd, client), modifiers);
    RunUntilIdle();
}

void UserInput::MouseMove(HWND hwnd, POINT client, unsigned modifiers) {
    Host().MouseMove(ScreenPoint(hwnd, client), modifiers);
    RunUntilIdle();
}

void UserInput::MouseUp(HWND hwnd, POINT client, unsigned modifiers) {
    Host().MouseUp(MouseButton::Left, ScreenPoint(hwnd, client), modifiers);
    RunUntilIdle();
}

void UserInput::Click(POINT screen, unsigned modifiers) {
    Host().Click(screen, MouseButton::Left, modifiers);
    RunUntilIdle();
}

void UserInput::Key(unsigned key, unsigned modifiers) {
    Host().Key(key, modifiers);
    RunUntilIdle();
}

void UserInput::KeyDown(unsigned key, unsigned modifiers) {
    Host().KeyDown(key, modifiers);
    RunUntilIdle();
}

void UserInput::KeyUp(unsigned key, unsigned modifiers) {
    Host().KeyUp(key, modifiers);
    RunUntilIdle();
}

void UserInput::Type(std::string_view text) {
    Host().Type(text);
    RunUntilIdle();
}

}  // namespace testing_support
