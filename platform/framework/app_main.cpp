// The program's start: one platform instance around the application's run.
#include "platform/framework/app_main.h"

#include <cstdio>

#include "platform/access/bridge.h"
#include "platform/framework/platform.h"
#include "platform/framework/win_app.h"
#include "platform/gdi/engine.h"

int RunApplication(host::Host& host, RunOptions options) {
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    framework::Platform platform(host);
    // Without a font every text would be missing and the dialog a sliver.
    if (const std::optional<std::string> why = gdi::Engine::Current().WhyNoText()) {
        std::fprintf(stderr, "slatline: %s\n", why->c_str());
        return 1;
    }
    if (options.steadyCaret) SetCaretBlinkTime(INFINITE);
    // Screen readers see the program's windows when the desktop asks for it.
    const std::unique_ptr<accessibility::Bridge> accessibility =
        accessibility::Bridge::Start(app->m_pszAppName ? app->m_pszAppName : "");
    const BOOL initialised = app->InitInstance();
    const int runCode = initialised ? app->Run() : 0;
    const int exitCode = app->ExitInstance();
    return initialised ? runCode : exitCode;
}
