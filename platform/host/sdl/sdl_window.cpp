// The SDL host's window slice: creation flags, placement and presenting.
#include "platform/host/sdl/sdl_window.h"

#include <algorithm>
#include <string_view>

#include "platform/host/sdl/sdl_pixels.h"

namespace host::sdl {
namespace {

bool OnWayland() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) == "wayland";
}

// Every surface is borderless: the platform draws the whole top-level window,
// its caption and frame included. A popup is also a tool tip, which X places
// exactly (override-redirect) and no window manager decorates or lists. Not
// on Wayland: there SDL 2.26 makes a tool tip (and a popup menu) an xdg
// popup whose parent is whatever window the pointer is over, with a
// positioner that has an offset only, without the size and anchor
// rectangle the protocol requires; libwayland refuses the request as it is
// shown (invalid arguments for get_popup), which ends the connection, and
// the program falls over. A popup is then a window of its own, which the
// compositor places: the protocol lets no program place a window itself.
Uint32 FlagsOf(SurfaceKind kind) {
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
    if (kind == SurfaceKind::Popup) flags |= SDL_WINDOW_SKIP_TASKBAR | (OnWayland() ? 0 : SDL_WINDOW_TOOLTIP);
    return flags;
}

int Extent(LONG from, LONG to) { return std::max(1, static_cast<int>(to - from)); }

// How many of the window's pixels SDL puts in one of its points: the
// compositor's scale for a high-density window, which SDL knows from the
// outputs as soon as the window is made.
int PixelsPerPointOf(SDL_Window* window) {
    int points = 0, pixels = 0, height = 0;
    SDL_GetWindowSize(window, &points, &height);
    SDL_GetWindowSizeInPixels(window, &pixels, &height);
    return points > 0 ? std::max(1, pixels / points) : 1;
}

// The platform's pixels, 0x00RRGGBB in 32 bits, by SDL's name: a window of
// this format under X takes them without a conversion.
inline constexpr Uint32 kPlatformPixels = SDL_PIXELFORMAT_RGB888;

}  // namespace

// Under X a window's pixels are the screen's already; on Wayland a window
// in device pixels asks SDL for a buffer at the compositor's scale, and is
// then sized in points.
std::unique_ptr<SdlWindow> SdlWindow::Create(const SurfaceParams& params, std::string* error, bool devicePixels) {
    const RECT& bounds = params.screenBounds;
    const bool highDensity = devicePixels && OnWayland();
    SDL_Window* window = SDL_CreateWindow(params.title.c_str(), bounds.left, bounds.top,
                                          Extent(bounds.left, bounds.right), Extent(bounds.top, bounds.bottom),
                                          FlagsOf(params.kind) | (highDensity ? SDL_WINDOW_ALLOW_HIGHDPI : 0));
    if (window == nullptr) {
        if (error != nullptr) *error = SDL_GetError();
        return nullptr;
    }
    std::optional<X11Window> x11 = X11Window::Of(window);
    std::unique_ptr<X11Presenter> presenter;
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    if (format == SDL_PIXELFORMAT_UNKNOWN) {
        presenter = X11Presenter::Create(x11, error);
        if (!presenter) {
            SDL_DestroyWindow(window);
            return nullptr;
        }
    } else if (format == kPlatformPixels && x11) {
        presenter = X11Presenter::Create(x11, nullptr);  // Without it, SDL's framebuffer shows the pixels.
    }
    const SIZE size{Extent(bounds.left, bounds.right), Extent(bounds.top, bounds.bottom)};
    auto made = std::unique_ptr<SdlWindow>(new SdlWindow(window, params.kind, POINT{bounds.left, bounds.top}, size,
                                                         std::move(presenter), x11, PixelsPerPointOf(window)));
    if (made->m_pixelsPerPoint > 1) {
        // Without a renderer the window cannot show its pixels one to one;
        // the compositor scales an ordinary one up instead.
        made->m_texturePresenter = SdlTexturePresenter::Create(window, nullptr);
        if (!made->m_texturePresenter) return Create(params, error, false);
        made->SetSdlSize(size);
    }
    return made;
}

void SdlWindow::SetSdlSize(SIZE pixels) {
    const auto points = [this](LONG extent) {
        return static_cast<int>((extent + m_pixelsPerPoint - 1) / m_pixelsPerPoint);
    };
    SDL_SetWindowSize(m_window, points(pixels.cx), points(pixels.cy));
}

// The desktop is asked once, when the window first has a drag area.
void SdlWindow::SetDragArea(const RECT& area) {
    m_dragArea = area;
    if (m_kind != SurfaceKind::Window || m_desktopAsked) return;
    m_desktopAsked = true;
    if (!OnWayland() && !(m_x11 && m_x11->WindowManagerMovesOnRequest())) return;
    const auto hitTest = [](SDL_Window*, const SDL_Point* point, void* data) {
        const auto* self = static_cast<const SdlWindow*>(data);
        const POINT pixel{point->x * self->m_pixelsPerPoint, point->y * self->m_pixelsPerPoint};
        return PtInRect(&self->m_dragArea, pixel) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
    };
    SDL_SetWindowHitTest(m_window, hitTest, this);
}

