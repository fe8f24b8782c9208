// Block transfers between DCs: BitBlt and StretchBlt with any raster
// operation. The source is sampled (nearest pixel) into a block over the
// destination first, so a DC may copy onto itself.
#include "platform/gdi/colour.h"
#include "platform/gdi/rop.h"

namespace {

struct Transfer {
    RECT destination;  // Logical, destination DC.
    RECT source;       // Logical, source DC.
};

// A source pixel as the destination sees it: monochrome sources take the
// destination's text colour for 0 and background colour for 1; colour sources
// onto monochrome go white where they match the source's background colour.
std::uint32_t Converted(std::uint32_t pixel, const gdi::Canvas& source, const gdi::Canvas& destination) {
    if (source.Monochrome() && !destination.Monochrome()) {
        const gdi::DcAttributes& attributes = destination.Dc().attributes;
        return gdi::PixelOf(pixel ? attributes.bkColour : attributes.textColour);
    }
    if (!source.Monochrome() && destination.Monochrome()) {
        return pixel == gdi::PixelOf(source.Dc().attributes.bkColour) ? gdi::kWhitePixel : gdi::kBlackPixel;
    }
    return pixel;
}

gdi::SourceBlock Sample(const gdi::Canvas& source, const gdi::Canvas& destination, const RECT& bounds,
                        const Transfer& transfer) {
    gdi::SourceBlock block{bounds, {}};
    const int width = bounds.right - bounds.left;
    block.pixels.resize(static_cast<std::size_t>(width) * (bounds.bottom - bounds.top));
    const RECT to = destination.ToTarget(transfer.destination);
    const RECT from = source.ToTarget(transfer.source);
    const long long toWidth = to.right - to.left, toHeight = to.bottom - to.top;
    const gdi::Surface& surface = source.Target();
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        const int sy = from.top + static_cast<int>((y - to.top) * (from.bottom - from.top) / toHeight);
        for (int x = bounds.left; x < bounds.right; ++x) {
            const int sx = from.left + static_cast<int>((x - to.left) * (from.right - from.left) / toWidth);
            const bool inside = sx >= 0 && sy >= 0 && sx < surface.Width() && sy < surface.Height();
            block.pixels[static_cast<std::size_t>(y - bounds.top) * width + (x - bounds.left)] =
                inside ? Converted(surface.PixelAt(sx, sy), source, destination) : gdi::kNoSourcePixel;
        }
    }
    return block;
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
                {{x, y, x + width, y + height},
                 {sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight}},
                rop);
}
