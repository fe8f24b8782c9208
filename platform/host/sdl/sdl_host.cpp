// The SDL host: surfaces, the event queue, the clock, the clipboard.
#include "platform/host/sdl/sdl_host.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/base/desktop_scale.h"
#include "platform/base/utf8.h"
#include "platform/host/sdl/sdl_host_impl.h"
#include "platform/host/sdl/sdl_input.h"
#include "platform/host/sdl/x11_resources.h"

namespace host::sdl {

namespace {

// Windows have the display's own pixel format; SDL draws every format it
// knows by name.
bool SdlDrawsTheDisplaysPixels() {
    // A failed query counts the same as an unknown format, so the caller then settles the matter
    // with a trial window.
    SDL_DisplayMode mode{};
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.format != SDL_PIXELFORMAT_UNKNOWN;
}

// The desktop's variables first; under X the resource database after them.
double ScaleOfDesktop() {
    platform::ScaleSources sources = platform::ScaleSources::OfEnvironment();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string_view(driver) == "x11") sources.xftDpi = X11XftDpi();
    return platform::ChooseScale(sources);
}

}  // namespace

// Both refusals after the session is open let it go out of scope here, and its destructor closes
// SDL's video. No host exists until the display has passed the check.
std::unique_ptr<Host> CreateSdlHost(std::string* whyNot) {
    std::optional<SdlSession> session = SdlSession::Open(whyNot);
    if (!session) return nullptr;
    // A display whose pixels cannot be shown is refused now, with its reason,
    // rather than leaving the program without windows later. Pixels SDL
    // cannot draw go through the X presenter, which a trial window tries.
    std::string error;
    // The trial window is made only when the first test fails. It is a temporary that dies with
    // this condition, so it is gone before the real host is built.
    if (!SdlDrawsTheDisplaysPixels() && !SdlWindow::Create({SurfaceKind::Window, RECT{0, 0, 1, 1}, ""}, &error)) {
        if (whyNot) *whyNot = error;
        return nullptr;
    }
    return std::make_unique<SdlHost>(std::move(*session));
}

SdlHost::SdlHost(SdlSession session)
    : m_session(std::move(session)), m_startTicks(SDL_GetTicks64()), m_scale(ScaleOfDesktop()) {
    X11Pointer::Listen();
}

SdlHost::~SdlHost() = default;

// Surfaces -------------------------------------------------------------------------

SurfaceId SdlHost::CreateSurface(const SurfaceParams& params) {
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Create(params, &error, m_scale > 1.0);
    if (!window) {
        SDL_Log("cannot create a window: %s", error.c_str());
        return 0;
    }
    const SurfaceId id = m_nextId++;
    m_surfaces.emplace(id, std::move(window));
    return id;
}

void SdlHost::DestroySurface(SurfaceId surface) {
    auto found = m_surfaces.find(surface);
    if (found == m_surfaces.end()) return;
    // Read before the erase, which destroys the window and leaves `found` invalid. The keyboard is
    // handed over only afterwards, and only if this popup held it.
    const bool popupHeldKeyboard =
        found->second->Kind() == SurfaceKind::Popup && SDL_GetKeyboardFocus() == found->second->Raw();
    m_focus.Forget(surface);
    m_surfaces.erase(found);
    if (popupHeldKeyboard) GiveKeyboard(m_focus.Owner());
}

// A window manager may keep a window where it was: the one of a Wayland
// compositor for X programs (Weston 10's) moves a window it frames only by
// a drag of its own. After a move the place is asked again (SDL has waited
// for the window manager already), so that the platform follows the screen
// before any input it has taken since.
std::optional<POINT> SdlHost::SetSurfaceBounds(SurfaceId surface, const RECT& screenBounds) {
    SdlWindow* window = Find(surface);
    if (window == nullptr) return std::nullopt;
    const bool moved = window->Place() != POINT{screenBounds.left, screenBounds.top};
    window->SetBounds(screenBounds);
    if (!moved || window->Kind() != SurfaceKind::Window || !window->PlaceIsAsked()) return std::nullopt;
    return window->Moved(window->Place());
}

