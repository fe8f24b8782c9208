// The fixture of the framework's tests: a fresh headless host and framework
// platform per test, and helpers to drive input and the loop.
#pragma once

#include <gtest/gtest.h>

#include "platform/framework/framework.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"

namespace framework_test {

class FrameworkTest : public ::testing::Test {
protected:
    host::HeadlessHost& Host() { return m_host; }
    framework::Platform& Platform() { return m_platform; }
    void RunUntilIdle() { m_platform.RunUntilIdle(); }

    POINT ScreenPoint(HWND hwnd, POINT client) const {
        ::ClientToScreen(hwnd, &client);
        return client;
    }
    void Click(HWND hwnd, POINT client) {
        m_host.Click(ScreenPoint(hwnd, client));
        RunUntilIdle();
    }

private:
    host::HeadlessHost m_host;
    framework::Platform m_platform{m_host};
};

}  // namespace framework_test
