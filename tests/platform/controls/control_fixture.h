// The button and static tests' fixture: built-in controls in a parent window
// that records what they tell it (commands, owner-draw requests), and pixel
// readers for what the screen shows.
#pragma once

#include <optional>
#include <vector>

#include "platform/controls/controls.h"
#include "tests/support/platform_test.h"

namespace control_test {

struct ParentMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::optional<DRAWITEMSTRUCT> draw;  // A copy of WM_DRAWITEM's record.
};

class ControlTest : public testing_support::PlatformTest {
protected:
    ControlTest();

    HWND MakeControl(LPCSTR className, LPCSTR text, DWORD style, RECT rect, int id = 100);
    std::vector<ParentMessage> Commands() const;
    std::vector<DRAWITEMSTRUCT> Draws() const;

    // What the screen shows at a client point, as a COLORREF.
    COLORREF Pixel(HWND hwnd, int x, int y) const;
    // The smallest client rectangle holding every pixel of `colour`, looking
    // `inset` pixels inside the client edges; empty when none.
    RECT BoxOf(HWND hwnd, COLORREF colour, int inset = 0) const;
    bool Shows(HWND hwnd, COLORREF colour, int inset = 0) const { return BoxOf(hwnd, colour, inset).right > 0; }

    HWND m_parent;
    std::vector<ParentMessage> m_log;
};

}  // namespace control_test