void SdlHost::ShowSurface(SurfaceId surface, bool visible) {
    SdlWindow* window = Find(surface);
    // A request for the state the window already has does nothing, so a visible popup is brought
    // to the top through RaiseSurface, not through here.
    if (window == nullptr || window->Visible() == visible) return;
    if (window->Kind() == SurfaceKind::Window) {
        window->Show(visible);
    } else if (visible) {
        ShowPopup(*window);
    } else {
        ReturnKeyboardFromPopup(*window);
    }
}

void SdlHost::SetSurfaceTitle(SurfaceId surface, std::string_view title) {
    if (SdlWindow* window = Find(surface)) window->SetTitle(title);
}

void SdlHost::SetSurfaceDragArea(SurfaceId surface, const RECT& area) {
    if (SdlWindow* window = Find(surface)) window->SetDragArea(area);
}

// A window manager's iconify, and its restore, come back as SDL's reports;
// SDL asks nothing of a window already so.
void SdlHost::SetSurfaceMinimized(SurfaceId surface, bool minimized) {
    SdlWindow* window = Find(surface);
    if (window == nullptr || window->Kind() != SurfaceKind::Window) return;
    if (minimized) {
        SDL_MinimizeWindow(window->Raw());
    } else {
        SDL_RestoreWindow(window->Raw());
    }
}

// The input method places its candidate window by the rectangle given
// last, in the keyboard window's coordinates, in points.
void SdlHost::SetTextInputArea(SurfaceId surface, const RECT& area) {
    const SdlWindow* window = Find(surface);
    if (window == nullptr) return;
    const int scale = window->PixelsPerPoint();
    SDL_Rect rect{area.left / scale, area.top / scale, (area.right - area.left) / scale,
                  (area.bottom - area.top) / scale};
    SDL_SetTextInputRect(&rect);
}

void SdlHost::RaiseSurface(SurfaceId surface) {
    SdlWindow* window = Find(surface);
    if (window == nullptr || !window->Visible()) return;
    if (window->Kind() == SurfaceKind::Popup) {
        ShowPopup(*window);
        return;
    }
    window->Raise();
    for (const auto& [id, other] : m_surfaces) {
        if (other->Kind() == SurfaceKind::Popup && other->Visible()) other->Raise();
    }
    GiveKeyboard(surface);
}

void SdlHost::Present(SurfaceId surface, const gdi::Surface& pixels, const RECT& area) {
    if (SdlWindow* window = Find(surface)) window->Present(pixels, area);
}

std::shared_ptr<gdi::PixelLender> SdlHost::PixelLenderFor(SurfaceId surface) {
    SdlWindow* window = Find(surface);
    return window ? window->PixelLender() : nullptr;
}

// The map keeps ownership, so the pointer is good only until DestroySurface. Id 0 is never in the
// map and gives null, which lets callers pass on the result of IdOfWindow unchecked.
SdlWindow* SdlHost::Find(SurfaceId surface) const {
    auto found = m_surfaces.find(surface);
    return found == m_surfaces.end() ? nullptr : found->second.get();
}

// SDL's window numbers are separate from surface ids. An event may outlive its window in SDL's
// queue, and then the answer is 0.
SurfaceId SdlHost::IdOfWindow(Uint32 windowId) const {
    for (const auto& [id, window] : m_surfaces) {
        if (window->WindowId() == windowId) return id;
    }
    return 0;
}

// SDL reports a move of the keyboard as the loss, then the gain: a loss whose
// gain by one of our popups already waits in the queue is that popup's detour.
bool SdlHost::PopupGainQueued() const {
    return FocusChangeQueued(SDL_WINDOWEVENT_FOCUS_GAINED, [this](Uint32 windowId) {
        const SdlWindow* window = Find(IdOfWindow(windowId));
        return window != nullptr && window->Kind() == SurfaceKind::Popup;
    });
}

