// The headless host: the virtual clock and its order with injected events,
// the script, and the pictures of the screen and of one window.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/gdi/gdi.h"
#include "tests/support/platform_test.h"

using namespace testing_support;

namespace {

// Drives the headless host with injected keys, clock steps and script steps, then reads back what
// Wait returns or what the windows look like in its pictures. Nothing happens on its own: queued
// input and time take effect while the host is waited on, and windows are looked at only after
// RunUntilIdle has let them paint.
class HeadlessHostTest : public PlatformTest {};

TEST_F(HeadlessHostTest, TimeMovesOnlyWhenToldAndAfterTheEventsInjectedBeforeIt) {
    EXPECT_EQ(Host().NowMs(), 0u);
    Host().Key('A');
    // Goes into the queue behind the key instead of moving the clock at once. The key-down and
    // key-up come out at 0, and the next Wait reaches the step and times out at 40.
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
    // The first step injects nothing, so this Wait ends as a timeout with the second step still
    // unplayed. The next Wait plays that one and returns its key-down.
    EXPECT_TRUE(std::holds_alternative<host::Timeout>(Host().Wait(std::nullopt)));
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(std::holds_alternative<host::Event>(Host().Wait(std::nullopt)));
    Host().Wait(std::nullopt);
    EXPECT_TRUE(std::holds_alternative<host::Starved>(Host().Wait(std::nullopt)));
    // A deadline does not turn starvation into a timeout.
    EXPECT_TRUE(std::holds_alternative<host::Starved>(Host().Wait(500)));
}

TEST_F(HeadlessHostTest, TheScreenShowsPresentedWindowsOverTheDesktop) {
    HWND top = CreateTopLevel({100, 100, 300, 250});
    RunUntilIdle();
    auto screen = Host().ComposeScreen();
    EXPECT_EQ(screen->PixelAt(10, 10), host::HeadlessHost::kDesktopColour);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    // A COLORREF keeps red in its lowest byte, while the screen's pixels keep it in the highest of
    // three. Pure red, 0x0000FF, becomes 0xFF0000.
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
    // A PNG file has these letters in bytes 1 to 3 of its signature.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(path.c_str());
    EXPECT_FALSE(Host().WindowPng(9999, path.c_str()));
}

TEST_F(HeadlessHostTest, AScreenAreaPngShowsWhatLiesOnTopOfTheWindow) {
    const HWND below = CreateTopLevel({100, 100, 300, 250});
    const HWND above =
        CreateTopLevel({200, 150, 400, 350}, [](HWND hwnd, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // An empty result leaves the message to the default handling, so only painting is
            // replaced.
            if (m != WM_PAINT) return std::nullopt;
            PAINTSTRUCT paint;
            BeginPaint(hwnd, &paint);
            const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            FillRect(paint.hdc, &paint.rcPaint, red);
            DeleteObject(red);
            EndPaint(hwnd, &paint);
            return 0;
        });
    RunUntilIdle();
    const std::string path = ::testing::TempDir() + "slat_area.png";
    ASSERT_TRUE(Host().ScreenAreaPng(user::HostSurfaceOf(below), path.c_str()));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // Must be set before the buffer is sized, because PNG_IMAGE_SIZE works from the format.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    std::remove(path.c_str());
    EXPECT_EQ(image.width, 200u);
    EXPECT_EQ(image.height, 150u);
    // The window above covers the area's bottom-right quarter with its client.
    POINT client{10, 10};
    ClientToScreen(above, &client);
    // The picture starts at screen (100, 100), is 200 pixels wide and has 3 bytes a pixel. A
    // client point at screen (210, 160) would be at (60 * 200 + 110) * 3 = 36330.
    const std::size_t at = ((client.y - 100) * 200 + (client.x - 100)) * 3;
    EXPECT_EQ(rgb[at], 255);
    EXPECT_EQ(rgb[at + 1], 0);
    // The top-left pixel lies outside the upper window, so it must not be red.
    EXPECT_NE(std::vector<png_byte>(rgb.begin(), rgb.begin() + 3), std::vector<png_byte>({255, 0, 0}));
    EXPECT_FALSE(Host().ScreenAreaPng(9999, path.c_str()));
}

}  // namespace