SdlWindow::~SdlWindow() {
    m_presenter.reset();  // Before the window they draw on.
    m_texturePresenter.reset();
    SDL_DestroyWindow(m_window);
}

POINT SdlWindow::Origin() const {
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    return {x, y};
}

// A popup the host maps itself is also moved and sized through X: SDL
// would wait for the server after each, to see whether a window manager
// let the change happen.
void SdlWindow::SetBounds(const RECT& screenBounds) {
    const SIZE size{Extent(screenBounds.left, screenBounds.right), Extent(screenBounds.top, screenBounds.bottom)};
    const POINT place{screenBounds.left, screenBounds.top};
    const bool moved = place != Place();
    const bool resized = size.cx != m_size.cx || size.cy != m_size.cy;
    if (moved) m_placement.Asked(place);
    if (resized) {
        m_size = size;
        m_framebufferHoldsPixels = false;  // SDL makes a new framebuffer for the new size.
        if (m_x11) m_x11->Resized();
    }
    if (MapsItself()) {
        if (moved || resized) m_x11->MoveResize(place, size);
        return;
    }
    if (moved) SDL_SetWindowPosition(m_window, place.x, place.y);
    if (resized) SetSdlSize(size);
}

void SdlWindow::Show(bool visible) {
    if (MapsItself()) {
        if (visible) {
            m_x11->MapRaised();
        } else {
            m_x11->Unmap();
        }
        m_mapped = visible;
        return;
    }
    if (visible) {
        SDL_ShowWindow(m_window);
    } else {
        SDL_HideWindow(m_window);
    }
}

void SdlWindow::Raise() {
    if (MapsItself()) {
        m_x11->Raise();
    } else {
        SDL_RaiseWindow(m_window);
    }
}

void SdlWindow::SetTitle(std::string_view title) { SDL_SetWindowTitle(m_window, std::string(title).c_str()); }

void SdlWindow::TakeKeyboard() {
    if (m_x11) {
        m_x11->TakeKeyboard();
    } else {
        SDL_SetWindowInputFocus(m_window);
    }
}

void SdlWindow::Present(const gdi::Surface& pixels, const RECT& area) {
    const PixelView view{pixels.Pixels(), pixels.Width(), pixels.Height(), pixels.Stride()};
    if (m_texturePresenter) {
        m_texturePresenter->Present(view, area, m_size);
        return;
    }
    const bool whole = area.left <= 0 && area.top <= 0 && area.right >= m_size.cx && area.bottom >= m_size.cy;
    if (m_presenter) {
        const unsigned long firstRequest = m_x11 ? m_x11->NextRequestNumber() : 0;
        m_presenter->Present(view, area, m_size);
        if (whole && m_x11) m_x11->PresentedWhole(firstRequest);
        return;
    }
    SDL_Surface* framebuffer = SDL_GetWindowSurface(m_window);
    if (framebuffer == nullptr) return;
    const RECT copied = CopyPixels(view, area, *framebuffer);
    if (IsRectEmpty(&copied)) return;
    const SDL_Rect shown{copied.left, copied.top, copied.right - copied.left, copied.bottom - copied.top};
    Update(&shown, shown.w == framebuffer->w && shown.h == framebuffer->h);
    m_framebufferHoldsPixels = true;
}

bool SdlWindow::Update(const SDL_Rect* shown, bool whole) {
    const unsigned long firstRequest = m_x11 ? m_x11->NextRequestNumber() : 0;
    const bool done =
        shown ? SDL_UpdateWindowSurfaceRects(m_window, shown, 1) == 0 : SDL_UpdateWindowSurface(m_window) == 0;
    if (done && whole && m_x11) m_x11->PresentedWhole(firstRequest);
    return done;
}

bool SdlWindow::OnSystemEvent(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return false;
    if (m_x11) m_x11->Note(message.msg.x11.event);
    return m_presenter && m_presenter->OnXEvent(message.msg.x11.event);
}

bool SdlWindow::Repaint() {
    if (m_presenter) return m_presenter->Repaint(m_size);
    if (m_texturePresenter) return m_texturePresenter->Repaint();
    if (!m_framebufferHoldsPixels) return false;
    return Update(nullptr, true);
}

RECT SdlWindow::Bounds() const {
    const POINT place = Place();
    return {place.x, place.y, place.x + m_size.cx, place.y + m_size.cy};
}

void SdlWindow::RepaintUnder(const RECT& screenArea) {
    const RECT bounds = Bounds();
    RECT under{};
    if (!IntersectRect(&under, &bounds, &screenArea))
        under = {bounds.left, bounds.top, bounds.left + 1, bounds.top + 1};
    OffsetRect(&under, -bounds.left, -bounds.top);
    if (m_presenter) {
        m_presenter->Repaint(m_size, under);
    } else if (m_framebufferHoldsPixels) {
        const SDL_Rect shown{under.left, under.top, under.right - under.left, under.bottom - under.top};
        Update(&shown, false);
    }
}

// A window just mapped is exposed, and the exposure is read after its first
// frame went out: showing the framebuffer again would put the whole window
// once more for pixels already on the screen.
bool SdlWindow::Exposed() {
    if (m_x11 && !m_x11->TakeLostPixels()) return true;
    return Repaint();
}

}  // namespace host::sdl