bool SdlHost::FocusChangeQueued(Uint8 change, const std::function<bool(Uint32)>& ofWindow) const {
    SDL_PumpEvents();
    SDL_Event waiting[64];
    const int count = SDL_PeepEvents(waiting, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i) {
        const SDL_WindowEvent& event = waiting[i].window;
        if (event.event == change && ofWindow(event.windowID)) return true;
    }
    return false;
}

std::optional<SurfaceKind> SdlHost::KindHoldingKeyboard() const {
    // SDL knows only this program's windows: null here means the keyboard is with another program
    // or nowhere.
    SDL_Window* focused = SDL_GetKeyboardFocus();
    if (focused == nullptr) return std::nullopt;
    if (SdlWindow* window = Find(IdOfWindow(SDL_GetWindowID(focused)))) return window->Kind();
    return std::nullopt;
}

// The keyboard around popups --------------------------------------------------------

void SdlHost::GiveKeyboard(SurfaceId surface) {
    // A hidden, destroyed or zero surface is passed over, so callers need not check the owner they
    // hand in.
    SdlWindow* window = Find(surface);
    if (window != nullptr && window->Visible()) window->TakeKeyboard();
}

// Showing (or raising) a popup maps it on top. Where SDL shows it, without a
// window manager X gives it the keyboard too, which goes straight back to
// where it was.
void SdlHost::ShowPopup(SdlWindow& popup) {
    if (!popup.ShowingMovesKeyboard()) {
        if (popup.Visible()) {
            popup.Raise();
        } else {
            popup.Show(true);
            RepaintUnder(popup);
        }
        return;
    }
    SurfaceId owner = m_focus.Active();
    if (SDL_Window* focused = SDL_GetKeyboardFocus(); focused != nullptr && focused != popup.Raw()) {
        const SurfaceId focusedId = IdOfWindow(SDL_GetWindowID(focused));
        if (Find(focusedId) != nullptr && Find(focusedId)->Kind() == SurfaceKind::Window) owner = focusedId;
    }
    if (popup.Visible()) {
        popup.Raise();
    } else {
        popup.Show(true);
    }
    GiveKeyboard(owner);
}

// A Wayland compositor's window manager for X programs may put a popup
// just mapped on its screen only when it next draws the screen for another
// reason (Weston 10's does so: the popup stays unseen while the pointer
// rests). The windows under the popup show those pixels again, which the
// compositor draws, and the popup with them. Elsewhere it costs the put of
// the popup's area.
void SdlHost::RepaintUnder(const SdlWindow& popup) {
    const RECT area = popup.Bounds();
    for (const auto& [id, window] : m_surfaces) {
        if (window->Kind() == SurfaceKind::Window && window->Visible()) window->RepaintUnder(area);
    }
}

// Hiding a popup that holds the keyboard would leave it with no window.
void SdlHost::ReturnKeyboardFromPopup(SdlWindow& popup) {
    const bool heldKeyboard = SDL_GetKeyboardFocus() == popup.Raw();
    popup.Show(false);
    if (heldKeyboard) GiveKeyboard(m_focus.Owner());
}

// Events ----------------------------------------------------------------------------

// A held loss of the keyboard is settled only once every event that came
// before its end has been read: a regain already queued cancels it.
WaitResult SdlHost::Wait(std::optional<std::uint64_t> deadlineMs) {
    for (;;) {
        if (!m_pending.empty()) {
            Event next = std::move(m_pending.front());
            m_pending.pop_front();
            return next;
        }
        SDL_Event event;
        if (SDL_PollEvent(&event) == 1) {
            Translate(event);
            continue;
        }
        const FocusTracker::Outcome settled = m_focus.Settle(NowMs());
        if (!settled.report.empty()) {
            for (const ActivateEvent& change : settled.report) m_pending.push_back(change);
            continue;
        }
        std::optional<std::uint64_t> until = deadlineMs;
        const std::optional<std::uint64_t> holdEnds = m_focus.HoldEnds();
        if (holdEnds && (!until || *holdEnds < *until)) until = holdEnds;
        if (!NextSdlEvent(until, &event)) {
            if (std::exchange(m_woken, false)) return Timeout{};  // The watched descriptor has something.
            if (until != deadlineMs) continue;                    // The hold ended first.
            if (!deadlineMs) return Starved{};                    // SDL's queue failed: nothing will come.
            return Timeout{};
        }
        Translate(event);
    }
}

