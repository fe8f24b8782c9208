// Drawing through one DC: maps logical coordinates onto the target surface,
// clips to the DC's effective clip, and records what each operation touched
// (the surface's dirty region; monochrome targets are brought back to black
// and white). Every drawing call goes through a Canvas.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gdi/dc.h"

namespace gdi {

// A brush as its pixels on one target: a solid pixel or a pattern tiled from
// the DC's origin plus its brush origin.
struct PaintSource {
    bool hollow = false;
    std::uint32_t solid = 0;
    const Pattern* pattern = nullptr;
    std::uint32_t zeroPixel = 0;  // A monochrome pattern's 0 bits (the text colour).
    std::uint32_t onePixel = 0;   // Its 1 bits (the background colour).
    POINT anchor;                 // Target coordinates of the pattern's (0,0).

    std::uint32_t At(int x, int y) const;
    static PaintSource Solid(std::uint32_t pixel) {
        PaintSource source;
        source.solid = pixel;
        return source;
    }
};

class Canvas {
public:
    // Null for a stale DC or one without a target.
    static std::optional<Canvas> For(HDC dc);

    DeviceContext& Dc() const { return *m_dc; }
    Surface& Target() const { return *m_dc->target; }
    bool Monochrome() const { return m_dc->monochrome; }

    POINT ToTarget(POINT logical) const;
    RECT ToTarget(const RECT& logical) const;
    // The DC's effective clip, target coordinates.
    const Region& Clip() const { return m_clip; }
    // A logical rectangle in target coordinates, clipped.
    Region Clipped(const RECT& logical) const;
    // The border one line wide (the whole part of the desktop's scale) just
    // inside a logical rectangle, target coordinates, clipped.
    Region ClippedFrame(const RECT& logical) const;

    std::uint32_t Pixel(COLORREF colour) const;
    // The DC's selected brush, or a brush value (1..COLOR_COUNT for a system colour).
    std::optional<PaintSource> SourceOf(HBRUSH brush) const;
    std::optional<PaintSource> SelectedBrush() const { return SourceOf(m_dc->attributes.brush); }

    // Operations on an area already in target coordinates and clipped.
    void FillSolid(const Region& area, std::uint32_t pixel) const;
    void Fill(const Region& area, const PaintSource& source) const;
    // dst = dst ^ mask for every pixel of the area.
    void Xor(const Region& area, const PaintSource& source) const;
    void Touch(const Region& area) const;
    // Touch after a pixman composite, which writes the pixels' unused top byte.
    void TouchComposited(const Region& area) const;

private:
    explicit Canvas(DeviceContext& dc);

    DeviceContext* m_dc;
    Region m_clip;
};

}  // namespace gdi
