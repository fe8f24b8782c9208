// Canvas: coordinates, clipping, brush sources and the plain fills every
// drawing call shares.
#include "platform/gdi/canvas.h"

#include <pixman.h>

#include "platform/gdi/colour.h"
#include "platform/gdi/dc.h"

namespace gdi {

namespace {

int Wrap(int value, int size) {
    const int r = value % size;
    return r < 0 ? r + size : r;
}

}  // namespace

std::uint32_t PaintSource::At(int x, int y) const {
    if (!pattern) return solid;
    const int px = Wrap(x - anchor.x, pattern->width);
    const int py = Wrap(y - anchor.y, pattern->height);
    const std::uint32_t pixel = pattern->pixels[static_cast<std::size_t>(py) * pattern->width + px];
    if (pattern->monochrome) return (pixel & kPixelMask) ? onePixel : zeroPixel;
    return pixel;
}

Canvas::Canvas(DeviceContext& dc) : m_dc(&dc), m_clip(dc.visible) {
    if (dc.attributes.clip) {
        Region clip = *dc.attributes.clip;
        m_clip.Intersect(clip.Offset(dc.origin.x, dc.origin.y));
    }
    m_clip.Intersect(RECT{0, 0, dc.target->Width(), dc.target->Height()});
}

std::optional<Canvas> Canvas::For(HDC handle) {
    DeviceContext* dc = ResolveDc(handle);
    if (!dc || !dc->target) return std::nullopt;
    return Canvas(*dc);
}

POINT Canvas::ToTarget(POINT logical) const {
    const POINT viewport = m_dc->attributes.viewportOrigin;
    return {logical.x + viewport.x + m_dc->origin.x, logical.y + viewport.y + m_dc->origin.y};
}

RECT Canvas::ToTarget(const RECT& logical) const {
    const POINT topLeft = ToTarget(POINT{logical.left, logical.top});
    return {topLeft.x, topLeft.y, topLeft.x + (logical.right - logical.left),
            topLeft.y + (logical.bottom - logical.top)};
}

Region Canvas::Clipped(const RECT& logical) const {
    Region area(ToTarget(logical));
    return area.Intersect(m_clip);
}

Region Canvas::ClippedFrame(const RECT& logical) const {
    Region area(ToTarget(logical));
    area.Subtract(ToTarget(RECT{logical.left + 1, logical.top + 1, logical.right - 1, logical.bottom - 1}));
    return area.Intersect(m_clip);
}

std::uint32_t Canvas::Pixel(COLORREF colour) const {
    const std::uint32_t pixel = PixelOf(colour);
    return Monochrome() ? MonochromePixel(pixel) : pixel;
}

std::optional<PaintSource> Canvas::SourceOf(HBRUSH handle) const {
    EngineState& state = State();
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
            source.pattern = &brush->pattern;
            source.zeroPixel = Pixel(m_dc->attributes.textColour);
            source.onePixel = Pixel(m_dc->attributes.bkColour);
            source.anchor = {m_dc->origin.x + m_dc->attributes.brushOrigin.x,
                             m_dc->origin.y + m_dc->attributes.brushOrigin.y};
            break;
    }
    return source;
}

void Canvas::FillSolid(const Region& area, std::uint32_t pixel) const {
    int count = 0;
    pixman_box32_t* boxes = pixman_region32_rectangles(area.Raw(), &count);
    if (count == 0) return;
    const pixman_color_t colour{static_cast<std::uint16_t>(((pixel >> 16) & 0xFF) * 0x101),
                                static_cast<std::uint16_t>(((pixel >> 8) & 0xFF) * 0x101),
                                static_cast<std::uint16_t>((pixel & 0xFF) * 0x101), 0};
    // A zero alpha keeps the unused top byte of each pixel zero.
    pixman_image_fill_boxes(PIXMAN_OP_SRC, Target().Image(), &colour, count, boxes);
    Touch(area);
}

void Canvas::Fill(const Region& area, const PaintSource& source) const {
    if (source.hollow) return;
    if (!source.pattern) return FillSolid(area, source.solid);
    // A pattern row is looked up once per target row and walked along it.
    const Pattern& pattern = *source.pattern;
    Surface& target = Target();
    for (const RECT& rect : area.Rects()) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            std::uint32_t* row = target.Pixels() + static_cast<std::ptrdiff_t>(y) * target.Stride();
            const std::uint32_t* tile =
                pattern.pixels.data() +
                static_cast<std::size_t>(Wrap(y - source.anchor.y, pattern.height)) * pattern.width;
            int px = Wrap(rect.left - source.anchor.x, pattern.width);
            for (int x = rect.left; x < rect.right; ++x) {
                const std::uint32_t pixel = tile[px];
                row[x] = pattern.monochrome ? ((pixel & kPixelMask) ? source.onePixel : source.zeroPixel) : pixel;
                if (++px == pattern.width) px = 0;
            }
        }
    }
    Touch(area);
}

void Canvas::Xor(const Region& area, const PaintSource& source) const {
    if (source.hollow) return;
    Surface& target = Target();
    for (const RECT& rect : area.Rects()) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            std::uint32_t* row = target.Pixels() + static_cast<std::ptrdiff_t>(y) * target.Stride();
            for (int x = rect.left; x < rect.right; ++x) row[x] = (row[x] ^ source.At(x, y)) & kPixelMask;
        }
    }
    Touch(area);
}

void Canvas::Touch(const Region& area) const {
    Surface& target = Target();
    for (const RECT& rect : area.Rects()) {
        target.MarkDirty(rect);
        if (!Monochrome()) continue;
        for (int y = rect.top; y < rect.bottom; ++y) {
            std::uint32_t* row = target.Pixels() + static_cast<std::ptrdiff_t>(y) * target.Stride();
            for (int x = rect.left; x < rect.right; ++x) row[x] = MonochromePixel(row[x]);
        }
    }
}

// Compositing sets the unused top byte; pixels keep it zero.
void Canvas::TouchComposited(const Region& area) const {
    Surface& target = Target();
    for (const RECT& rect : area.Rects()) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            std::uint32_t* row = target.Pixels() + static_cast<std::ptrdiff_t>(y) * target.Stride();
            for (int x = rect.left; x < rect.right; ++x) row[x] &= kPixelMask;
        }
    }
    Touch(area);
}

}  // namespace gdi
