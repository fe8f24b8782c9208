// The window manager's windows part: the table of window records by
// handle, the Z order of the top-level windows and the window classes.
// Private to platform/user; a window's own children are in its record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/handle_table.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/host/host.h"
#include "platform/user/user.h"
#include "platform/user/wm_dispatch.h"

namespace user {

struct WindowClass {
    std::string name;
    WORD atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int wndExtraBytes = 0;
    HINSTANCE instance;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
};

enum class Lifecycle { Alive, Destroying };

namespace scroll_bars {
struct WindowBars;  // scroll_bar_state.h
struct FreeBars {
    void operator()(WindowBars* bars) const;
};
}  // namespace scroll_bars

struct Window {
    HWND handle;
    std::shared_ptr<const WindowClass> windowClass;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    LONG_PTR id = 0;
    HWND parent;                 // Children only.
    HWND owner;                  // Top-level windows only.
    std::vector<HWND> children;  // Top of the Z order first.
    RECT rect;                   // Parent client coordinates, or screen for a top-level.
    RECT client;                 // Window coordinates.
    std::vector<std::byte> extraBytes;
    LONG_PTR userData = 0;
    std::vector<std::pair<std::string, void*>> props;
    std::vector<SubclassLink> links;  // Latest first; the class procedure lies below all.
    HICON icons[2];

    gdi::Region update;  // Client coordinates.
    bool erasePending = false;
    bool framePending = false;
    bool redraw = true;
    bool iconic = false;
    bool captionActive = false;   // As WM_NCACTIVATE last said.
    bool closeBoxPushed = false;  // Held down with the pointer over it.
    DWORD frameStyle = 0;         // The frame styles the client rectangle was last computed for.
    DWORD frameExStyle = 0;
    RECT restoredRect;
    Lifecycle lifecycle = Lifecycle::Alive;
    HWND savedFocus;
    HMENU windowMenu;  // Top-level windows only: made by the first GetSystemMenu, goes with the window.
    // The scroll bars' state, made when a bar's state is first set.
    std::unique_ptr<scroll_bars::WindowBars, scroll_bars::FreeBars> scrollBars;

    // Top-level windows only: the backing store, and the host surface with
    // its kind, both made when the window is first shown (popup.h).
    std::unique_ptr<gdi::Surface> surface;
    host::SurfaceId hostSurface = 0;
    host::SurfaceKind surfaceKind = host::SurfaceKind::Window;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsVisibleFlag() const { return (style & WS_VISIBLE) != 0; }
};

class WindowTable {
public:
    HWND Add(std::unique_ptr<Window> window) { return m_windows.Add(std::move(window)); }
    void Remove(HWND hwnd) { m_windows.Remove(hwnd); }
    Window* Find(HWND hwnd) const {
        if constexpr (kCountsLookUps) ++m_lookUps;
        return m_windows.Resolve(hwnd);
    }
    // Window records looked up so far: the count tests hold the delivery's
    // look-ups to, since a message passes every link of a chain. Kept only in
    // builds for the tests (SLATLINE_TEST_COUNTERS); elsewhere always 0, and
    // the look-up, on every message's way, pays nothing for it.
    static constexpr bool kCountsLookUps = SLATLINE_TEST_COUNTERS;
    std::uint64_t LookUps() const { return m_lookUps; }

    // The top-level windows, top of the Z order first.
    std::vector<HWND>& TopLevels() { return m_topLevels; }
    const std::vector<HWND>& TopLevels() const { return m_topLevels; }

    std::vector<std::shared_ptr<WindowClass>>& Classes() { return m_classes; }
    const std::vector<std::shared_ptr<WindowClass>>& Classes() const { return m_classes; }
    WORD NextAtom() { return m_nextAtom++; }

private:
    HandleTable<HWND, Window> m_windows;
    mutable std::uint64_t m_lookUps = 0;
    std::vector<HWND> m_topLevels;
    std::vector<std::shared_ptr<WindowClass>> m_classes;
    WORD m_nextAtom = 0xC000;
};

}  // namespace user
