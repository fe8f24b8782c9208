// The test fixture of the platform's tests: a fresh headless host and
// platform instance per test, a plain window class whose messages go to a
// per-window handler, the input helpers (user_input.h) and running the loop.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "platform/host/headless/headless_host.h"
#include "platform/user/instance.h"
#include "platform/user/user.h"
#include "tests/support/user_input.h"

namespace testing_support {

// Answers a message, or std::nullopt to leave it to DefWindowProcA.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

// The test window classes: kTestClass without CS_DBLCLKS, kDoubleClickClass with it.
inline constexpr LPCSTR kTestClass = "SlatTestWindow";
inline constexpr LPCSTR kDoubleClickClass = "SlatTestWindowDbl";

struct WindowSpec {
    DWORD style = WS_OVERLAPPED | WS_VISIBLE;
    DWORD exStyle = 0;
    RECT rect = {100, 100, 400, 300};  // Parent client coordinates, or screen for a top-level window.
    HWND parent;
    int id = 0;
    LPCSTR className = kTestClass;
    LPCSTR text = "";
    Handler handler;
};

class PlatformTest : public ::testing::Test, public UserInput {
protected:
    // `scale`: the desktop's scale the platform draws at.
    explicit PlatformTest(double scale = 1.0);
    ~PlatformTest() override;

    host::HeadlessHost& Host() override { return m_host; }
    user::Instance& Platform() { return *m_instance; }

    HWND CreateTestWindow(const WindowSpec& windowSpec);
    // A top-level window with a caption, and a child of it.
    HWND CreateTopLevel(RECT rect = {100, 100, 400, 300}, Handler handler = {});
    HWND CreateChild(HWND parent, RECT rect, int id = 0, Handler handler = {}, DWORD style = WS_CHILD | WS_VISIBLE);
    // A captionless top-level window, made active, for controls to notify.
    HWND CreateActiveParent(Handler handler);

    void RunUntilIdle() override { m_instance->RunUntilIdle(); }
    // The host's record of a top-level window's surface.
    const host::HeadlessHost::SurfaceState* SurfaceOf(HWND topLevel) const {
        return m_host.Find(user::HostSurfaceOf(topLevel));
    }
    // The presented pixel at a client point of a window, as the screen shows it.
    std::uint32_t ScreenPixel(HWND hwnd, POINT client) const;

private:
    static LRESULT TestWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    host::HeadlessHost m_host;
    std::list<Handler> m_handlers;  // Stable addresses, outliving every window.
    std::unique_ptr<user::Instance> m_instance;
};

}  // namespace testing_support
