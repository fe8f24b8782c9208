// framework::Platform: bringing one platform instance up and down in order.
#include "platform/framework/platform.h"

#include <cassert>

#include "platform/controls/api/builtin_classes.h"
#include "platform/framework/wnd.h"

namespace framework {
namespace {

void RegisterPlainWindowClass() {
    WNDCLASSA windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(HINSTANCE(), IDC_ARROW);
    windowClass.hbrBackground = SysColorBrushValue(COLOR_WINDOW);
    windowClass.lpszClassName = kPlainWindowClass;
    RegisterClassA(&windowClass);
}

void DestroyTopLevelWindows() {
    // Each pass destroys the first remaining top-level window; a window that
    // refuses to go ends the passes.
    while (HWND top = GetTopWindow(HWND())) {
        if (!DestroyWindow(top)) break;
    }
}

}  // namespace

Platform::Platform(host::Host& host)
    : m_state(std::make_unique<framework::State>()), m_instance(std::make_unique<user::Instance>(host)) {
    RegisterBuiltInControls();
    RegisterPlainWindowClass();
}

Platform::~Platform() {
    assert(m_part.Get().IsOnItsThread() && "a platform goes on the thread that made it");
    DestroyTopLevelWindows();
    m_state->Release();
    m_instance.reset();  // Window objects may still see messages here; the state is still there.
    m_part.Leave();
}

Platform& Platform::Current() {
    assert(Exists() && "no framework platform instance on this thread");
    return *platform::Context::Current()->Platform();
}

bool Platform::Exists() {
    const platform::Context* context = platform::Context::Current();
    return context && context->Platform();
}

void Platform::RunUntilIdle() {
    assert(m_part.Get().IsOnItsThread() && "a platform runs on the thread that made it");
    m_instance->RunUntilIdle([](MSG& msg) { return CWnd::WalkPreTranslateTree(HWND(), &msg) != FALSE; });
}

}  // namespace framework
