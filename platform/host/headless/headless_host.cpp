// The headless host's surfaces, clock, waiting and script.
#include "platform/host/headless/headless_host.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/base/desktop_scale.h"

namespace host {

namespace {

// Our own override alone: a virtual screen has no desktop to ask.
double ScaleOfOverride() {
    platform::ScaleSources sources;
    sources.slatlineScale = std::getenv("SLATLINE_SCALE");
    return platform::ChooseScale(sources);
}

}  // namespace

// The scale is read from the environment once, here; a later change of SLATLINE_SCALE has no
// effect on this host, while SetDesktopScale replaces the value.
HeadlessHost::HeadlessHost(SIZE screen) : m_screen(screen), m_scale(ScaleOfOverride()) {}
HeadlessHost::~HeadlessHost() = default;

// Ids count up from 1, which leaves 0 free to mean "no surface" in m_keyboard and
// m_pointerSurface. The new surface goes on top of the whole Z order, popups included, but stays
// hidden and without the keyboard until ShowSurface and RaiseSurface.
SurfaceId HeadlessHost::CreateSurface(const SurfaceParams& params) {
    const SurfaceId id = m_nextSurface++;
    SurfaceState& state = m_surfaces[id];
    state.params = params;
    const RECT& r = params.screenBounds;
    // Empty or inverted bounds still get a store of at least 1 by 1; params keeps the bounds as
    // given.
    state.pixels =
        std::make_unique<gdi::Surface>(std::max<LONG>(1, r.right - r.left), std::max<LONG>(1, r.bottom - r.top));
    m_zOrder.insert(m_zOrder.begin(), id);
    return id;
}

// m_pointerSurface may go on holding the destroyed id; LeaveBefore looks it up before reporting a
// leave.
void HeadlessHost::DestroySurface(SurfaceId surface) {
    m_surfaces.erase(surface);
    std::erase(m_zOrder, surface);
    if (m_keyboard == surface) m_keyboard = 0;
}

std::optional<POINT> HeadlessHost::SetSurfaceBounds(SurfaceId surface, const RECT& asked) {
    SurfaceState* state = FindMutable(surface);
    if (!state) return std::nullopt;
    RECT screenBounds = asked;
    std::optional<POINT> kept;
    const POINT now{state->params.screenBounds.left, state->params.screenBounds.top};
    // Only the move is refused, and only for windows: the new size still applies. A window at
    // (10,20) asked to take (50,60)-(150,110) is shifted by (-40,-40) to (10,20)-(110,70), and
    // (10,20) is returned.
    if (m_keepWindowsInPlace && state->params.kind == SurfaceKind::Window && POINT{asked.left, asked.top} != now) {
        OffsetRect(&screenBounds, now.x - asked.left, now.y - asked.top);
        kept = now;
    }
    state->params.screenBounds = screenBounds;
    const int width = std::max<LONG>(1, screenBounds.right - screenBounds.left);
    const int height = std::max<LONG>(1, screenBounds.bottom - screenBounds.top);
    // A pure move skips the resize, so the pixels last presented stay as they are.
    if (state->pixels->Width() != width || state->pixels->Height() != height) state->pixels->Resize(width, height);
    return kept;
}

void HeadlessHost::ShowSurface(SurfaceId surface, bool visible) {
    if (SurfaceState* state = FindMutable(surface)) state->visible = visible;
}

void HeadlessHost::SetSurfaceTitle(SurfaceId surface, std::string_view title) {
    if (SurfaceState* state = FindMutable(surface)) state->params.title = title;
}

void HeadlessHost::RaiseSurface(SurfaceId surface) {
    SurfaceState* state = FindMutable(surface);
    if (!state) return;
    m_raises.push_back(surface);
    std::erase(m_zOrder, surface);
    // Taken after the erase, which would invalidate an earlier iterator. A popup goes to the very
    // front; a window goes before the first entry that is not a visible popup, so from popup P,
    // windows A and B, raising B gives P, B, A.
    auto at = m_zOrder.begin();
    if (state->params.kind != SurfaceKind::Popup) {
        at = std::find_if(m_zOrder.begin(), m_zOrder.end(), [&](SurfaceId id) {
            const SurfaceState* other = Find(id);
            return !other || !other->visible || other->params.kind != SurfaceKind::Popup;
        });
        m_keyboard = surface;
    }
    m_zOrder.insert(at, surface);
}

void HeadlessHost::Present(SurfaceId surface, const gdi::Surface& pixels, const RECT& area) {
    SurfaceState* state = FindMutable(surface);
    if (!state) return;
    gdi::Surface& copy = *state->pixels;
    if (copy.Width() != pixels.Width() || copy.Height() != pixels.Height())
        copy.Resize(pixels.Width(), pixels.Height());
    // The area is clipped to the source, so an area of (-5,0)-(20,10) on a 16 by 8 surface copies
    // columns 0 to 15 of rows 0 to 7. Rows are addressed through each surface's own stride, as the
    // two may differ.
    const int left = std::max<LONG>(0, area.left);
    const int top = std::max<LONG>(0, area.top);
    const int right = std::min<LONG>(pixels.Width(), area.right);
    const int bottom = std::min<LONG>(pixels.Height(), area.bottom);
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* from = pixels.Pixels() + static_cast<std::size_t>(y) * pixels.Stride();
        // The max turns a right edge left of the left one into an empty row instead of a backward
        // range.
        std::copy(from + left, from + std::max(left, right),
                  copy.Pixels() + static_cast<std::size_t>(y) * copy.Stride() + left);
    }
}

