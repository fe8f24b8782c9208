// Block transfers between DCs: BitBlt and StretchBlt with any raster
// operation. The source is sampled (nearest pixel) into a block over the
// destination first, so a DC may copy onto itself. A plain copy at the same
// scale between surfaces of one kind (painting from an off-screen bitmap,
// scrolling a window's pixels) copies rows instead.
#include <pixman.h>

#include <algorithm>
#include <cstring>

#include "platform/gdi/colour.h"
#include "platform/gdi/rop.h"

namespace {

struct Transfer {
    RECT destination;  // Logical, destination DC.
    RECT source;       // Logical, source DC.
};

// How source pixels change on their way: monochrome sources take the
// destination's text colour for 0 and background colour for 1; colour sources
// onto monochrome go white where they match the source's background colour.
struct Conversion {
    enum class Kind { None, FromMonochrome, ToMonochrome };
    Kind kind = Kind::None;
    std::uint32_t zero = 0;
    std::uint32_t one = 0;
    std::uint32_t background = 0;

    Conversion(const gdi::Canvas& source, const gdi::Canvas& destination) {
        const gdi::DcAttributes& attributes = destination.Dc().attributes;
        if (source.Monochrome() && !destination.Monochrome()) {
            kind = Kind::FromMonochrome;
            zero = gdi::PixelOf(attributes.textColour);
            one = gdi::PixelOf(attributes.bkColour);
        } else if (!source.Monochrome() && destination.Monochrome()) {
            kind = Kind::ToMonochrome;
            background = gdi::PixelOf(source.Dc().attributes.bkColour);
        }
    }
    std::uint32_t operator()(std::uint32_t pixel) const {
        switch (kind) {
            case Kind::FromMonochrome:
                return pixel ? one : zero;
            case Kind::ToMonochrome:
                return pixel == background ? gdi::kWhitePixel : gdi::kBlackPixel;
            case Kind::None:
                break;
        }
        return pixel;
    }
};

gdi::SourceBlock Sample(const gdi::Canvas& source, const gdi::Canvas& destination, const RECT& bounds,
                        const Transfer& transfer) {
    gdi::SourceBlock block{bounds, {}};
    const int width = bounds.right - bounds.left;
    block.pixels.assign(static_cast<std::size_t>(width) * (bounds.bottom - bounds.top), gdi::kNoSourcePixel);
    const RECT to = destination.ToTarget(transfer.destination);
    const RECT from = source.ToTarget(transfer.source);
    const long long toWidth = to.right - to.left, toHeight = to.bottom - to.top;
    const long long fromWidth = from.right - from.left, fromHeight = from.bottom - from.top;
    const gdi::Surface& surface = source.Target();
    const Conversion convert(source, destination);
    const bool oneToOne = toWidth == fromWidth && toHeight == fromHeight;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const int sy = from.top + static_cast<int>(oneToOne ? y - to.top : (y - to.top) * fromHeight / toHeight);
        if (sy < 0 || sy >= surface.Height()) continue;
        const std::uint32_t* in = surface.Pixels() + static_cast<std::ptrdiff_t>(sy) * surface.Stride();
        std::uint32_t* out = block.pixels.data() + static_cast<std::size_t>(y - bounds.top) * width;
        for (int x = bounds.left; x < bounds.right; ++x, ++out) {
            const int sx = from.left + static_cast<int>(oneToOne ? x - to.left : (x - to.left) * fromWidth / toWidth);
            if (sx >= 0 && sx < surface.Width()) *out = convert(in[sx]);
        }
    }
    return block;
}

