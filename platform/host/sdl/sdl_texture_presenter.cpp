// Showing a high-density window through a renderer and a streaming texture.
#include "platform/host/sdl/sdl_texture_presenter.h"

#include <algorithm>

namespace host::sdl {
namespace {

inline constexpr Uint32 kPlatformPixels = SDL_PIXELFORMAT_RGB888;  // 0x00RRGGBB in 32 bits.

}  // namespace

std::unique_ptr<SdlTexturePresenter> SdlTexturePresenter::Create(SDL_Window* window, std::string* error) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        if (error != nullptr) *error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlTexturePresenter>(new SdlTexturePresenter(renderer));
}

SdlTexturePresenter::~SdlTexturePresenter() {
    if (m_texture != nullptr) SDL_DestroyTexture(m_texture);
    SDL_DestroyRenderer(m_renderer);
}

void SdlTexturePresenter::Present(const PixelView& pixels, const RECT& area, SIZE size) {
    if (m_texture == nullptr || size.cx != m_size.cx || size.cy != m_size.cy) {
        if (m_texture != nullptr) SDL_DestroyTexture(m_texture);
        m_texture = SDL_CreateTexture(m_renderer, kPlatformPixels, SDL_TEXTUREACCESS_STREAMING,
                                      static_cast<int>(size.cx), static_cast<int>(size.cy));
        m_size = size;
        m_holdsPixels = false;
        if (m_texture == nullptr) return;
    }
    RECT copied{};
    const RECT bounds{0, 0, std::min<LONG>(pixels.width, m_size.cx), std::min<LONG>(pixels.height, m_size.cy)};
    if (!IntersectRect(&copied, &area, &bounds)) return;
    const SDL_Rect rect{copied.left, copied.top, copied.right - copied.left, copied.bottom - copied.top};
    const std::uint32_t* from = pixels.pixels + static_cast<std::ptrdiff_t>(copied.top) * pixels.stride + copied.left;
    if (SDL_UpdateTexture(m_texture, &rect, from, pixels.stride * static_cast<int>(sizeof(std::uint32_t))) != 0) return;
    m_holdsPixels = true;
    Show();
}

bool SdlTexturePresenter::Repaint() { return m_holdsPixels && Show(); }

// One to one: the window's buffer is its size in points times the
// compositor's scale, which is the platform's size in pixels rounded up.
// The row or column the rounding adds repeats the last one, so the frame's
// outer line is a pixel wider there rather than a seam of another colour.
bool SdlTexturePresenter::Show() {
    const int width = static_cast<int>(m_size.cx), height = static_cast<int>(m_size.cy);
    const SDL_Rect whole{0, 0, width, height};
    if (SDL_RenderCopy(m_renderer, m_texture, nullptr, &whole) != 0) return false;
    int bufferWidth = width, bufferHeight = height;
    SDL_GetRendererOutputSize(m_renderer, &bufferWidth, &bufferHeight);
    if (bufferHeight > height) {
        const SDL_Rect lastRow{0, height - 1, width, 1}, extraRow{0, height, width, bufferHeight - height};
        SDL_RenderCopy(m_renderer, m_texture, &lastRow, &extraRow);
    }
    if (bufferWidth > width) {
        const SDL_Rect lastColumn{width - 1, 0, 1, height}, extraColumn{width, 0, bufferWidth - width, bufferHeight};
        SDL_RenderCopy(m_renderer, m_texture, &lastColumn, &extraColumn);
    }
    SDL_RenderPresent(m_renderer);
    return true;
}

}  // namespace host::sdl
