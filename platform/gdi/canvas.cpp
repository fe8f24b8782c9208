// Canvas: coordinates, clipping, brush sources and the plain fills every
// drawing call shares.
#include "platform/gdi/canvas.h"

#include <pixman.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "platform/gdi/colour.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/engine.h"

namespace gdi {

namespace {

// The % operator keeps the sign of the value, so coordinates left of or above a pattern's anchor
// need the correction: -1 with size 8 gives 7, not -1. The size must be positive.
int Wrap(int value, int size) {
    const int r = value % size;
    return r < 0 ? r + size : r;
}

// The rectangles of a region, read in place.
template <class Visit>
void ForEachBox(const Region& area, Visit&& visit) {
    // The boxes still belong to the region, so a visitor must not change that region during the
    // walk.
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(area.Raw(), &count);
    for (int i = 0; i < count; ++i) visit(boxes[i]);
}

// A column (an edge, a frame) is one store a row and a short row a few; a
// longer row goes to the C library's wide fill, which stores at the
// machine's widest.
void FillBox(std::uint32_t* pixels, std::ptrdiff_t stride, const pixman_box32_t& box, std::uint32_t pixel) {
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "a wide character holds one pixel");
    constexpr int kShortRow = 8;
    const int width = box.x2 - box.x1;
    std::uint32_t* row = pixels + box.y1 * stride + box.x1;
    const std::uint32_t* const end = row + (box.y2 - box.y1) * stride;
    if (width == 1) {
        for (; row != end; row += stride) *row = pixel;
    } else if (width < kShortRow) {
        for (; row != end; row += stride) std::fill_n(row, width, pixel);
    } else {
        for (; row != end; row += stride) {
            std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(pixel), static_cast<std::size_t>(width));
        }
    }
}

}  // namespace

// Takes target coordinates, not logical ones. With the anchor at x = 3 and a pattern 8 wide, x = 1
// reads column 6. Hollow is not tested here: such a source would answer its solid value, so Fill
// and Xor return before they get this far.
std::uint32_t PaintSource::At(int x, int y) const {
    if (!pattern) return solid;
    const int px = Wrap(x - anchor.x, pattern->width);
    const int py = Wrap(y - anchor.y, pattern->height);
    const std::uint32_t pixel = pattern->pixels[static_cast<std::size_t>(py) * pattern->width + px];
    if (pattern->monochrome) return (pixel & kPixelMask) ? onePixel : zeroPixel;
    return pixel;
}

// The clip is the visible region, cut by the DC's own clip region if it has one, then by the
// surface. The DC's clip is moved by the DC origin but not by the viewport origin. The last cut is
// what keeps the unchecked pixel writes below inside the surface's memory.
Canvas::Canvas(DeviceContext& dc) : m_dc(&dc), m_clip(dc.visible) {
    if (dc.attributes.clip) {
        Region clip = *dc.attributes.clip;
        m_clip.Intersect(clip.Offset(dc.origin.x, dc.origin.y));
    }
    m_clip.Intersect(RECT{0, 0, dc.target->Width(), dc.target->Height()});
}

// The constructor reads the target's size, so a DC without a surface must be turned away here, as
// is a handle that resolves to nothing.
std::optional<Canvas> Canvas::For(HDC handle) {
    DeviceContext* dc = ResolveDc(handle);
    if (!dc || !dc->target) return std::nullopt;
    return Canvas(*dc);
}

// Coordinates near the int limits saturate instead of overflowing.
POINT Canvas::ToTarget(POINT logical) const {
    const POINT viewport = m_dc->attributes.viewportOrigin;
    return {SaturatedInt(static_cast<long long>(logical.x) + viewport.x + m_dc->origin.x),
            SaturatedInt(static_cast<long long>(logical.y) + viewport.y + m_dc->origin.y)};
}

