// A fresh drawing engine with a small white surface and a DC on it, and
// helpers that read pixels back as colours.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/gdi/engine.h"
#include "platform/gdi/gdi.h"

class GdiTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 40;

    // `dpi`: the engine's pixels per inch, 192 for a desktop at scale 2.
    explicit GdiTest(int dpi = 96) : m_engine(dpi), m_surface(kWidth, kHeight) {
        std::fill_n(m_surface.Pixels(), kWidth * kHeight, 0x00FFFFFFu);
        m_dc = gdi::CreateSurfaceDC(m_surface, POINT{0, 0}, gdi::Region(RECT{0, 0, kWidth, kHeight}));
    }
    ~GdiTest() override {
        DeleteDC(m_dc);
        EXPECT_EQ(m_engine.LiveObjectCount(), 0u) << "a test leaked drawing objects";
    }

    COLORREF At(int x, int y) const {
        const std::uint32_t p = m_surface.PixelAt(x, y);
        EXPECT_EQ(p >> 24, 0u) << "the unused top byte of pixel " << x << "," << y;
        return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
    }
    // The bounding box of every pixel in `area` that differs from `background`.
    std::optional<RECT> InkBounds(const RECT& area, COLORREF background = RGB(255, 255, 255)) const {
        std::optional<RECT> box;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (At(x, y) == background) continue;
                if (!box) box = RECT{x, y, x + 1, y + 1};
                box->left = std::min<LONG>(box->left, x), box->right = std::max<LONG>(box->right, x + 1);
                box->top = std::min<LONG>(box->top, y), box->bottom = std::max<LONG>(box->bottom, y + 1);
            }
        }
        return box;
    }
    std::optional<RECT> InkBounds() const { return InkBounds(RECT{0, 0, kWidth, kHeight}); }

    gdi::Engine m_engine;
    gdi::Surface m_surface;
    HDC m_dc;
};
