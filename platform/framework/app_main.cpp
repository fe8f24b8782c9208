// The program's start: one platform instance around the application's run.
#include "platform/framework/app_main.h"

#include "platform/framework/platform.h"
#include "platform/framework/win_app.h"

int RunApplication(host::Host& host, RunOptions options) {
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    framework::Platform platform(host);
    if (options.steadyCaret) SetCaretBlinkTime(INFINITE);
    const BOOL initialised = app->InitInstance();
    const int runCode = initialised ? app->Run() : 0;
    const int exitCode = app->ExitInstance();
    return initialised ? runCode : exitCode;
}