// Rows within one surface move up or down with memmove, in the order that
// reads each row before it is written: top down when the content moves up,
// bottom up when it moves down. The rectangles of one band never read each
// other's columns, since the content does not move sideways.
void MoveRowsWithin(gdi::Surface& surface, const gdi::Region& area, int dy) {
    std::vector<RECT> rects = area.Rects();
    if (dy > 0) std::reverse(rects.begin(), rects.end());
    for (const RECT& rect : rects) {
        const std::size_t bytes = static_cast<std::size_t>(rect.right - rect.left) * sizeof(std::uint32_t);
        for (int i = 0; i < rect.bottom - rect.top; ++i) {
            const int y = dy > 0 ? rect.bottom - 1 - i : rect.top + i;
            std::uint32_t* to = surface.Pixels() + static_cast<std::ptrdiff_t>(y) * surface.Stride() + rect.left;
            std::memmove(to, to - static_cast<std::ptrdiff_t>(dy) * surface.Stride(), bytes);
        }
    }
}

// SRCCOPY at one-to-one scale from a surface of the same kind, the source
// wholly on its surface; false when the general path must do it.
bool CopyPixels(const gdi::Canvas& source, const gdi::Canvas& destination, const gdi::Region& area,
                const Transfer& transfer) {
    if (source.Monochrome() != destination.Monochrome()) return false;
    const RECT to = destination.ToTarget(transfer.destination);
    const RECT from = source.ToTarget(transfer.source);
    if (to.right - to.left != from.right - from.left || to.bottom - to.top != from.bottom - from.top) return false;
    const int dx = to.left - from.left;  // Where a source pixel lands, relative to where it is.
    const int dy = to.top - from.top;
    const RECT bounds = area.Bounds();
    gdi::Surface& in = source.Target();
    gdi::Surface& out = destination.Target();
    if (bounds.left - dx < 0 || bounds.top - dy < 0 || bounds.right - dx > in.Width() ||
        bounds.bottom - dy > in.Height()) {
        return false;
    }
    if (&in == &out) {
        if (dx != 0) return false;
        MoveRowsWithin(out, area, dy);
    } else {
        pixman_image_set_clip_region32(out.Image(), area.Raw());
        pixman_image_composite32(PIXMAN_OP_SRC, in.Image(), nullptr, out.Image(), bounds.left - dx, bounds.top - dy, 0,
                                 0, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
        pixman_image_set_clip_region32(out.Image(), nullptr);
    }
    destination.Touch(area);
    return true;
}

BOOL Blit(HDC destinationDc, HDC sourceDc, const Transfer& transfer, DWORD rop) {
    auto destination = gdi::Canvas::For(destinationDc);
    if (!destination) return FALSE;
    const unsigned index = gdi::RopIndex(rop);
    const gdi::Region area = destination->Clipped(transfer.destination);
    const auto brush = destination->SelectedBrush();
    if (!gdi::RopUsesSource(index)) {
        gdi::ApplyRop(*destination, area, index, brush ? &*brush : nullptr, nullptr);
        return TRUE;
    }
    auto source = gdi::Canvas::For(sourceDc);
    if (!source) return FALSE;
    const RECT& s = transfer.source;
    if (s.right <= s.left || s.bottom <= s.top) return FALSE;
    if (area.IsEmpty()) return TRUE;
    if (rop == SRCCOPY && CopyPixels(*source, *destination, area, transfer)) return TRUE;
    const gdi::SourceBlock block = Sample(*source, *destination, area.Bounds(), transfer);
    gdi::ApplyRop(*destination, area, index, brush ? &*brush : nullptr, &block);
    return TRUE;
}

}  // namespace

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
    if (width <= 0 || height <= 0) return width == 0 || height == 0 ? TRUE : FALSE;
    return Blit(destination, source,
                {{x, y, x + width, y + height}, {sourceX, sourceY, sourceX + width, sourceY + height}}, rop);
}

// FIXME: negative extents (mirroring) are refused rather than mirrored.
BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
    if (width <= 0 || height <= 0 || sourceWidth < 0 || sourceHeight < 0) return FALSE;
    return Blit(destination, source,
                {{x, y, x + width, y + height}, {sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight}},
                rop);
}