std::string HeadlessHost::ClipboardText() const {
    ++m_clipboardReads;
    return m_clipboard;
}

bool HeadlessHost::SetClipboardText(std::string_view text) {
    if (m_refuseClipboardWrites) return false;
    m_clipboard = text;
    return true;
}

WaitResult HeadlessHost::Wait(std::optional<std::uint64_t> deadlineMs) {
    for (;;) {
        ApplyLeadingTimeSteps();
        if (!m_pending.empty()) {
            // The leading time steps are gone by now, so the front is sure to hold an Event.
            Event event = std::get<Event>(m_pending.front());
            // The event stays queued while its leave goes out. LeaveBefore has already recorded
            // the new surface, so the next Wait delivers the event itself if the same surface is
            // still under the point.
            if (auto leave = LeaveBefore(event)) return *leave;
            m_pending.pop_front();
            return event;
        }
        // Checked after the queue, so a waiting event wins even over a deadline that has passed.
        if (deadlineMs && m_now >= *deadlineMs) return Timeout{};
        if (m_steps.empty()) return Starved{};
        // Moved out and popped before it runs, so a step may itself call AddStep.
        std::function<void()> step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
        if (m_pending.empty()) return Timeout{};
    }
}

// A display reports the pointer leaving a surface before the event that
// finds it elsewhere.
std::optional<PointerLeaveEvent> HeadlessHost::LeaveBefore(const Event& event) {
    POINT screen;
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        screen = move->screen;
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        screen = button->screen;
    } else {
        // Wheel events end here too: they neither cause a leave nor update m_pointerSurface.
        return std::nullopt;
    }
    const SurfaceId now = SurfaceAt(screen);
    const SurfaceId before = std::exchange(m_pointerSurface, now);
    if (before == 0 || before == now || !Find(before)) return std::nullopt;
    return PointerLeaveEvent{before};
}

// A time step is queued only behind an event. After A, AdvanceTime(50) and B, the clock still
// shows the old time while A is handled and moves by 50 in the Wait that fetches B.
void HeadlessHost::AdvanceTime(std::uint64_t ms) {
    if (HasPendingEvents()) {
        m_pending.emplace_back(std::in_place_type<TimeStep>, TimeStep{ms});
    } else {
        m_now += ms;
    }
}

void HeadlessHost::ApplyLeadingTimeSteps() {
    while (!m_pending.empty() && std::holds_alternative<TimeStep>(m_pending.front())) {
        m_now += std::get<TimeStep>(m_pending.front()).ms;
        m_pending.pop_front();
    }
}

bool HeadlessHost::HasPendingEvents() const {
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [](const Pending& p) { return std::holds_alternative<Event>(p); });
}

void HeadlessHost::AddStep(std::function<void()> step) { m_steps.push_back(std::move(step)); }

// The pointer stays good while other surfaces come and go, as map nodes do not move, but dies with
// its own surface.
const HeadlessHost::SurfaceState* HeadlessHost::Find(SurfaceId surface) const {
    auto it = m_surfaces.find(surface);
    return it == m_surfaces.end() ? nullptr : &it->second;
}

HeadlessHost::SurfaceState* HeadlessHost::FindMutable(SurfaceId surface) {
    auto it = m_surfaces.find(surface);
    return it == m_surfaces.end() ? nullptr : &it->second;
}

}  // namespace host
