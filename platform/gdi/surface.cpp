// Surface: 32-bit pixels wrapped as a pixman image, with the region drawn
// since the host last presented it.
#include "platform/gdi/surface.h"

#include <pixman.h>

#include <algorithm>
#include <new>

namespace gdi {

namespace {

int NonNegative(int value) { return std::max(value, 0); }

}  // namespace

bool Surface::FitsLimit(int width, int height) {
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<long long>(width) * height <= kMaxPixels;
}

std::unique_ptr<Surface> Surface::Make(int width, int height) {
    if (!FitsLimit(width, height)) return nullptr;
    try {
        return std::make_unique<Surface>(width, height);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

Surface::Surface(int width, int height)
    : m_width(NonNegative(width)),
      m_height(NonNegative(height)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height + 1, 0),
      m_image(ImageOver(m_pixels, m_width, m_height)) {}

Surface::~Surface() { pixman_image_unref(m_image); }

pixman_image_t* Surface::ImageOver(std::vector<std::uint32_t>& pixels, int width, int height) {
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, pixels.data(),
                                                     width * static_cast<int>(sizeof(std::uint32_t)));
    if (!image) throw std::bad_alloc();
    return image;
}

bool Surface::Resize(int width, int height) {
    width = NonNegative(width);
    height = NonNegative(height);
    if (!FitsLimit(width, height)) return false;
    std::vector<std::uint32_t> pixels;
    pixman_image_t* image = nullptr;
    try {
        pixels.assign(static_cast<std::size_t>(width) * height + 1, 0);
        image = ImageOver(pixels, width, height);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const int keepWidth = std::min(width, m_width);
    for (int y = 0; y < std::min(height, m_height); ++y) {
        std::copy_n(m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width, keepWidth,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    pixman_image_unref(m_image);
    m_image = image;
    m_pixels = std::move(pixels);
    m_width = width;
    m_height = height;
    m_dirty.Intersect(RECT{0, 0, m_width, m_height});
    return true;
}

// Most drawing lands inside what is already dirty: a look costs less than a union.
void Surface::MarkDirty(const RECT& rect) {
    const RECT inside{std::max<LONG>(rect.left, 0), std::max<LONG>(rect.top, 0), std::min<LONG>(rect.right, m_width),
                      std::min<LONG>(rect.bottom, m_height)};
    if (!m_dirty.Covers(inside)) m_dirty.Union(inside);
}

void Surface::ClearDirty() { m_dirty.Clear(); }

}  // namespace gdi
