// The program's start: RunApplication brings a platform instance up around
// the application object's InitInstance, Run and ExitInstance, and the loop
// of Run ends when the main window goes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/framework/app_main.h"
#include "platform/framework/framework.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"

namespace {

class CScriptedApp : public CWinApp {
public:
    CScriptedApp(host::HeadlessHost& host, BOOL bRunLoop) : m_host(host), m_bRunLoop(bRunLoop) {}

    std::vector<std::string> events;

    BOOL InitInstance() override {
        events.push_back(framework::Platform::Exists() ? "InitInstance on a platform" : "InitInstance alone");
        if (!m_bRunLoop) return FALSE;
        m_wndMain.CreateEx(0, nullptr, "Main", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, HWND(), HMENU());
        m_pMainWnd = &m_wndMain;
        m_host.AddStep([this] { m_wndMain.DestroyWindow(); });
        // Only a loop that ran out of input, instead of ending with its window, gets here.
        m_host.AddStep([this] { events.push_back("late step"); });
        return TRUE;
    }
    int Run() override {
        events.push_back("Run");
        return CWinApp::Run();
    }
    int ExitInstance() override {
        events.push_back(m_pMainWnd ? "ExitInstance with a main window" : "ExitInstance");
        return 7;
    }

private:
    host::HeadlessHost& m_host;
    BOOL m_bRunLoop;
    CWnd m_wndMain;
};

TEST(RunApplication, InitInstanceAnsweringFalseEndsWithoutALoop) {
    host::HeadlessHost host;
    CScriptedApp app(host, FALSE);
    EXPECT_EQ(RunApplication(host), 7);
    EXPECT_EQ(app.events, (std::vector<std::string>{"InitInstance on a platform", "ExitInstance"}));
    EXPECT_FALSE(framework::Platform::Exists());
}

TEST(RunApplication, LoopEndsWhenTheMainWindowIsDestroyed) {
    host::HeadlessHost host;
    CScriptedApp app(host, TRUE);
    EXPECT_EQ(RunApplication(host), 0);
    EXPECT_EQ(app.events, (std::vector<std::string>{"InitInstance on a platform", "Run", "ExitInstance"}));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

}  // namespace
