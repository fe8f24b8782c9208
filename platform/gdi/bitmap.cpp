// Bitmaps: monochrome and 32-bit pictures, each with its own surface.
#include <cstring>

#include "platform/gdi/colour.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/engine.h"

namespace gdi {

namespace {

bool SizeAllowed(int width, int height) { return width > 0 && height > 0 && Surface::FitsLimit(width, height); }

// Monochrome rows are padded to 16 bits, most significant bit first.
void UnpackMonochrome(Surface& surface, const BYTE* bits) {
    const int rowBytes = (surface.Width() + 15) / 16 * 2;
    for (int y = 0; y < surface.Height(); ++y) {
        const BYTE* row = bits + static_cast<std::ptrdiff_t>(y) * rowBytes;
        for (int x = 0; x < surface.Width(); ++x) {
            const bool set = (row[x / 8] >> (7 - x % 8)) & 1;
            surface.Pixels()[static_cast<std::size_t>(y) * surface.Stride() + x] = set ? kWhitePixel : kBlackPixel;
        }
    }
}

}  // namespace

HBITMAP AddBitmap(std::unique_ptr<Surface> surface, bool monochrome) {
    return GdiHandleCast<HBITMAP>(State().AddObject(BitmapObject{std::move(surface), monochrome}));
}

Surface* SurfaceOfBitmap(HBITMAP bitmap) {
    BitmapObject* object = State().Resolve<BitmapObject>(bitmap);
    return object ? object->surface.get() : nullptr;
}

}  // namespace gdi

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32) || !gdi::SizeAllowed(width, height)) return nullptr;
    auto surface = gdi::Surface::Make(width, height);
    if (!surface) return nullptr;
    const bool monochrome = bitsPerPixel == 1;
    if (bits && monochrome) gdi::UnpackMonochrome(*surface, static_cast<const BYTE*>(bits));
    if (bits && !monochrome) {
        std::memcpy(surface->Pixels(), bits, static_cast<std::size_t>(width) * height * sizeof(std::uint32_t));
        for (int i = 0; i < width * height; ++i) surface->Pixels()[i] &= gdi::kPixelMask;
    }
    return gdi::AddBitmap(std::move(surface), monochrome);
}

// A bitmap compatible with a memory DC has that DC's depth (a fresh memory DC
// is monochrome); with any other DC it is 32-bit.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    const gdi::DeviceContext* context = gdi::ResolveDc(dc);
    const bool monochrome = context && context->kind == gdi::DeviceContext::Kind::Memory && context->monochrome;
    if (!gdi::SizeAllowed(width, height)) return nullptr;
    auto surface = gdi::Surface::Make(width, height);
    return surface ? gdi::AddBitmap(std::move(surface), monochrome) : nullptr;
}

// Answers the bitmap's size in pixels.
BOOL GetBitmapDimensionEx(HBITMAP bitmap, SIZE* size) {
    const gdi::Surface* surface = gdi::SurfaceOfBitmap(bitmap);
    if (!surface || !size) return FALSE;
    *size = {surface->Width(), surface->Height()};
    return TRUE;
}
