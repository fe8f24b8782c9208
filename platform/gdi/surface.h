// A 32-bit pixel surface (0x00RRGGBB, rows top first) that DCs draw into: the
// backing store of a top-level window or of a bitmap. It records what was
// drawn since the last ClearDirty, so the host presents only that.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gdi/region.h"

#pragma GCC visibility push(default)

typedef union pixman_image pixman_image_t;

namespace gdi {

class Surface {
public:
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Stride() const { return m_width; }  // In pixels.
    std::uint32_t* Pixels() { return m_pixels.data(); }
    const std::uint32_t* Pixels() const { return m_pixels.data(); }
    std::uint32_t PixelAt(int x, int y) const {
        return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
    }
    pixman_image_t* Image() const { return m_image; }

    // Keeps the pixels that still fit; new area is black.
    void Resize(int width, int height);

    void MarkDirty(const RECT& rect);
    const Region& Dirty() const { return m_dirty; }
    void ClearDirty();

private:
    void MakeImage();

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
    pixman_image_t* m_image = nullptr;
    Region m_dirty;
};

}  // namespace gdi

#pragma GCC visibility pop
