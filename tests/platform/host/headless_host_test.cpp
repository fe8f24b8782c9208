// The headless host: the virtual clock and its order with injected events,
// the script, and the pictures of the screen and of one window.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/gdi/gdi.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

class HeadlessHostTest : public PlatformTest {};

TEST_F(HeadlessHostTest, TimeMovesOnlyWhenToldAndAfterTheEventsInjectedBeforeIt) {
    EXPECT_EQ(Host().NowMs(), 0u);
    Host().Key('A');
    Host().AdvanceTime(40);
    EXPECT_EQ(Host().NowMs(), 0u);
    auto first = Host().Wait(std::nullopt);
    ASSERT_TRUE(std::holds_alternative<host::Event>(first));
    EXPECT_EQ(Host().NowMs(), 0u);
    Host().Wait(std::nullopt);  // The key-up.
    EXPECT_TRUE(std::holds_alternative<host::Timeout>(Host().Wait(0)));
    EXPECT_EQ(Host().NowMs(), 40u);
}

TEST_F(HeadlessHostTest, WaitingPlaysTheScriptThenStarves) {
    int played = 0;
    Host().AddStep([&] { ++played; });
    Host().AddStep([&] { Host().Key(VK_SPACE); });
    EXPECT_TRUE(std::holds_alternative<host::Timeout>(Host().Wait(std::nullopt)));
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(std::holds_alternative<host::Event>(Host().Wait(std::nullopt)));
    Host().Wait(std::nullopt);
    EXPECT_TRUE(std::holds_alternative<host::Starved>(Host().Wait(std::nullopt)));
    EXPECT_TRUE(std::holds_alternative<host::Starved>(Host().Wait(500)));
}

TEST_F(HeadlessHostTest, TheScreenShowsPresentedWindowsOverTheDesktop) {
    HWND top = CreateTopLevel({100, 100, 300, 250});
    RunUntilIdle();
    auto screen = Host().ComposeScreen();
    EXPECT_EQ(screen->PixelAt(10, 10), host::HeadlessHost::kDesktopColour);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const std::uint32_t expected = (GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window);
    EXPECT_EQ(screen->PixelAt(200, 200), expected);
    EXPECT_EQ(ScreenPixel(top, {5, 5}), expected);
}

TEST_F(HeadlessHostTest, AWindowsPngHoldsItsPixels) {
    HWND top = CreateTopLevel({100, 100, 300, 250});
    RunUntilIdle();
    ASSERT_TRUE(SurfaceOf(top));
    EXPECT_EQ(SurfaceOf(top)->params.title, "Test");
    const std::string path = ::testing::TempDir() + "slat_window.png";
    ASSERT_TRUE(Host().WindowPng(user::HostSurfaceOf(top), path.c_str()));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(path.c_str());
    EXPECT_FALSE(Host().WindowPng(9999, path.c_str()));
}

}  // namespace
