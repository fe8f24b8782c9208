// The SDL host on a real display: refusing to start without one, placing and
// filling windows, the clock and the clipboard. The display tests run only
// where DISPLAY names a reachable X server (the end-to-end script starts one).
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/gdi/engine.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/host/sdl/host_choice.h"
#include "platform/host/sdl/sdl_host_impl.h"
#include "tests/platform/host/sdl/on_display.h"
#include "tests/platform/host/sdl/x_display.h"
#include "tests/support/scoped_env.h"

namespace {

using testing_support::ScopedEnv;

TEST(SdlHostStart, RefusesSdlsDriversWithoutADisplayWithTheirName) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");  // Must not be taken instead.
    std::string why;
    EXPECT_EQ(host::sdl::CreateSdlHost(&why), nullptr);
    EXPECT_NE(why.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << why;
}

TEST(SdlHostStart, RefusesWithAReasonWhenTheDisplayDoesNotAnswer) {
    // The test needs a display number that no server answers on. The reason must repeat it, so
    // that the user sees which display was tried.
    ScopedEnv display("DISPLAY", ":4093");
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    std::string why;
    EXPECT_EQ(host::sdl::CreateSdlHost(&why), nullptr);
    EXPECT_NE(why.find(":4093"), std::string::npos) << why;
}

TEST(HostChoice, WithoutADisplaySaysWhyInOneLine) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    // Capturing must start before the host is chosen. The whole output is compared, newline
    // included, so a second line from anywhere would fail the test.
    testing::internal::CaptureStderr();
    EXPECT_EQ(host::ChooseHost(), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "slatline: cannot show windows: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
}

TEST(HostChoice, TheSteadyCaretIsAskedForWithOne) {
    const struct {
        const char* value;
        bool steady;
    } cases[] = {{"1", true}, {nullptr, false}, {"0", false}, {"", false}, {"yes", false}, {"10", false}};
    for (const auto& c : cases) {
        ScopedEnv steady("SLATLINE_STEADY_CARET", c.value);
        EXPECT_EQ(host::SteadyCaretRequested(), c.steady) << (c.value ? c.value : "(unset)");
    }
}

using SdlHostOnDisplay = OnDisplayTest;

TEST_F(SdlHostOnDisplay, AWindowSitsAtItsBoundsAndShowsWhatWasPresented) {
    std::string error;
    auto window = host::sdl::SdlWindow::Create({host::SurfaceKind::Window, RECT{40, 30, 140, 90}, "probe"}, &error);
    ASSERT_TRUE(window) << error;
    window->Show(true);
    EXPECT_EQ(window->Origin(), (POINT{40, 30}));
    EXPECT_FALSE(window->Repaint());  // Nothing presented yet: the platform must present.

    gdi::Surface pixels(100, 60);
    for (int i = 0; i < 100 * 60; ++i) pixels.Pixels()[i] = 0x00123456;
    pixels.Pixels()[5 * 100 + 7] = 0x00FF8000;
    window->Present(pixels, RECT{0, 0, 100, 60});
    const std::optional<host::sdl::X11Window> x11 = host::sdl::X11Window::Of(window->Raw());
    ASSERT_TRUE(x11);
    XSync(x11->Connection(), False);  // The screen is read over a connection of its own.
    const std::optional<std::uint32_t> shown = x_display::ScreenPixel(40 + 7, 30 + 5);
    ASSERT_TRUE(shown);
    const std::uint32_t r = *shown >> 16, g = (*shown >> 8) & 0xFF, b = *shown & 0xFF;
    EXPECT_GE(r, 0xF0u);
    EXPECT_GE(g, 0x78u);
    EXPECT_LE(g, 0x88u);
    EXPECT_EQ(b, 0u);
    EXPECT_EQ(x_display::ScreenPixel(40 + 8, 30 + 5), 0x123456u);
    EXPECT_TRUE(window->Repaint());

    window->SetBounds(RECT{50, 60, 100, 100});
    EXPECT_EQ(window->Origin(), (POINT{50, 60}));
    EXPECT_FALSE(window->Repaint());  // A new size holds nothing presented yet.
}

// A window manager says so through a check window that names itself; one
// that has ended may leave the names behind, and a window of the program
// then moves by itself again.
TEST_F(SdlHostOnDisplay, AWindowManagerMovesOnRequestOnlyWhileItsCheckWindowLives) {
    std::string error;
    auto window = host::sdl::SdlWindow::Create({host::SurfaceKind::Window, RECT{40, 30, 140, 90}, "probe"}, &error);
    ASSERT_TRUE(window) << error;
    const std::optional<host::sdl::X11Window> x11 = host::sdl::X11Window::Of(window->Raw());
    ASSERT_TRUE(x11);
    Display* display = x11->Connection();
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    Atom moveResize = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    Window checkWindow = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    const auto name = [&](Window on) {
        XChangeProperty(display, on, check, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&checkWindow), 1);
    };
    name(root);
    name(checkWindow);
    XChangeProperty(display, root, supported, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&moveResize), 1);
    XSync(display, False);
    EXPECT_TRUE(x11->WindowManagerMovesOnRequest());

    XDestroyWindow(display, checkWindow);
    XSync(display, False);
    EXPECT_FALSE(x11->WindowManagerMovesOnRequest()) << "the names of a window manager that has gone";

    XDeleteProperty(display, root, check);
    XDeleteProperty(display, root, supported);
    XSync(display, False);
    EXPECT_FALSE(x11->WindowManagerMovesOnRequest()) << "no window manager";
}

