// The fixture of the framework's tests: a fresh headless host and framework
// platform per test, the input helpers (user_input.h) and running the loop.
#pragma once

#include <gtest/gtest.h>

#include "platform/framework/framework.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "tests/support/user_input.h"

namespace framework_test {

class FrameworkTest : public ::testing::Test, public testing_support::UserInput {
protected:
    host::HeadlessHost& Host() override { return m_host; }
    framework::Platform& Platform() { return m_platform; }
    void RunUntilIdle() override { m_platform.RunUntilIdle(); }

private:
    host::HeadlessHost m_host;
    framework::Platform m_platform{m_host};
};

}  // namespace framework_test
