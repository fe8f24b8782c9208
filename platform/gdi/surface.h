// A 32-bit pixel surface (0x00RRGGBB, rows top first) that DCs draw into: the
// backing store of a top-level window or of a bitmap. It records what was
// drawn since the last ClearDirty, so the host presents only that.
//
// A surface keeps its pixels in memory of its own, or draws in place into
// memory a lender gives it (the image a display server reads a window from),
// so that presenting copies nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gdi/region.h"

#pragma GCC visibility push(default)

typedef union pixman_image pixman_image_t;

namespace gdi {

// Memory a surface may draw into that another part keeps: a display's image
// of the window. The display reads it after each present, so before the
// surface writes while the display may still be reading, the lender waits
// for the display or gives other memory to draw into.
class PixelLender {
public:
    struct Loan {
        std::uint32_t* pixels = nullptr;
        int stride = 0;                // In pixels, at least the width lent for.
        std::shared_ptr<void> keeper;  // Keeps the memory for as long as the surface draws into it.
    };
    // Memory of the surface's size and stride to draw into from now on, and
    // the parts of the memory drawn into so far that it lacks.
    struct Move {
        Loan loan;
        Region lacking;
    };

    virtual ~PixelLender() = default;
    // Memory for a surface of that size, in which the display reads nothing;
    // nothing when the lender has none, and the surface then keeps its own.
    virtual std::optional<Loan> Lend(int width, int height) = 0;
    // Whether the display may still be reading what it was last given.
    bool Reading() const { return m_reading; }
    // Returns once the surface may write: the display has read the memory
    // lent, or the surface is to move to the memory answered.
    virtual std::optional<Move> BeforeWriting() = 0;

protected:
    bool m_reading = false;
};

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
    int Stride() const { return m_stride; }  // In pixels.
    // The pixels to write anywhere: first waits for a display still reading
    // them, and brings along what a move left behind.
    std::uint32_t* Pixels() {
        AwaitReaders();
        CatchUp();
        return m_pixels;
    }
    // The pixels to write within `area` (target coordinates) and nowhere
    // else, every pixel of it, none read first: what a move left behind
    // there is not brought.
    std::uint32_t* PixelsToOverwrite(const Region& area);
    // The pixels to read and write within `area` and nowhere else.
    std::uint32_t* PixelsWithin(const Region& area);
    const std::uint32_t* Pixels() const {
        CatchUp();
        return m_pixels;
    }
    std::uint32_t PixelAt(int x, int y) const { return Pixels()[static_cast<std::ptrdiff_t>(y) * m_stride + x]; }
    // The pixman image over the pixels, to write into (after the same wait,
    // anywhere or within `area` only) or read.
    pixman_image_t* Image() {
        Pixels();
        return m_image;
    }
    pixman_image_t* ImageWithin(const Region& area) {
        PixelsWithin(area);
        return m_image;
    }
    pixman_image_t* Image() const {
        CatchUp();
        return m_image;
    }

    // Draws from now on into memory `lender` gives for each size, the
    // pixels kept; a null lender, or one that has no memory for the size,
    // leaves the surface in memory of its own. False, and the surface
    // unchanged, when no memory could be had.
    bool DrawInto(std::shared_ptr<PixelLender> lender);

    // Keeps the pixels that still fit; new area is black. False, and the
    // surface unchanged, for a size beyond the limit or without memory.
    bool Resize(int width, int height);

    void MarkDirty(const RECT& rect);
    const Region& Dirty() const { return m_dirty; }
    void ClearDirty();

private:
    struct Memory;
    // Memory for `width` x `height`: lent when `lender` has it, else the
    // surface's own; throws std::bad_alloc when there is none.
    static Memory MemoryFor(PixelLender* lender, int width, int height);
    // Moves the pixels that fit into `memory`, black elsewhere, and draws there from now on.
    void MoveTo(Memory memory, int width, int height);
    void AwaitReaders() {
        if (m_lender && m_lender->Reading()) FollowLender();
    }
    void FollowLender();
    // Brings what a move left behind, all of it or within `area`.
    void CatchUp() const {
        if (m_behind.pixels) Bring(nullptr);
    }
    void Bring(const Region* area) const;

    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    std::uint32_t* m_pixels = nullptr;
    std::vector<std::uint32_t> m_own;  // Empty while the pixels are lent.
    std::shared_ptr<void> m_keeper;    // The lent memory's.
    std::shared_ptr<PixelLender> m_lender;
    pixman_image_t* m_image = nullptr;
    Region m_dirty;
    // A move to other lent memory brings the pixels it lacks only when they
    // are first read or written over in part: a frame that paints every
    // pixel brings none. Until then they stay in the memory drawn into
    // before, held here; the pixels are the same whether brought or not.
    struct Behind {
        Region lacking;
        const std::uint32_t* pixels = nullptr;  // Null when nothing is behind.
        int stride = 0;
        std::shared_ptr<void> keeper;
    };
    mutable Behind m_behind;
};

}  // namespace gdi

#pragma GCC visibility pop