// Sleeps in SDL (on the display connection) until an event or the deadline;
// an idle program uses no processor time.
bool SdlHost::NextSdlEvent(std::optional<std::uint64_t> deadlineMs, SDL_Event* event) {
    if (m_watched >= 0) return NextSdlEventOrWake(deadlineMs, event);
    if (!deadlineMs) return SDL_WaitEvent(event) == 1;
    for (;;) {
        const std::uint64_t now = NowMs();
        if (now >= *deadlineMs) return SDL_PollEvent(event) == 1;
        const std::uint64_t left = std::min<std::uint64_t>(*deadlineMs - now, INT_MAX);
        if (SDL_WaitEventTimeout(event, static_cast<int>(left)) == 1) return true;
    }
}

void SdlHost::Translate(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        OnWindowEvent(event.window);
        return;
    }
    if (event.type == SDL_SYSWMEVENT) {
        if (event.syswm.msg == nullptr) return;
        m_pointer.Note(*event.syswm.msg);
        if (LostClipboard(*event.syswm.msg)) m_ownsClipboard = false;
        for (const auto& [id, window] : m_surfaces) {
            if (window->OnSystemEvent(*event.syswm.msg)) break;
        }
        return;
    }
    const std::optional<EventWindow> window = WindowOf(event);
    if (!window) return;  // A window already destroyed.
    if (auto translated =
            TranslateInput(event, window->origin, static_cast<Uint16>(SDL_GetModState()), window->pixelsPerPoint)) {
        m_pending.push_back(std::move(*translated));
    }
}

// The screen position of a mouse event's window, such that the event's local
// point plus it is the pointer's screen point: from X's own screen point when
// X gave one, else the window's place. (0, 0) for other events.
std::optional<SdlHost::EventWindow> SdlHost::WindowOf(const SDL_Event& event) {
    Uint32 windowId = 0;
    POINT local{};
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            windowId = event.button.windowID;
            local = {event.button.x, event.button.y};
            break;
        case SDL_MOUSEMOTION:
            windowId = event.motion.windowID;
            local = {event.motion.x, event.motion.y};
            break;
        case SDL_MOUSEWHEEL:
            windowId = event.wheel.windowID;
            local = {event.wheel.mouseX, event.wheel.mouseY};
            break;
        default:
            return EventWindow{POINT{}, 1};
    }
    const std::optional<POINT> screen = m_pointer.Take();
    const SdlWindow* window = Find(IdOfWindow(windowId));
    if (window == nullptr) return std::nullopt;
    const int scale = window->PixelsPerPoint();
    if (screen) return EventWindow{POINT{screen->x - local.x * scale, screen->y - local.y * scale}, scale};
    return EventWindow{window->Place(), scale};
}

void SdlHost::OnWindowEvent(const SDL_WindowEvent& event) {
    const SurfaceId surface = IdOfWindow(event.windowID);
    SdlWindow* window = Find(surface);
    if (window == nullptr) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_MOVED:
            if (auto place = window->Moved({event.data1, event.data2})) m_pending.push_back(MoveEvent{surface, *place});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            m_pending.push_back(CloseEvent{surface});
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            if (!window->Exposed()) m_pending.push_back(ExposeEvent{surface});
            break;
        // No desktop minimises a popup: SDL reports one that the host unmapped
        // itself as minimised.
        case SDL_WINDOWEVENT_MINIMIZED:
            if (window->Kind() == SurfaceKind::Window) m_pending.push_back(MinimizeEvent{surface, true});
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (window->Kind() == SurfaceKind::Window) m_pending.push_back(MinimizeEvent{surface, false});
            break;
        case SDL_WINDOWEVENT_LEAVE:
            m_pending.push_back(PointerLeaveEvent{surface});
            break;
        case SDL_WINDOWEVENT_ENTER:
            FollowUntoldMove(surface, *window);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            FollowUntoldMove(surface, *window);
            OnFocus(surface, *window, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            OnFocus(surface, *window, false);
            break;
        default:
            break;
    }
}

