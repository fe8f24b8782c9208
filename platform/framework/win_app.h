// CWinApp: the application object. Its constructor makes it THE application
// (AfxGetApp); the program's start calls InitInstance, Run when that answers
// TRUE, and ExitInstance (app_main.h).
#pragma once

#include <string>

#include "platform/framework/cmd_target.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

class CWnd;

class CWinApp : public CCmdTarget {
public:
    // Null name: the program's file name without its extension.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // The window whose end ends the message loop of Run; the framework clears
    // it when that window is destroyed.
    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;

    // Start-up; FALSE ends the program without a message loop.
    virtual BOOL InitInstance();
    // The message loop, until WM_QUIT; answers the quit code. The loop ends
    // when m_pMainWnd is destroyed.
    virtual int Run();
    // Clean-up after InitInstance and Run; answers the program's exit code.
    virtual int ExitInstance();

    // Three-dimensional controls are the only kind here: TRUE, no effect.
    BOOL Enable3dControls();
    // ID_HELP: there is no help viewer on this platform, so nothing shows.
    void OnHelp();

    // Called by the framework as a window object goes.
    void WindowObjectDestroyed(CWnd* pWnd);

private:
    std::string m_strAppName;
    bool m_bRunning = false;

    SLATLINE_DECLARE_MESSAGE_TABLE()
    SLATLINE_DECLARE_RUNTIME_CLASS(CWinApp)
};

// The application object, null before it is constructed and after it goes.
CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
// The program's module, which holds every resource.
HINSTANCE AfxGetInstanceHandle();
// The module holding a resource of the given name (or id) and type.
HINSTANCE AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
HINSTANCE AfxFindResourceHandle(UINT nID, LPCTSTR lpszType);

namespace framework {
// Clears the application's main-window pointer when it names pWnd.
void ForgetMainWindow(CWnd* pWnd);
}  // namespace framework

#pragma GCC visibility pop
