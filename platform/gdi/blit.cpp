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
                {{x, y, x + width, y + height}, {sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight}},
                rop);
}
