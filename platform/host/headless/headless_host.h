// The headless host: a virtual screen and a virtual clock for tests and
// screenshots. Time moves only when a test says so; input is injected; a
// script of steps plays whenever the window manager waits with nothing to
// do; the screen composes into a surface or a PNG.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host.h"

#pragma GCC visibility push(default)

namespace host {

class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(SIZE screen = {1024, 768});
    ~HeadlessHost() override;

    // Host ---------------------------------------------------------------------------
    SurfaceId CreateSurface(const SurfaceParams& params) override;
    void DestroySurface(SurfaceId surface) override;
    std::optional<POINT> SetSurfaceBounds(SurfaceId surface, const RECT& screenBounds) override;
    void ShowSurface(SurfaceId surface, bool visible) override;
    void SetSurfaceTitle(SurfaceId surface, std::string_view title) override;
    void RaiseSurface(SurfaceId surface) override;
    void Present(SurfaceId surface, const gdi::Surface& pixels, const RECT& area) override;
    void SetCursor(Cursor cursor) override { m_cursor = cursor; }
    void SetTextInputArea(SurfaceId surface, const RECT& area) override { m_textInputArea = {surface, area}; }
    // The surface and area last given to SetTextInputArea.
    std::pair<SurfaceId, RECT> TextInputArea() const { return m_textInputArea; }
    // An event waiting comes first (a pointer event that finds the pointer
    // leaving the surface it was over comes after a PointerLeaveEvent for it); then Timeout once `deadlineMs` has come;
    // then the next script step runs (answering Timeout when it injected
    // nothing, so the window manager looks again); with no step left, Starved.
    WaitResult Wait(std::optional<std::uint64_t> deadlineMs) override;
    // A wait here never sleeps: the window manager serves a watched
    // connection between any two steps, with no need to poll it.
    bool WatchReadable(int) override { return true; }
    std::uint64_t NowMs() const override { return m_now; }
    std::string ClipboardText() const override;
    bool HasClipboardText() const override { return !m_clipboard.empty(); }
    bool SetClipboardText(std::string_view text) override;
    std::string PrimarySelectionText() const override { return m_primarySelection; }
    void SetPrimarySelectionText(std::string_view text) override { m_primarySelection = text; }
    SIZE ScreenSize() const override { return m_screen; }
    RECT WorkArea() const override { return m_workArea.value_or(RECT{0, 0, m_screen.cx, m_screen.cy}); }
    // SLATLINE_SCALE, as on a real desktop, unless a test sets another.
    double DesktopScale() const override { return m_scale; }

    // The screen ----------------------------------------------------------------------
    // Leaves `area` of the screen to windows, as a desktop with a panel does.
    void SetWorkArea(const RECT& area) { m_workArea = area; }
    // The scale a platform made on this host from now on takes.
    void SetDesktopScale(double scale) { m_scale = scale; }

    // The clipboard ------------------------------------------------------------------
    // A refusing clipboard takes nothing, as one another program holds busy may.
    void RefuseClipboardWrites(bool refuse) { m_refuseClipboardWrites = refuse; }
    // How often the clipboard's text was fetched.
    int ClipboardReads() const { return m_clipboardReads; }

    // Time ---------------------------------------------------------------------------
    // Moves the clock on. With events still waiting, the clock moves once the
    // window manager has taken them, so events injected on either side of it
    // arrive that far apart.
    void AdvanceTime(std::uint64_t ms);