RECT Canvas::ToTarget(const RECT& logical) const {
    const POINT topLeft = ToTarget(POINT{logical.left, logical.top});
    const POINT bottomRight = ToTarget(POINT{logical.right, logical.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Region Canvas::Clipped(const RECT& logical) const {
    Region area(ToTarget(logical));
    return area.Intersect(m_clip);
}

Region Canvas::ClippedFrame(const RECT& logical) const {
    Region area(ToTarget(logical));
    const int line = Engine::Current().WholeScale();
    RECT inside = logical;
    InflateRect(&inside, -line, -line);
    area.Subtract(ToTarget(inside));
    return area.Intersect(m_clip);
}

std::uint32_t Canvas::Pixel(COLORREF colour) const {
    const std::uint32_t pixel = PixelOf(colour);
    return Monochrome() ? MonochromePixel(pixel) : pixel;
}

std::optional<PaintSource> Canvas::SourceOf(HBRUSH handle) const {
    EngineState& state = State();
    // Small handle values are not objects but system colour indexes plus one, so a value of 6
    // selects colour 5. They must be swapped for the real brush before the lookup.
    if (handle.Value() >= 1 && handle.Value() <= static_cast<std::uint32_t>(COLOR_COUNT)) {
        handle = state.SysColourBrush(static_cast<int>(handle.Value()) - 1);
    }
    const BrushObject* brush = state.Resolve<BrushObject>(handle);
    if (!brush) return std::nullopt;
    PaintSource source;
    switch (brush->kind) {
        case BrushObject::Kind::Hollow:
            source.hollow = true;
            break;
        case BrushObject::Kind::Solid:
            source.solid = Pixel(brush->colour);
            break;
        case BrushObject::Kind::Pattern:
            // This points into the brush object itself, so the source must not be used after the
            // brush is gone.
            source.pattern = &brush->pattern;
            // A monochrome pattern has no colours of its own; it takes the DC's text and
            // background colours as they are at this moment.
            source.zeroPixel = Pixel(m_dc->attributes.textColour);
            source.onePixel = Pixel(m_dc->attributes.bkColour);
            // The DC origin is added because the pattern is looked up by target coordinates. The
            // viewport origin plays no part, so moving it does not shift the pattern.
            source.anchor = {m_dc->origin.x + m_dc->attributes.brushOrigin.x,
                             m_dc->origin.y + m_dc->attributes.brushOrigin.y};
            break;
    }
    return source;
}

void Canvas::FillSolid(const Region& area, std::uint32_t pixel) const {
    Surface& target = Target();
    std::uint32_t* pixels = target.PixelsToOverwrite(area);
    ForEachBox(area, [&](const pixman_box32_t& box) { FillBox(pixels, target.Stride(), box, pixel); });
    Touch(area);
}

// Each pattern row is laid out once across a box and copied onto every
// target row it falls on.
void Canvas::Fill(const Region& area, const PaintSource& source) const {
    if (source.hollow) return;
    if (!source.pattern) return FillSolid(area, source.solid);
    const Pattern& pattern = *source.pattern;
    Surface& target = Target();
    std::uint32_t* pixels = target.PixelsToOverwrite(area);
    std::vector<std::uint32_t> lines;
    ForEachBox(area, [&](const pixman_box32_t& box) {
        const int width = box.x2 - box.x1;
        const int height = std::min(box.y2 - box.y1, pattern.height);
        lines.resize(static_cast<std::size_t>(width) * height);
        for (int i = 0; i < height; ++i) {
            const std::uint32_t* tile =
                pattern.pixels.data() +
                static_cast<std::size_t>(Wrap(box.y1 + i - source.anchor.y, pattern.height)) * pattern.width;
            std::uint32_t* line = lines.data() + static_cast<std::ptrdiff_t>(i) * width;
            int px = Wrap(box.x1 - source.anchor.x, pattern.width);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = tile[px];
                line[x] = pattern.monochrome ? ((pixel & kPixelMask) ? source.onePixel : source.zeroPixel) : pixel;
                if (++px == pattern.width) px = 0;
            }
        }
        for (int y = box.y1; y < box.y2; ++y) {
            std::copy_n(lines.data() + static_cast<std::ptrdiff_t>((y - box.y1) % height) * width, width,
                        pixels + static_cast<std::ptrdiff_t>(y) * target.Stride() + box.x1);
        }
    });
    Touch(area);
}

void Canvas::Xor(const Region& area, const PaintSource& source) const {
    if (source.hollow) return;
    Surface& target = Target();
    for (const RECT& rect : area.Rects()) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            std::uint32_t* row = target.Pixels() + static_cast<std::ptrdiff_t>(y) * target.Stride();
            // On a colour target, a second pass with the same source restores the pixels.
            for (int x = rect.left; x < rect.right; ++x) row[x] = (row[x] ^ source.At(x, y)) & kPixelMask;
        }
    }
    Touch(area);
}

// Must run after the pixels are written: besides marking the area dirty, it reduces what it finds
// on a monochrome target to that target's two pixel values.
void Canvas::Touch(const Region& area) const {
    Surface& target = Target();
    ForEachBox(area, [&](const pixman_box32_t& box) {
        target.MarkDirty(RECT{box.x1, box.y1, box.x2, box.y2});
        // This leaves only the visitor, so the remaining boxes are still marked.
        if (!Monochrome()) return;
        for (int y = box.y1; y < box.y2; ++y) {
            std::uint32_t* row = target.Pixels() + static_cast<std::ptrdiff_t>(y) * target.Stride();
            for (int x = box.x1; x < box.x2; ++x) row[x] = MonochromePixel(row[x]);
        }
    });
}

// Compositing sets the unused top byte; pixels keep it zero.
void Canvas::TouchComposited(const Region& area) const {
    Surface& target = Target();
    std::uint32_t* const pixels = target.PixelsWithin(area);
    for (const RECT& rect : area.Rects()) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * target.Stride();
            for (int x = rect.left; x < rect.right; ++x) row[x] &= kPixelMask;
        }
    }
    Touch(area);
}

}  // namespace gdi