// A tip shown again, with another text and so another size, waits for the
// server nowhere: not to move or size it, not to map it, not to present.
TEST_F(SdlHostOnDisplay, APopupShownAgainElsewhereAndLargerWaitsForNoAnswer) {
    std::string error;
    auto popup = host::sdl::SdlWindow::Create({host::SurfaceKind::Popup, RECT{10, 10, 130, 30}, "tip"}, &error);
    ASSERT_TRUE(popup) << error;
    gdi::Surface pixels(140, 24);
    for (int i = 0; i < 140 * 24; ++i) pixels.Pixels()[i] = 0x00FFFFE1;
    popup->Show(true);
    popup->Present(pixels, RECT{0, 0, 120, 20});
    popup->Show(false);

    pixels.Pixels()[3 * 140 + 4] = 0x000000FF;
    const unsigned long before = x_display::RoundTrips();
    popup->SetBounds(RECT{200, 150, 340, 174});
    popup->Show(true);
    popup->Present(pixels, RECT{0, 0, 140, 24});
    EXPECT_EQ(x_display::RoundTrips() - before, 0u);

    XSync(host::sdl::X11Window::Of(popup->Raw())->Connection(), False);
    EXPECT_EQ(x_display::ScreenPixel(200 + 4, 150 + 3), 0x0000FFu);
    EXPECT_EQ(x_display::ScreenPixel(200 + 139, 150 + 23), 0xFFFFE1u);
    EXPECT_TRUE(popup->Repaint());
}

// A watched descriptor ends a wait as soon as it has something to read,
// whether the host waits on X (a window is shown) or in SDL (none yet).
TEST_F(SdlHostOnDisplay, AWatchedDescriptorEndsTheWaitWhenItHasSomethingToRead) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_TRUE(m_host->WatchReadable(ends[0]));
    for (const bool withWindow : {false, true}) {
        if (withWindow) m_host->CreateSurface({host::SurfaceKind::Window, RECT{10, 10, 60, 60}, "watcher"});
        const std::uint64_t start = m_host->NowMs();
        std::thread writer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_EQ(write(ends[1], "x", 1), 1);
        });
        host::WaitResult result = m_host->Wait(start + 5000);
        while (!std::holds_alternative<host::Timeout>(result)) result = m_host->Wait(start + 5000);
        writer.join();
        EXPECT_GE(m_host->NowMs(), start + 40) << withWindow;
        EXPECT_LT(m_host->NowMs(), start + 1000) << "woken, not at the deadline; window " << withWindow;
        char byte = 0;
        EXPECT_EQ(read(ends[0], &byte, 1), 1);
    }
    m_host->WatchReadable(-1);
    close(ends[0]);
    close(ends[1]);
}

