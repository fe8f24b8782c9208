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

// The pixels a surface draws into, with the pixman image over them.
struct Surface::Memory {
    std::vector<std::uint32_t> own;  // Empty when lent.
    std::uint32_t* pixels = nullptr;
    int stride = 0;
    std::shared_ptr<void> keeper;
    std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)> image{nullptr, &pixman_image_unref};
};

Surface::Surface(int width, int height) {
    MoveTo(MemoryFor(nullptr, NonNegative(width), NonNegative(height)), NonNegative(width), NonNegative(height));
}

Surface::~Surface() {
    if (m_image) pixman_image_unref(m_image);
}

Surface::Memory Surface::MemoryFor(PixelLender* lender, int width, int height) {
    Memory memory;
    std::optional<PixelLender::Loan> loan = lender ? lender->Lend(width, height) : std::nullopt;
    if (loan) {
        memory.pixels = loan->pixels;
        memory.stride = loan->stride;
        memory.keeper = std::move(loan->keeper);
    } else {
        memory.own.assign(static_cast<std::size_t>(width) * height + 1, 0);  // One more, so that none is empty.
        memory.pixels = memory.own.data();
        memory.stride = width;
    }
    memory.image.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, memory.pixels,
                                                memory.stride * static_cast<int>(sizeof(std::uint32_t))));
    if (!memory.image) throw std::bad_alloc();
    return memory;
}

void Surface::FollowLender() {
    // Something behind still while the display reads means the memory was
    // put again in the middle of a paint (an exposure answered while a
    // handler pumps): it is made whole first, so that the move takes whole
    // pixels along and the lender's count of what each memory lacks holds.
    CatchUp();
    std::optional<PixelLender::Move> move = m_lender->BeforeWriting();
    if (!move) return;
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_x8r8g8b8, m_width, m_height, move->loan.pixels,
                                                     move->loan.stride * static_cast<int>(sizeof(std::uint32_t)));
    if (!image) throw std::bad_alloc();
    move->lacking.Intersect(RECT{0, 0, m_width, m_height});
    if (!move->lacking.IsEmpty()) {
        m_behind.lacking = std::move(move->lacking);
        m_behind.pixels = m_pixels;
        m_behind.stride = m_stride;
        m_behind.keeper =
            m_own.empty() ? std::move(m_keeper) : std::make_shared<std::vector<std::uint32_t>>(std::move(m_own));
    }
    pixman_image_unref(m_image);
    m_image = image;
    m_own.clear();
    m_pixels = move->loan.pixels;
    m_stride = move->loan.stride;
    m_keeper = std::move(move->loan.keeper);
}

void Surface::Bring(const Region* area) const {
    Region brought = m_behind.lacking;
    if (area) brought.Intersect(*area);
    for (const RECT& rect : brought.Rects()) {
        for (LONG y = rect.top; y < rect.bottom; ++y) {
            std::copy_n(m_behind.pixels + y * m_behind.stride + rect.left, rect.right - rect.left,
                        m_pixels + y * m_stride + rect.left);
        }
    }
    m_behind.lacking.Subtract(brought);
    if (m_behind.lacking.IsEmpty()) m_behind = Behind{};
}

std::uint32_t* Surface::PixelsToOverwrite(const Region& area) {
    AwaitReaders();
    if (m_behind.pixels) {
        m_behind.lacking.Subtract(area);
        if (m_behind.lacking.IsEmpty()) m_behind = Behind{};
    }
    return m_pixels;
}

std::uint32_t* Surface::PixelsWithin(const Region& area) {
    AwaitReaders();
    if (m_behind.pixels) Bring(&area);
    return m_pixels;
}

// Memory of the surface's own comes black; lent memory, or the same memory
// lent again for a new size, is made black where the old pixels do not reach.
void Surface::MoveTo(Memory memory, int width, int height) {
    CatchUp();
    const bool lent = memory.own.empty();
    const bool inPlace = memory.pixels == m_pixels && memory.stride == m_stride;
    const int keepWidth = std::min(width, m_width);
    const int keepHeight = std::min(height, m_height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* to = memory.pixels + static_cast<std::ptrdiff_t>(y) * memory.stride;
        const int kept = y < keepHeight ? keepWidth : 0;
        if (kept > 0 && !inPlace) std::copy_n(m_pixels + static_cast<std::ptrdiff_t>(y) * m_stride, kept, to);
        if (lent) std::fill(to + kept, to + width, 0u);
    }
    if (m_image) pixman_image_unref(m_image);
    m_image = memory.image.release();
    m_own = std::move(memory.own);
    m_pixels = memory.pixels;
    m_stride = memory.stride;
    m_keeper = std::move(memory.keeper);
    m_width = width;
    m_height = height;
    m_dirty.Intersect(RECT{0, 0, m_width, m_height});
}

bool Surface::Resize(int width, int height) {
    width = NonNegative(width);
    height = NonNegative(height);
    if (!FitsLimit(width, height)) return false;
    try {
        MoveTo(MemoryFor(m_lender.get(), width, height), width, height);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool Surface::DrawInto(std::shared_ptr<PixelLender> lender) {
    try {
        MoveTo(MemoryFor(lender.get(), m_width, m_height), m_width, m_height);
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_lender = std::move(lender);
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