    // Input ----------------------------------------------------------------------------
    void KeyDown(unsigned virtualKey, unsigned modifiers = 0);
    void KeyUp(unsigned virtualKey, unsigned modifiers = 0);
    void Key(unsigned virtualKey, unsigned modifiers = 0);  // Down, then up.
    void Type(std::string_view utf8);                       // Text events, as a keyboard layout gives them.
    // An input method's composition: its text so far and cursor (bytes); "" ends it.
    void Compose(std::string_view utf8, std::size_t cursor);
    void MouseMove(POINT screen, unsigned modifiers = 0);
    void MouseDown(MouseButton button, POINT screen, unsigned modifiers = 0);
    void MouseUp(MouseButton button, POINT screen, unsigned modifiers = 0);
    void Click(POINT screen, MouseButton button = MouseButton::Left, unsigned modifiers = 0);
    // Two clicks at one point, a short while apart.
    void DoubleClick(POINT screen, MouseButton button = MouseButton::Left);
    void Wheel(POINT screen, int delta, unsigned modifiers = 0);
    // The user gives the keyboard to another program: the surface holding it
    // loses it, and KeyboardSurface() is 0 until one is raised again.
    void SwitchToOtherProgram();
    // The desktop moves a surface itself, as a window manager does.
    void MoveByDesktop(SurfaceId surface, POINT topLeft);
    // The desktop keeps each window where it is when the program moves it,
    // as a window manager that moves windows only by a drag of its own does.
    void KeepWindowsInPlace(bool keep) { m_keepWindowsInPlace = keep; }
    void Post(Event event);
    bool HasPendingEvents() const;

    // Script ---------------------------------------------------------------------------
    void AddStep(std::function<void()> step);
    std::size_t StepsLeft() const { return m_steps.size(); }

    // Surfaces and the screen -----------------------------------------------------------
    struct SurfaceState {
        SurfaceParams params;
        bool visible = false;
        std::unique_ptr<gdi::Surface> pixels;  // What was presented, as large as the bounds.
    };
    const SurfaceState* Find(SurfaceId surface) const;
    // Live surfaces, the top of the Z order first.
    std::vector<SurfaceId> ZOrder() const { return m_zOrder; }
    // The surface that last got the keyboard by being raised.
    SurfaceId KeyboardSurface() const { return m_keyboard; }
    // Every surface the platform asked to raise, in order: each raise costs a
    // real display a request and a round trip.
    const std::vector<SurfaceId>& Raises() const { return m_raises; }
    // The shown surface on top at a screen point, or 0.
    SurfaceId SurfaceAt(POINT screen) const;
    // The pointer's shape as the platform last set it.
    Cursor CurrentCursor() const { return m_cursor; }
    // The desktop colour, then every shown surface bottom to top.
    std::unique_ptr<gdi::Surface> ComposeScreen() const;
    std::uint32_t ScreenPixel(POINT screen) const;
    bool ScreenPng(const char* path) const;
    bool WindowPng(SurfaceId surface, const char* path) const;
    // The screen where the surface stands, with whatever lies on top of it.
    bool ScreenAreaPng(SurfaceId surface, const char* path) const;

    static constexpr std::uint32_t kDesktopColour = 0x008080;
    static constexpr std::uint64_t kDoubleClickGapMs = 50;

private:
    struct TimeStep {
        std::uint64_t ms = 0;
    };
    using Pending = std::variant<Event, TimeStep>;

    void ApplyLeadingTimeSteps();
    std::optional<PointerLeaveEvent> LeaveBefore(const Event& event);
    SurfaceState* FindMutable(SurfaceId surface);

    SIZE m_screen;
    std::optional<RECT> m_workArea;  // The whole screen when not set.
    double m_scale;
    std::uint64_t m_now = 0;
    std::deque<Pending> m_pending;
    std::deque<std::function<void()>> m_steps;
    std::map<SurfaceId, SurfaceState> m_surfaces;
    std::vector<SurfaceId> m_zOrder;
    std::vector<SurfaceId> m_raises;
    SurfaceId m_nextSurface = 1;
    SurfaceId m_keyboard = 0;
    SurfaceId m_pointerSurface = 0;  // The surface the pointer was last reported over.
    std::pair<SurfaceId, RECT> m_textInputArea{};
    Cursor m_cursor = Cursor::Arrow;
    std::string m_clipboard;
    bool m_keepWindowsInPlace = false;
    bool m_refuseClipboardWrites = false;
    std::string m_primarySelection;
    mutable int m_clipboardReads = 0;
};

}  // namespace host

#pragma GCC visibility pop