TEST_F(SdlHostOnDisplay, WaitingEndsAtTheDeadline) {
    const std::uint64_t start = m_host->NowMs();
    host::WaitResult result = m_host->Wait(start + 30);
    while (!std::holds_alternative<host::Timeout>(result)) result = m_host->Wait(start + 30);
    EXPECT_GE(m_host->NowMs(), start + 30);
    // Wide enough for a slow machine, yet it still catches a wait that overshoots by a second.
    EXPECT_LT(m_host->NowMs(), start + 1000);
}

// Another client on the display, as a window manager is one.
class OtherClient {
public:
    // A connection of its own, so the server sees a different client from the host. It is null
    // when the server cannot be reached, and tests check Raw before using it.
    OtherClient() : m_display(XOpenDisplay(nullptr)) {}
    ~OtherClient() {
        if (m_display) XCloseDisplay(m_display);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;
    Display* Raw() const { return m_display; }

    // The top-level window titled `title`; 0 when there is none.
    Window Find(const char* title) const {
        // Looks only at direct children of the root window. Under a window manager that puts
        // windows inside frames, the titled window would lie deeper and the result would be 0.
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) return 0;
        for (unsigned i = 0; i < count && found == 0; ++i) {
            char* name = nullptr;
            if (XFetchName(m_display, children[i], &name) && name && std::string(name) == title) found = children[i];
            // Xlib hands over both the name and the list of children, so each is freed here, also
            // when the title does not match.
            if (name) XFree(name);
        }
        if (children) XFree(children);
        return found;
    }

private:
    Display* m_display;
};

// The events the host reports for a while; the display answers in its own time.
std::vector<host::Event> EventsFor(host::Host& h, std::uint64_t ms) {
    std::vector<host::Event> events;
    const std::uint64_t deadline = h.NowMs() + ms;
    // Keeps waiting until the host's clock passes the deadline, since one Wait gives at most one
    // event. Timeouts and other results are dropped.
    while (h.NowMs() < deadline) {
        host::WaitResult result = h.Wait(deadline);
        if (auto* event = std::get_if<host::Event>(&result)) events.push_back(*event);
    }
    return events;
}

std::vector<POINT> Moves(const std::vector<host::Event>& events) {
    std::vector<POINT> places;
    for (const host::Event& event : events) {
        if (const auto* move = std::get_if<host::MoveEvent>(&event)) places.push_back(move->screen);
    }
    return places;
}

TEST_F(SdlHostOnDisplay, AMoveByTheDesktopIsReportedAndTheHostsOwnMovesAreNot) {
    const host::SurfaceId surface = m_host->CreateSurface({host::SurfaceKind::Window, RECT{40, 30, 140, 90}, "mover"});
    ASSERT_NE(surface, 0u);
    m_host->ShowSurface(surface, true);
    // Six quick moves put several of the server's notices under way at once, for left edges from
    // 50 to 100. None may be mistaken for a move by the desktop, even if it arrives after a later
    // move was asked for.
    for (int step = 1; step <= 6; ++step)
        m_host->SetSurfaceBounds(surface, RECT{40 + 10 * step, 30, 140 + 10 * step, 90});
    EXPECT_TRUE(Moves(EventsFor(*m_host, 300)).empty());

    OtherClient desktop;
    ASSERT_NE(desktop.Raw(), nullptr);
    const Window window = desktop.Find("mover");
    ASSERT_NE(window, 0u);
    XMoveWindow(desktop.Raw(), window, 300, 200);
    // Xlib buffers requests. Without this the move might not reach the server while the host is
    // waiting for it.
    XSync(desktop.Raw(), False);
    EXPECT_EQ(Moves(EventsFor(*m_host, 300)), (std::vector<POINT>{{300, 200}}));
    m_host->DestroySurface(surface);
}

