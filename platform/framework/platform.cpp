// framework::Platform: bringing one platform instance up and down in order.
#include "platform/framework/platform.h"

#include <cassert>

#include "platform/controls/api/builtin_classes.h"
#include "platform/framework/wnd.h"

namespace framework {
namespace {

Platform* g_current = nullptr;  // The current platform instance, as user::Instance keeps its own.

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
    : m_state(std::make_unique<framework::State>()),
      m_instance(std::make_unique<user::Instance>(host)),
      m_previous(g_current) {
    g_current = this;
    RegisterBuiltInControls();
    RegisterPlainWindowClass();
}

Platform::~Platform() {
    DestroyTopLevelWindows();
    m_state->Release();
    m_instance.reset();  // Window objects may still see messages here; the state is still there.
    g_current = m_previous;
}

Platform& Platform::Current() {
    assert(g_current && "no framework platform instance exists");
    return *g_current;
}

bool Platform::Exists() { return g_current != nullptr; }

void Platform::RunUntilIdle() {
    m_instance->RunUntilIdle([](MSG& msg) { return CWnd::WalkPreTranslateTree(HWND(), &msg) != FALSE; });
}

}  // namespace framework