// A window manager may move a window's frame without telling the window (the
// one of a Wayland compositor for X programs does, once it has reparented
// the window): before the pointer or the keyboard works on the window, its
// place is asked again.
void SdlHost::FollowUntoldMove(SurfaceId surface, SdlWindow& window) {
    if (!window.PlaceIsAsked()) return;
    if (auto place = window.Moved(window.Place())) m_pending.push_back(MoveEvent{surface, *place});
}

// A gain whose loss already waits in the queue is the keyboard passing
// through: the window manager of a Wayland compositor for X programs gives
// the keyboard back to the window it has chosen whenever a program moves it
// (the owner of a modal dialog, raised below it, has it for a moment).
// Reported, that gain would activate the owner, whose dialog then comes up
// again above it, and so on without end.
void SdlHost::OnFocus(SurfaceId surface, const SdlWindow& window, bool gained) {
    const Uint32 windowId = window.WindowId();
    if (gained && FocusChangeQueued(SDL_WINDOWEVENT_FOCUS_LOST, [windowId](Uint32 id) { return id == windowId; }))
        return;
    std::optional<SurfaceKind> focusNow;
    if (!gained) focusNow = PopupGainQueued() ? std::optional(SurfaceKind::Popup) : KindHoldingKeyboard();
    const FocusTracker::Outcome outcome =
        gained ? m_focus.Gained(surface, window.Kind()) : m_focus.Lost(surface, window.Kind(), focusNow, NowMs());
    for (const ActivateEvent& change : outcome.report) m_pending.push_back(change);
    if (outcome.refocus != 0) GiveKeyboard(outcome.refocus);
}

// Clock, clipboard, screen ------------------------------------------------------------

std::uint64_t SdlHost::NowMs() const { return SDL_GetTicks64() - m_startTicks; }

X11SelectionReader* SdlHost::OtherProgramsClipboard() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (m_ownsClipboard || driver == nullptr || std::string_view(driver) != "x11") return nullptr;
    if (!m_selectionReader) m_selectionReader = X11SelectionReader::Open();
    return m_selectionReader.get();
}

std::string SdlHost::ClipboardText() const {
    if (X11SelectionReader* other = OtherProgramsClipboard()) return other->ReadClipboard().value_or(std::string());
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
}

bool SdlHost::HasClipboardText() const {
    if (X11SelectionReader* other = OtherProgramsClipboard()) return other->OffersText();
    return SDL_HasClipboardText() == SDL_TRUE;
}

// SDL offers the text to other programs as UTF-8, so it goes as valid UTF-8.
bool SdlHost::SetClipboardText(std::string_view text) {
    const bool written = SDL_SetClipboardText(utf8::Sanitised(text).c_str()) == 0;
    if (written) m_ownsClipboard = true;
    return written;
}

// SDL keeps X's PRIMARY selection, and Wayland's primary selection where
// the compositor offers one.
std::string SdlHost::PrimarySelectionText() const {
    char* text = SDL_GetPrimarySelectionText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
}

void SdlHost::SetPrimarySelectionText(std::string_view text) {
    SDL_SetPrimarySelectionText(utf8::Sanitised(text).c_str());
}

RECT SdlHost::WorkArea() const {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        const SIZE screen = ScreenSize();
        return {0, 0, screen.cx, screen.cy};
    }
    // SDL gives a size, RECT wants edges: x 0, y 30, 1920 by 1050 becomes {0, 30, 1920, 1080}.
    return {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
}

SIZE SdlHost::ScreenSize() const {
    SDL_Rect bounds{};
    // On failure the size is zero, and WorkArea's fallback is then an empty rectangle.
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return {};
    return {bounds.w, bounds.h};
}

}  // namespace host::sdl