// X keeps no copy of a covered window: uncovered after its first frame, the
// window shows that frame again. (The exposure of its mapping, older than
// the frame, is answered without showing anything again.)
TEST_F(SdlHostOnDisplay, AWindowUncoveredAfterItsFrameShowsItAgain) {
    const RECT bounds{200, 150, 260, 190};
    const host::SurfaceId surface = m_host->CreateSurface({host::SurfaceKind::Window, bounds, "covered"});
    ASSERT_NE(surface, 0u);
    m_host->ShowSurface(surface, true);
    gdi::Surface pixels(60, 40);
    for (int i = 0; i < 60 * 40; ++i) pixels.Pixels()[i] = 0x00336699;
    m_host->Present(surface, pixels, RECT{0, 0, 60, 40});
    // Lets the host deal with the exposure from mapping first, so that the later repaint can only
    // come from the uncovering.
    EventsFor(*m_host, 100);
    ASSERT_EQ(x_display::ScreenPixel(230, 170), 0x336699u);

    OtherClient desktop;
    ASSERT_NE(desktop.Raw(), nullptr);
    const int screen = DefaultScreen(desktop.Raw());
    XSetWindowAttributes attributes{};
    // Keeps a window manager from moving or framing the cover, which must lie over the whole
    // window: it spans 190 to 290 across and 140 to 210 down.
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(desktop.Raw(), screen);
    const Window cover =
        XCreateWindow(desktop.Raw(), RootWindow(desktop.Raw(), screen), 190, 140, 100, 70, 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(desktop.Raw(), cover);
    XSync(desktop.Raw(), False);
    // Proves that the frame was really hidden. Otherwise the last check would pass with nothing
    // shown again.
    ASSERT_EQ(x_display::ScreenPixel(230, 170), 0xFFFFFFu);
    XDestroyWindow(desktop.Raw(), cover);
    XSync(desktop.Raw(), False);
    // The host handles the exposure only while it is waited on, so the pixel is read after this.
    EventsFor(*m_host, 200);
    EXPECT_EQ(x_display::ScreenPixel(230, 170), 0x336699u);
    m_host->DestroySurface(surface);
}

// A window of 100 x 50 at (300, 200), shown, whose surface `pixels` draws
// into the host's image of it; 0 when either could not be had.
host::SurfaceId ShowLentWindow(host::Host& h, gdi::Surface& pixels, const char* title) {
    const host::SurfaceId surface = h.CreateSurface({host::SurfaceKind::Window, RECT{300, 200, 400, 250}, title});
    if (surface == 0) return 0;
    h.ShowSurface(surface, true);
    return pixels.DrawInto(h.PixelLenderFor(surface)) ? surface : 0;
}

// On the 24-bit screen the window's surface draws into the image the server
// reads, at the image's stride. Changed faster than the server reads, the
// screen ends with the last picture; and the surface goes on drawing after
// its window is gone.
TEST_F(SdlHostOnDisplay, ASurfaceDrawsIntoTheImageTheScreenIsShownFrom) {
    gdi::Surface pixels(100, 50);
    const host::SurfaceId surface = ShowLentWindow(*m_host, pixels, "lent");
    ASSERT_NE(surface, 0u);
    EXPECT_GT(pixels.Stride(), 100) << "the image's rows have room";
    const auto fill = [&](int top, int bottom, std::uint32_t colour) {
        for (int y = top; y < bottom; ++y) std::fill_n(pixels.Pixels() + y * pixels.Stride(), 100, colour);
    };
    fill(0, 50, 0x00336699);
    m_host->Present(surface, pixels, RECT{0, 0, 100, 50});
    for (std::uint32_t i = 0; i < 200; ++i) {
        fill(10, 11, 0x00000100 * (i % 256));
        m_host->Present(surface, pixels, RECT{0, 10, 100, 11});
    }
    fill(20, 21, 0x00FF0000);
    m_host->Present(surface, pixels, RECT{0, 20, 100, 21});
    EventsFor(*m_host, 100);
    EXPECT_EQ(x_display::ScreenPixel(350, 200 + 10), 0x00C700u);
    EXPECT_EQ(x_display::ScreenPixel(399, 200 + 20), 0xFF0000u);
    EXPECT_EQ(x_display::ScreenPixel(350, 200 + 49), 0x336699u);
    for (int y = 0; y < 50; ++y) ASSERT_EQ(pixels.PixelAt(5, y), y == 10 ? 0x00C700u : y == 20 ? 0xFF0000u : 0x336699u);

    m_host->DestroySurface(surface);
    fill(0, 50, 0x00FFFFFF);
    ASSERT_TRUE(pixels.Resize(140, 60));
    EXPECT_EQ(pixels.PixelAt(99, 49), 0x00FFFFFFu);
    EXPECT_EQ(pixels.PixelAt(139, 59), 0u);
}

// Whole frames drawn through a DC faster than the server reads move from
// image to image and bring nothing along; a last frame that changes one
// spot brings the rest from the frame before, so that the whole window put
// again (as an exposure puts it) shows the last picture and nothing older.
TEST_F(SdlHostOnDisplay, FramesDrawnBackToBackLeaveTheLastPictureWhole) {
    gdi::Engine engine;
    gdi::Surface pixels(100, 50);
    const host::SurfaceId surface = ShowLentWindow(*m_host, pixels, "frames");
    ASSERT_NE(surface, 0u);
    const RECT all{0, 0, 100, 50};
    const auto paint = [&](const RECT& area, COLORREF colour, const char* text) {
        HDC dc = gdi::CreateSurfaceDC(pixels, POINT{0, 0}, gdi::Region(all));
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &area, brush);
        DeleteObject(brush);
        SetBkMode(dc, TRANSPARENT);
        RECT line = area;
        DrawTextA(dc, text, -1, &line, DT_SINGLELINE);
        DeleteDC(dc);
        m_host->Present(surface, pixels, area);
    };
    for (int i = 0; i < 60; ++i) paint(all, RGB(i * 4, 100, 200), "Wg");
    paint(RECT{60, 20, 80, 30}, RGB(255, 0, 0), "");
    m_host->Present(surface, pixels, all);
    EventsFor(*m_host, 100);
    const std::uint32_t last = (59u * 4 << 16) | (100u << 8) | 200u;
    for (const POINT at : {POINT{50, 5}, POINT{99, 49}, POINT{59, 25}, POINT{80, 25}}) {
        EXPECT_EQ(pixels.PixelAt(at.x, at.y), last) << at.x << "," << at.y;
        EXPECT_EQ(x_display::ScreenPixel(300 + at.x, 200 + at.y), last) << at.x << "," << at.y;
    }
    EXPECT_EQ(x_display::ScreenPixel(300 + 75, 200 + 25), 0xFF0000u);
    m_host->DestroySurface(surface);
}

TEST_F(SdlHostOnDisplay, ClipboardAndScreen) {
    // A backslash and a two-byte character must both come back unchanged.
    m_host->SetClipboardText("C:\\Temp \xC3\xA9");
    EXPECT_EQ(m_host->ClipboardText(), "C:\\Temp \xC3\xA9");
    const SIZE screen = m_host->ScreenSize();
    EXPECT_GT(screen.cx, 0);
    EXPECT_GT(screen.cy, 0);
}

// A dialog program must not keep the screen from blanking and locking.
TEST_F(SdlHostOnDisplay, TheScreenSaverStaysTheDesktops) { EXPECT_TRUE(SDL_IsScreenSaverEnabled()); }

}  // namespace
