// Injected input of the headless host: each call queues the raw events a
// real keyboard or mouse would give.
#include "platform/host/headless/headless_host.h"

namespace host {

// Input only joins the back of the queue; the window manager sees it in posting order, through
// Wait.
void HeadlessHost::Post(Event event) { m_pending.push_back(std::move(event)); }

// KeyboardSurface() is 0 at once, before the event is fetched. A second call in a row posts
// nothing.
void HeadlessHost::SwitchToOtherProgram() {
    const SurfaceId had = m_keyboard;
    m_keyboard = 0;
    if (had != 0) Post(ActivateEvent{had, false});
}

void HeadlessHost::MoveByDesktop(SurfaceId surface, POINT topLeft) {
    SurfaceState* state = FindMutable(surface);
    if (!state) return;
    RECT& bounds = state->params.screenBounds;
    // Shifts by the difference, so the size is kept: a left edge at 100 sent to 30 moves by -70.
    // The bounds change now, the event arrives later, and KeepWindowsInPlace does not hold this
    // move back.
    OffsetRect(&bounds, topLeft.x - bounds.left, topLeft.y - bounds.top);
    Post(MoveEvent{surface, topLeft});
}

// Modifiers are only what the caller passes: pressing a Shift key here does not add kShift to
// later events.
void HeadlessHost::KeyDown(unsigned virtualKey, unsigned modifiers) { Post(KeyEvent{virtualKey, true, modifiers}); }
void HeadlessHost::KeyUp(unsigned virtualKey, unsigned modifiers) { Post(KeyEvent{virtualKey, false, modifiers}); }

void HeadlessHost::Key(unsigned virtualKey, unsigned modifiers) {
    KeyDown(virtualKey, modifiers);
    KeyUp(virtualKey, modifiers);
}

void HeadlessHost::Type(std::string_view utf8) { Post(TextEvent{std::string(utf8)}); }

void HeadlessHost::Compose(std::string_view utf8, std::size_t cursor) {
    Post(CompositionEvent{std::string(utf8), cursor});
}

void HeadlessHost::MouseMove(POINT screen, unsigned modifiers) { Post(MouseMoveEvent{screen, modifiers}); }

void HeadlessHost::MouseDown(MouseButton button, POINT screen, unsigned modifiers) {
    Post(MouseButtonEvent{button, true, screen, modifiers});
}

void HeadlessHost::MouseUp(MouseButton button, POINT screen, unsigned modifiers) {
    Post(MouseButtonEvent{button, false, screen, modifiers});
}

// The move comes first, so a leave for the surface the pointer was over precedes the press.
void HeadlessHost::Click(POINT screen, MouseButton button, unsigned modifiers) {
    MouseMove(screen, modifiers);
    MouseDown(button, screen, modifiers);
    MouseUp(button, screen, modifiers);
}

void HeadlessHost::DoubleClick(POINT screen, MouseButton button) {
    Click(screen, button);
    // The first click is still queued, so this gap queues behind it: with the clock at 1000 and
    // nothing else waiting, the first three events arrive at 1000 and the last three at 1050.
    AdvanceTime(kDoubleClickGapMs);
    Click(screen, button);
}

void HeadlessHost::Wheel(POINT screen, int delta, unsigned modifiers) { Post(WheelEvent{screen, delta, modifiers}); }

}  // namespace host
