// The window manager on the SDL host while another program is in front: the
// program's own focus moves never raise its window nor take the keyboard
// back from the other program. Runs where DISPLAY names an X server.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/host/sdl/sdl_host.h"
#include "platform/user/instance.h"
#include "platform/user/user.h"
#include "tests/platform/host/sdl/on_display.h"

// Last: its macros would rewrite names in the headers above.
#include <X11/Xlib.h>

namespace {

constexpr LPCSTR kClass = "SlatForegroundTest";
HWND g_focusAfterLoss;  // Where a window that loses the focus sends it, as an edit ending does.

LRESULT Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KILLFOCUS && g_focusAfterLoss && hwnd != g_focusAfterLoss) SetFocus(g_focusAfterLoss);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Another program on the display, with a window of its own.
class OtherProgram {
public:
    OtherProgram() : m_display(XOpenDisplay(nullptr)) {
        if (!m_display) return;
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 120, 80, 0, 0, 0);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
    }
    ~OtherProgram() {
        if (m_display) XCloseDisplay(m_display);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool Connected() const { return m_display != nullptr; }
    // The user clicks into the other program: it comes to the front with the keyboard.
    void TakeTheForeground() {
        XRaiseWindow(m_display, m_window);
        XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
        XSync(m_display, False);
    }
    bool HasTheKeyboard() const {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        return focus == m_window;
    }
    // True when the other program's window is the topmost window on the screen.
    bool OnTop() const {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count);
        Window top = 0;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable)
                top = children[i];
        }
        if (children) XFree(children);
        return top == m_window;
    }

private:
    Display* m_display;
    Window m_window = 0;
};

class SdlForegroundOnDisplay : public OnDisplayTest {
protected:
    void SetUp() override {
        OnDisplayTest::SetUp();
        if (IsSkipped()) return;
        m_platform = std::make_unique<user::Instance>(*m_host);
        WNDCLASSA windowClass;
        windowClass.lpfnWndProc = &Procedure;
        windowClass.lpszClassName = kClass;
        RegisterClassA(&windowClass);
    }
    void TearDown() override { g_focusAfterLoss = HWND(); }

    // Runs the platform's queue for a while: the display answers in its own time.
    void RunFor(Uint32 ms) {
        const Uint32 end = SDL_GetTicks() + ms;
        while (!SDL_TICKS_PASSED(SDL_GetTicks(), end)) {
            m_platform->RunUntilIdle();
            SDL_Delay(5);
        }
    }

    std::unique_ptr<user::Instance> m_platform;
};

TEST_F(SdlForegroundOnDisplay, AFocusMoveWhileAnotherProgramIsInFrontTakesNothingFromIt) {
    OtherProgram other;
    ASSERT_TRUE(other.Connected());
    HWND top = CreateWindowExA(0, kClass, "focus", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 200, 150, 300, 200, HWND(),
                               HMENU(), HINSTANCE(), nullptr);
    HWND editing =
        CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, top, HMENU(), HINSTANCE(), nullptr);
    HWND list =
        CreateWindowExA(0, kClass, "", WS_CHILD | WS_VISIBLE, 10, 40, 100, 20, top, HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(top && editing && list);
    SetFocus(editing);
    RunFor(300);
    ASSERT_FALSE(other.HasTheKeyboard());
    ASSERT_FALSE(other.OnTop());

    g_focusAfterLoss = list;  // Losing the focus ends the "edit", which focuses the list.
    other.TakeTheForeground();
    RunFor(400);
    EXPECT_EQ(GetFocus(), list);
    EXPECT_TRUE(other.HasTheKeyboard()) << "the program took the keyboard back";
    EXPECT_TRUE(other.OnTop()) << "the program raised its window over the other one";
    DestroyWindow(top);
}

}  // namespace
