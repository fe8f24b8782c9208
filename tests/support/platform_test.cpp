// The platform test fixture: the instance, the test window classes and the
// helpers that drive them.
#include "tests/support/platform_test.h"

namespace testing_support {

namespace {
// Sets up the platform over a headless host and routes each test window's messages to its own
// handler. CreateTestWindow stores the handler and passes its address as the creation parameter;
// TestWindowProc saves that address under this property at WM_NCCREATE and looks it up for each
// message. The other creation helpers only fill in a WindowSpec and go through CreateTestWindow.
inline constexpr LPCSTR kHandlerProp = "SlatTestHandler";
}  // namespace

PlatformTest::PlatformTest(double scale) {
    // The scale is set before the instance is built on the host.
    m_host.SetDesktopScale(scale);
    m_instance = std::make_unique<user::Instance>(m_host);
    WNDCLASSA windowClass;
    windowClass.lpfnWndProc = &PlatformTest::TestWindowProc;
    windowClass.hbrBackground = SysColorBrushValue(COLOR_WINDOW);
    windowClass.lpszClassName = kTestClass;
    RegisterClassA(&windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpszClassName = kDoubleClickClass;
    RegisterClassA(&windowClass);
}

// Ends the instance while the host and the handlers that windows point to still exist.
PlatformTest::~PlatformTest() { m_instance.reset(); }

LRESULT PlatformTest::TestWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetPropA(hwnd, kHandlerProp, cs->lpCreateParams);
    }
    auto* handler = static_cast<Handler*>(GetPropA(hwnd, kHandlerProp));
    // Messages before WM_NCCREATE find no property. A window made without a handler still has an
    // empty one stored, and calling an empty std::function would throw, so both are tested.
    if (handler && *handler) {
        if (auto answer = (*handler)(hwnd, message, wParam, lParam)) return *answer;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND PlatformTest::CreateTestWindow(const WindowSpec& windowSpec) {
    Handler* handler = &m_handlers.emplace_back(windowSpec.handler);
    const RECT& r = windowSpec.rect;
    // The rectangle's edges become a width and height: {100, 100, 400, 300} gives 300 by 200. The
    // id travels in the menu parameter, which for a child window is its control id.
    return CreateWindowExA(windowSpec.exStyle, windowSpec.className, windowSpec.text, windowSpec.style, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, windowSpec.parent,
                           HMENU::FromValue(static_cast<std::uint32_t>(windowSpec.id)), GetModuleHandleA(nullptr),
                           handler);
}

HWND PlatformTest::CreateTopLevel(RECT rect, Handler handler) {
    WindowSpec windowSpec;
    windowSpec.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    windowSpec.rect = rect;
    windowSpec.text = "Test";
    windowSpec.handler = std::move(handler);
    return CreateTestWindow(windowSpec);
}

HWND PlatformTest::CreateChild(HWND parent, RECT rect, int id, Handler handler, DWORD style) {
    WindowSpec windowSpec;
    windowSpec.style = style;
    windowSpec.rect = rect;
    windowSpec.parent = parent;
    windowSpec.id = id;
    windowSpec.handler = std::move(handler);
    return CreateTestWindow(windowSpec);
}

HWND PlatformTest::CreateActiveParent(Handler handler) {
    WindowSpec windowSpec;
    windowSpec.style = WS_POPUP | WS_VISIBLE;
    windowSpec.rect = {100, 100, 400, 400};
    windowSpec.handler = std::move(handler);
    HWND parent = CreateTestWindow(windowSpec);
    SetActiveWindow(parent);
    return parent;
}

std::uint32_t PlatformTest::ScreenPixel(HWND hwnd, POINT client) const {
    return m_host.ScreenPixel(ScreenPoint(hwnd, client));
}

}  // namespace testing_support
