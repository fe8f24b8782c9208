// CWinApp: the one application object, its loop and its resources.
#include "platform/framework/win_app.h"

#include <filesystem>
#include <system_error>

#include "platform/framework/wnd.h"

namespace {

CWinApp* g_app = nullptr;  // The application object: the one the program names theApp.

// Takes the stem of the running executable's path, so a program at /opt/tools/planner.bin is named
// "planner". The error_code overload reports a failed read without throwing, and that case and an
// empty stem both give "Application".
std::string ProgramName() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.stem().empty()) return "Application";
    return program.stem().string();
}

}  // namespace

const framework::MessageEntry CWinApp::kMessageEntries[] = {
    OnCommandId<ID_HELP>(&CWinApp::OnHelp),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CWinApp, CCmdTarget)
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CWinApp, CCmdTarget)

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName ? lpszAppName : ProgramName()) {
    // Points into m_strAppName's own buffer, so it stays valid only while that string lives
    // unchanged.
    m_pszAppName = m_strAppName.c_str();
    g_app = this;
}

CWinApp::~CWinApp() {
    // A later application object may have taken g_app over; only the current one clears it.
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    m_bRunning = true;
    MSG msg;
    while (GetMessageA(&msg, HWND(), 0, 0)) {
        // A consumed message is neither translated nor dispatched, so no WM_CHAR follows from a
        // key that was taken here.
        if (CWnd::WalkPreTranslateTree(HWND(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    m_bRunning = false;
    // GetMessageA ends the loop on WM_QUIT, whose wParam carries the code given to
    // PostQuitMessage: 0 when the main window's end caused it.
    return static_cast<int>(msg.wParam);
}

int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::Enable3dControls() { return TRUE; }

void CWinApp::OnHelp() {}

void CWinApp::WindowObjectDestroyed(CWnd* pWnd) {
    if (!pWnd || m_pMainWnd != pWnd) return;
    m_pMainWnd = nullptr;
    // Outside Run no quit is posted; one left in the queue by a window destroyed during start-up
    // would end the loop as soon as it began.
    if (m_bRunning) PostQuitMessage(0);
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

HINSTANCE AfxGetInstanceHandle() { return GetModuleHandleA(nullptr); }

HINSTANCE AfxFindResourceHandle(LPCTSTR, LPCTSTR) { return AfxGetInstanceHandle(); }

HINSTANCE AfxFindResourceHandle(UINT, LPCTSTR) { return AfxGetInstanceHandle(); }

namespace framework {

void ForgetMainWindow(CWnd* pWnd) {
    if (CWinApp* app = AfxGetApp()) app->WindowObjectDestroyed(pWnd);
}

}  // namespace framework
