// A 32-bit pixel surface (0x00RRGGBB, rows top first) that DCs draw into: the
// backing store of a top-level window or of a bitmap. It records what was
// drawn since the last ClearDirty, so the host presents only that.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gdi/region.h"

#pragma GCC visibility push(default)

typedef union pixman_image pixman_image_t;

namespace gdi {

class Surface {
public:
    // The limit of a surface's size: each side and the pixels in all.
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 1LL << 26;
    static bool FitsLimit(int width, int height);

    // A surface of that size, black; null when the size is beyond the limit
    // or its memory cannot be had.
    static std::unique_ptr<Surface> Make(int width, int height);
    // For a size known to fit (negative sides are 0); throws std::bad_alloc
    // when its memory cannot be had.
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

    // Keeps the pixels that still fit; new area is black. False, and the
    // surface unchanged, for a size beyond the limit or without memory.
    bool Resize(int width, int height);

    void MarkDirty(const RECT& rect);
    const Region& Dirty() const { return m_dirty; }
    void ClearDirty();

private:
    // The pixman image over `pixels`; throws std::bad_alloc when pixman makes none.
    static pixman_image_t* ImageOver(std::vector<std::uint32_t>& pixels, int width, int height);

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
    pixman_image_t* m_image = nullptr;
    Region m_dirty;
};

}  // namespace gdi

#pragma GCC visibility pop
