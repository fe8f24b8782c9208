// The SDL host's insides (its public face is sdl_host.h): each top-level surface of the platform (a dialog, the
// folder-browse dialog, a tool-tip popup) is a real window on the display,
// shown through SDL's window-surface API (a framebuffer in memory: no GPU, no
// SDL renderer).
//
// Windows are borderless, placed and sized at the platform's screen bounds.
// The platform's surface is the whole top-level window, its own caption and
// frame included, so a frame from the desktop's window manager would draw a
// second caption and would move the window's pixels away from the screen
// coordinates the platform hit-tests with. The platform's own close box
// therefore does the closing; a close asked by the desktop (a taskbar, a key
// of the window manager) still arrives as a CloseEvent. The title is set for
// the taskbar. Mouse points are the SDL window's position plus the event's
// local point, so the platform's screen and the display's agree. Under X the
// window's position is taken from X's own screen point of each pointer event
// (x11_pointer.h); elsewhere it is the place last asked or reported, never a
// place SDL reports late. A move the desktop makes itself (a window manager
// placing the window) is reported as a MoveEvent; SDL's late reports of the
// platform's own moves are not (sdl_placement.h).
//
// Popups are tool-tip windows (override-redirect: placed exactly, never
// managed). They never activate: under X the host maps them itself, so the
// keyboard stays where it is; elsewhere, when showing one takes the keyboard,
// the host hands it back at once and keeps the detour from looking like
// activation (sdl_focus.h).
//
// The pointer leaving a window is reported as a PointerLeaveEvent; its shape
// is one of the display's standard cursors (sdl_cursors.h).
//
// Lost pixels (X keeps no copy of covered areas) are put back from SDL's
// framebuffer, which still holds what was presented; only when it holds
// nothing (after a resize, before the next present) does the platform get an
// ExposeEvent, to which it answers by presenting the whole surface again.
// Under X an exposure that the server made before it took the window's last
// whole present (that of a window just mapped) is already made good.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/host/host.h"
#include "platform/host/sdl/sdl_cursors.h"
#include "platform/host/sdl/sdl_focus.h"
#include "platform/host/sdl/sdl_session.h"
#include "platform/host/sdl/sdl_window.h"
#include "platform/host/sdl/x11_pointer.h"
#include "platform/host/sdl/x11_selection.h"

namespace host::sdl {

class SdlHost final : public Host {
public:
    explicit SdlHost(SdlSession session);
    ~SdlHost() override;

    SurfaceId CreateSurface(const SurfaceParams& params) override;
    void DestroySurface(SurfaceId surface) override;
    std::optional<POINT> SetSurfaceBounds(SurfaceId surface, const RECT& screenBounds) override;
    void ShowSurface(SurfaceId surface, bool visible) override;
    void SetSurfaceTitle(SurfaceId surface, std::string_view title) override;
    void SetSurfaceMinimized(SurfaceId surface, bool minimized) override;
    void SetSurfaceDragArea(SurfaceId surface, const RECT& area) override;
    void RaiseSurface(SurfaceId surface) override;
    void Present(SurfaceId surface, const gdi::Surface& pixels, const RECT& area) override;
    std::shared_ptr<gdi::PixelLender> PixelLenderFor(SurfaceId surface) override;
    void SetCursor(Cursor cursor) override { m_cursors.Show(cursor); }
    void SetTextInputArea(SurfaceId surface, const RECT& area) override;

    WaitResult Wait(std::optional<std::uint64_t> deadlineMs) override;
    bool WatchReadable(int fd) override;
    std::uint64_t NowMs() const override;

    std::string ClipboardText() const override;
    bool HasClipboardText() const override;
    bool SetClipboardText(std::string_view text) override;
    std::string PrimarySelectionText() const override;
    void SetPrimarySelectionText(std::string_view text) override;
    SIZE ScreenSize() const override;
    RECT WorkArea() const override;
    double DesktopScale() const override { return m_scale; }

private:
    SdlWindow* Find(SurfaceId surface) const;
    SurfaceId IdOfWindow(Uint32 windowId) const;
    std::optional<SurfaceKind> KindHoldingKeyboard() const;
    bool PopupGainQueued() const;
    // Whether SDL's queue holds a keyboard `change` of a window that `ofWindow` accepts.
    bool FocusChangeQueued(Uint8 change, const std::function<bool(Uint32)>& ofWindow) const;
    // The reader when another program may own the clipboard under X, else null.
    X11SelectionReader* OtherProgramsClipboard() const;

    // Reading SDL's queue.
    bool NextSdlEvent(std::optional<std::uint64_t> deadlineMs, SDL_Event* event);
    // The same while a descriptor is watched (sdl_wake.cpp): false also when
    // it became readable, with m_woken set.
    bool NextSdlEventOrWake(std::optional<std::uint64_t> deadlineMs, SDL_Event* event);
    void Translate(const SDL_Event& event);
    // Where a mouse event's window is, and its pixels per point.
    struct EventWindow {
        POINT origin;
        int pixelsPerPoint;
    };
    std::optional<EventWindow> WindowOf(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void FollowUntoldMove(SurfaceId surface, SdlWindow& window);
    void OnFocus(SurfaceId surface, const SdlWindow& window, bool gained);

    // The keyboard around popups.
    void GiveKeyboard(SurfaceId surface);
    void ShowPopup(SdlWindow& popup);
    // Makes the compositor draw a popup under X that it has just been given.
    void RepaintUnder(const SdlWindow& popup);
    void ReturnKeyboardFromPopup(SdlWindow& popup);

    SdlSession m_session;  // First member: SDL outlives every window and cursor.
    SdlCursors m_cursors;
    std::map<SurfaceId, std::unique_ptr<SdlWindow>> m_surfaces;
    SurfaceId m_nextId = 1;
    FocusTracker m_focus;
    X11Pointer m_pointer;
    // Under X, another program's clipboard is read by the host itself, which
    // takes one in parts as well (x11_selection.h); opened when first needed.
    // While the program owns the clipboard, SDL gives its own text back.
    mutable std::unique_ptr<X11SelectionReader> m_selectionReader;
    bool m_ownsClipboard = false;
    std::deque<Event> m_pending;
    int m_watched = -1;    // WatchReadable's descriptor.
    bool m_woken = false;  // The last wait ended because it became readable.
    std::uint64_t m_startTicks;
    double m_scale;
};

}  // namespace host::sdl
