// The mouse on a scroll bar. The rules, step by step:
//   1. A press on a disabled bar does nothing.
//   2. A press on an arrow or on the track beside the thumb sends that line
//      or page step at once; while the button stays down over the same part
//      the step repeats, first after 400 ms, then every 50 ms (the host's
//      clock). Moving off the part pauses the repeat and the sunken look.
//   3. A press on the thumb drags it: each move that changes the position
//      sends SB_THUMBTRACK; the release sends SB_THUMBPOSITION.
//   4. The release (or Escape, or a lost capture) ends with SB_ENDSCROLL.
// The window itself gets the WM_VSCROLL / WM_HSCROLL messages.
#include "platform/user/capture_loop.h"
#include "platform/user/scroll_bar_layout.h"
#include "platform/user/scroll_bars.h"

namespace user::scroll_bars {
namespace {

inline constexpr UINT kFirstRepeatMs = 400;
inline constexpr UINT kRepeatMs = 50;
inline constexpr UINT_PTR kVerticalRepeatTimer = 0x53425654;    // "SBVT"
inline constexpr UINT_PTR kHorizontalRepeatTimer = 0x53424854;  // "SBHT"

UINT_PTR RepeatTimerOf(int bar) { return bar == SB_HORZ ? kHorizontalRepeatTimer : kVerticalRepeatTimer; }

POINT ToWindow(HWND hwnd, POINT screen) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    return {screen.x - rect.left, screen.y - rect.top};
}

BarState* StateOf(HWND hwnd, int bar) {
    WindowBars* bars = BarsOf(hwnd, Create::No);
    return bars ? &bars->Of(bar) : nullptr;
}

std::optional<BarLayout> LayoutOf(HWND hwnd, int bar) {
    const std::optional<RECT> rect = BarRect(hwnd, bar);
    const BarState* state = StateOf(hwnd, bar);
    if (!rect || !state) return std::nullopt;
    return LayoutBar(*rect, bar == SB_VERT, *state, IsEnabled(hwnd, *state));
}

void Send(HWND hwnd, int bar, WORD code, int position) {
    const UINT message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    SendMessageA(hwnd, message, MAKEWPARAM(code, static_cast<WORD>(position)), 0);
}

WORD StepCode(Part part) {
    switch (part) {
        case Part::LineUp:
            return SB_LINEUP;
        case Part::LineDown:
            return SB_LINEDOWN;
        case Part::PageUp:
            return SB_PAGEUP;
        default:
            return SB_PAGEDOWN;
    }
}

// The held part, when the cursor is over it now (a page area shrinks as the
// thumb comes towards the cursor).
bool CursorOverHeldPart(HWND hwnd, int bar, POINT screen) {
    const BarState* state = StateOf(hwnd, bar);
    const std::optional<BarLayout> layout = LayoutOf(hwnd, bar);
    return state && layout && state->held != Part::None && PartAt(*layout, ToWindow(hwnd, screen)) == state->held;
}

void ShowPressed(HWND hwnd, int bar, bool over) {
    BarState* state = StateOf(hwnd, bar);
    if (!state) return;
    const Part shown = over ? state->held : Part::None;
    if (shown == state->pressed) return;
    state->pressed = shown;
    Repaint(hwnd);
}

void RepeatTimer(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    const int bar = id == kHorizontalRepeatTimer ? SB_HORZ : SB_VERT;
    const BarState* state = StateOf(hwnd, bar);
    if (!state || state->held == Part::None) {
        KillTimer(hwnd, id);
        return;
    }
    POINT cursor;
    GetCursorPos(&cursor);
    if (CursorOverHeldPart(hwnd, bar, cursor)) Send(hwnd, bar, StepCode(state->held), 0);
    SetTimer(hwnd, id, kRepeatMs, &RepeatTimer);
}

void HoldPart(HWND hwnd, int bar, Part part) {
    StateOf(hwnd, bar)->held = part;
    ShowPressed(hwnd, bar, true);
    Send(hwnd, bar, StepCode(part), 0);
    SetTimer(hwnd, RepeatTimerOf(bar), kFirstRepeatMs, &RepeatTimer);
    TrackMouse(hwnd, [&](const MSG& msg) {
        ShowPressed(hwnd, bar, CursorOverHeldPart(hwnd, bar, msg.pt));
        return msg.message != WM_LBUTTONUP;
    });
    KillTimer(hwnd, RepeatTimerOf(bar));
    if (BarState* state = StateOf(hwnd, bar)) state->held = Part::None;
    ShowPressed(hwnd, bar, false);
}

// Moves the tracking position to where the thumb's grabbed point is now.
void FollowThumb(HWND hwnd, int bar, POINT screen, int grab) {
    BarState* state = StateOf(hwnd, bar);
    const std::optional<BarLayout> layout = LayoutOf(hwnd, bar);
    if (!state || !layout) return;
    const int position = PositionForThumb(*layout, *state, Along(*layout, ToWindow(hwnd, screen)) - grab);
    if (position == state->trackPosition) return;
    state->trackPosition = position;
    Repaint(hwnd);
    Send(hwnd, bar, SB_THUMBTRACK, position);
}

void DragThumb(HWND hwnd, int bar, const BarLayout& layout, POINT press) {
    BarState* state = StateOf(hwnd, bar);
    const int grab = Along(layout, press) - ThumbStart(layout);
    state->tracking = true;
    state->trackPosition = state->position;
    TrackMouse(hwnd, [&](const MSG& msg) {
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP) FollowThumb(hwnd, bar, msg.pt, grab);
        return msg.message != WM_LBUTTONUP;
    });
    state = StateOf(hwnd, bar);
    if (!state) return;
    Send(hwnd, bar, SB_THUMBPOSITION, state->trackPosition);
    if ((state = StateOf(hwnd, bar))) state->tracking = false;
    Repaint(hwnd);
}

}  // namespace

LRESULT HitTest(HWND hwnd, POINT windowPoint) {
    for (const int bar : {SB_VERT, SB_HORZ}) {
        const std::optional<RECT> rect = BarRect(hwnd, bar);
        if (rect && PtInRect(&*rect, windowPoint)) return bar == SB_VERT ? HTVSCROLL : HTHSCROLL;
    }
    return HTNOWHERE;
}

bool TrackPress(HWND hwnd, LRESULT hitTest, POINT screenPoint) {
    if (hitTest != HTVSCROLL && hitTest != HTHSCROLL) return false;
    const int bar = hitTest == HTHSCROLL ? SB_HORZ : SB_VERT;
    if (!BarsOf(hwnd, Create::Yes)) return false;
    const std::optional<BarLayout> layout = LayoutOf(hwnd, bar);
    if (!layout || !IsEnabled(hwnd, *StateOf(hwnd, bar))) return true;
    const POINT press = ToWindow(hwnd, screenPoint);
    const Part part = PartAt(*layout, press);
    if (part == Part::None) return true;
    if (part == Part::Thumb) {
        DragThumb(hwnd, bar, *layout, press);
    } else {
        HoldPart(hwnd, bar, part);
    }
    if (IsWindow(hwnd)) Send(hwnd, bar, SB_ENDSCROLL, 0);
    return true;
}

}  // namespace user::scroll_bars
