// The scroll-bar state of each window and the calls that keep it:
// SetScrollInfo and its kin. A window's state lives in its window record,
// made with the first state set and freed with the window.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/user/scroll_bar_layout.h"
#include "platform/user/scroll_bar_state.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/tree.h"

namespace user::scroll_bars {
namespace {

DWORD BarStyle(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

bool HasBar(HWND hwnd, int bar) { return (GetWindowLongA(hwnd, GWL_STYLE) & BarStyle(bar)) != 0; }

WindowBars& BarsIn(Window& window) {
    if (!window.scrollBars) window.scrollBars.reset(new WindowBars);
    return *window.scrollBars;
}

void MarkFrame(Window& window) {
    if (!window.framePending && IsShown(window) && IsRedrawOn(window)) window.framePending = true;
}

bool IsWindowBar(int bar) { return bar == SB_HORZ || bar == SB_VERT; }

void ApplyInfo(BarState& state, const SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        state.minimum = info.nMin;
        state.maximum = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE) state.page = info.nPage;
    // The whole int range holds one value more than a UINT can count.
    const std::int64_t span = static_cast<std::int64_t>(state.maximum) - state.minimum + 1;
    state.page = static_cast<UINT>(std::min<std::int64_t>(state.page, span));
    if (info.fMask & SIF_POS) state.position = info.nPos;
    state.position = std::clamp(state.position, state.minimum, state.MaxPosition());
}

// A bar whose range or page changed shows when there is something to
// scroll; when everything fits it hides, or stays shown but disabled with
// SIF_DISABLENOSCROLL. True when it showed or hid the bar: the frame change
// sends messages, after which the window record may be gone.
bool ApplyVisibility(HWND hwnd, const Window& window, int bar, BarState& state, UINT mask) {
    if ((mask & (SIF_RANGE | SIF_PAGE)) == 0) return false;
    const bool fits = state.Fits();
    state.disabledByFit = fits && (mask & SIF_DISABLENOSCROLL);
    const bool show = !fits || (mask & SIF_DISABLENOSCROLL);
    if (show == ((window.style & BarStyle(bar)) != 0)) return false;
    ShowScrollBar(hwnd, bar, show ? TRUE : FALSE);
    return true;
}

// Whether the bar looks different in `after` than in `before`: what it draws
// of its state is whether its arrows are enabled and where its thumb lies.
bool DrawsDifferently(HWND hwnd, int bar, const BarState& before, const BarState& after) {
    if (before.minimum == after.minimum && before.maximum == after.maximum && before.page == after.page &&
        before.position == after.position && before.disabledByFit == after.disabledByFit) {
        return false;
    }
    const std::optional<RECT> rect = BarRect(hwnd, bar);
    if (!rect) return false;  // A hidden bar draws nothing.
    const bool enabledBefore = IsEnabled(hwnd, before);
    const bool enabledAfter = IsEnabled(hwnd, after);
    if (enabledBefore != enabledAfter) return true;
    const bool vertical = bar == SB_VERT;
    return LayoutBar(*rect, vertical, before, enabledBefore).thumb !=
           LayoutBar(*rect, vertical, after, enabledAfter).thumb;
}

}  // namespace

int BarState::MaxPosition() const {
    const std::int64_t last = static_cast<std::int64_t>(maximum) - std::max<UINT>(page, 1) + 1;
    return static_cast<int>(std::max<std::int64_t>(minimum, last));
}

bool BarState::Fits() const { return MaxPosition() == minimum; }

WindowBars* BarsOf(HWND hwnd, Create create) {
    Window* window = LookUp(hwnd);
    if (!window) return nullptr;
    return create == Create::Yes ? &BarsIn(*window) : window->scrollBars.get();
}

void FreeBars::operator()(WindowBars* bars) const { delete bars; }

void Repaint(HWND hwnd) {
    if (!IsWindowVisible(hwnd)) return;
    const HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    Paint(hwnd, dc);
    ReleaseDC(hwnd, dc);
}

void InvalidateBars(HWND hwnd) {
    if (Window* window = LookUp(hwnd)) MarkFrame(*window);
}

}  // namespace user::scroll_bars

using namespace user::scroll_bars;

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
    if (!IsWindowBar(bar) || info == nullptr) return 0;
    user::Window* window = user::LookUp(hwnd);
    if (!window) return 0;
    BarState& state = BarsIn(*window).Of(bar);
    // Only a frame not yet due to be drawn asks whether the change shows.
    const std::optional<BarState> before =
        redraw && !window->framePending ? std::optional<BarState>(state) : std::nullopt;
    ApplyInfo(state, *info);
    const int position = state.position;
    const bool reframed = ApplyVisibility(hwnd, *window, bar, state, info->fMask);
    // A change the bar does not show (a range one row longer whose thumb
    // stays on the same pixels) leaves the frame as it is.
    if (redraw && reframed) {
        InvalidateBars(hwnd);
    } else if (before && DrawsDifferently(hwnd, bar, *before, state)) {
        MarkFrame(*window);
    }
    return position;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    if (!IsWindowBar(bar) || info == nullptr || !IsWindow(hwnd)) return FALSE;
    WindowBars* bars = BarsOf(hwnd, Create::No);
    if (bars == nullptr && !HasBar(hwnd, bar)) return FALSE;
    const BarState state = bars ? bars->Of(bar) : BarState{};
    if (info->fMask & SIF_RANGE) {
        info->nMin = state.minimum;
        info->nMax = state.maximum;
    }
    if (info->fMask & SIF_PAGE) info->nPage = state.page;
    if (info->fMask & SIF_POS) info->nPos = state.position;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = state.tracking ? state.trackPosition : state.position;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int position, BOOL redraw) {
    const int previous = GetScrollPos(hwnd, bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
    SCROLLINFO info;
    info.fMask = SIF_POS;
    return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw) {
    if (!IsWindowBar(bar) || !IsWindow(hwnd)) return FALSE;
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minimum;
    info.nMax = maximum;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return TRUE;
}

// SB_BOTH (3) works on both bars; a change of the bars changes the frame.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (!IsWindow(hwnd)) return FALSE;
    const DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : (WS_HSCROLL | WS_VSCROLL);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
    const DWORD wanted = show ? (style | bits) : (style & ~bits);
    if (wanted == style) return TRUE;
    SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(wanted));
    SetWindowPos(hwnd, HWND(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, int bar, UINT arrows) {
    WindowBars* bars = IsWindowBar(bar) ? BarsOf(hwnd, Create::Yes) : nullptr;
    if (bars == nullptr) return FALSE;
    BarState& state = bars->Of(bar);
    const bool disabled = arrows == ESB_DISABLE_BOTH;
    if (state.disabled == disabled) return FALSE;
    state.disabled = disabled;
    InvalidateBars(hwnd);
    return TRUE;
}
