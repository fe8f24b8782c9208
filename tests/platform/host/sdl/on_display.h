// The fixture of the SDL host's tests on a display: a host on the X server
// DISPLAY names, or a skip where there is none (the suite runs these on a
// private server, where a skip counts as a failure).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/host/sdl/sdl_host.h"

class OnDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no DISPLAY";
        std::string why;
        m_host = host::sdl::CreateSdlHost(&why);
        if (!m_host) GTEST_SKIP() << why;
    }
    std::unique_ptr<host::Host> m_host;
};
