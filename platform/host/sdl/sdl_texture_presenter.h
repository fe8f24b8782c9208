// Showing a high-density window on Wayland: SDL sizes the window's own
// surface in points, too small for the platform's pixels, so they go to a
// texture as large as the window in pixels, drawn one to one onto the
// window's buffer at the compositor's scale.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/host/sdl/sdl_pixels.h"

namespace host::sdl {

class SdlTexturePresenter {
public:
    // Null with SDL's reason in `error` when the window takes no renderer.
    static std::unique_ptr<SdlTexturePresenter> Create(SDL_Window* window, std::string* error);
    ~SdlTexturePresenter();
    SdlTexturePresenter(const SdlTexturePresenter&) = delete;
    SdlTexturePresenter& operator=(const SdlTexturePresenter&) = delete;

    // Copies `area` of `pixels` into the texture, made anew for a new window
    // size, and shows the texture.
    void Present(const PixelView& pixels, const RECT& area, SIZE size);
    // Shows the texture again; false when it holds nothing presented since
    // it was made.
    bool Repaint();

private:
    explicit SdlTexturePresenter(SDL_Renderer* renderer) : m_renderer(renderer) {}
    bool Show();

    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    SIZE m_size{};  // The texture's, in pixels.
    bool m_holdsPixels = false;
};

}  // namespace host::sdl
