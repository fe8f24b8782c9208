// The calls common to every drawing object: stock objects, selecting into a
// DC, deleting, and reading an object's description.
#include <cstring>
#include <type_traits>

#include "platform/gdi/dc.h"

namespace {

// Serves the calls that treat drawing objects alike, whatever their kind. A handle is resolved in
// the shared object table to an entry holding a variant, and the kind found there decides what
// happens: a brush, pen or font replaces a DC attribute, a bitmap becomes a memory DC's surface, a
// region becomes the clip. A DC holds handles rather than objects, which is why deletion first
// asks whether a handle is selected. MulDiv stands apart and touches no state.
template <class T>
HGDIOBJ Exchange(T gdi::DcAttributes::*field, gdi::DcAttributes& attributes, HGDIOBJ object) {
    const HGDIOBJ previous = attributes.*field;
    attributes.*field = GdiHandleCast<T>(object);
    return previous;
}

// Only memory DCs take a bitmap. Selecting the one already held must be answered before the
// selected-anywhere test, which would otherwise find it in this very DC and refuse. Stock bitmaps
// skip that test, so several DCs may hold one at once.
HGDIOBJ SelectBitmap(gdi::DeviceContext& dc, HGDIOBJ object, gdi::BitmapObject& bitmap) {
    if (dc.kind != gdi::DeviceContext::Kind::Memory) return nullptr;
    const auto handle = GdiHandleCast<HBITMAP>(object);
    if (handle == dc.attributes.bitmap) return object;
    if (!gdi::State().IsStock(object) && gdi::IsSelectedAnywhere(object)) return nullptr;
    const HGDIOBJ previous = dc.attributes.bitmap;
    gdi::AttachBitmap(dc, handle, bitmap);
    return previous;
}

int BitmapDescription(const gdi::BitmapObject& bitmap, int size, LPVOID out) {
    constexpr int kSize = static_cast<int>(sizeof(BITMAP));
    // A null buffer asks for the size needed; a buffer too small gets nothing written and 0 back.
    if (!out) return kSize;
    if (size < kSize) return 0;
    BITMAP description;
    description.bmWidth = bitmap.surface->Width();
    description.bmHeight = bitmap.surface->Height();
    description.bmBitsPixel = bitmap.monochrome ? 1 : 32;
    // Monochrome rows are reported as one bit a pixel padded to 16-bit words: 16 pixels give 31 /
    // 16 * 2 = 2 bytes, 17 give 32 / 16 * 2 = 4. Colour rows take four bytes a pixel.
    description.bmWidthBytes = bitmap.monochrome ? (description.bmWidth + 15) / 16 * 2 : description.bmWidth * 4;
    std::memcpy(out, &description, sizeof description);
    return kSize;
}

int FontDescription(const gdi::FontObject& font, int size, LPVOID out) {
    constexpr int kSize = static_cast<int>(sizeof(LOGFONTA));
    if (!out) return kSize;
    if (size < kSize) return 0;
    std::memcpy(out, &font.logFont, sizeof font.logFont);
    return kSize;
}

}  // namespace

HGDIOBJ GetStockObject(int which) { return gdi::State().Stock(which); }

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    gdi::DeviceContext* dc = gdi::ResolveDc(handle);
    if (!dc) return nullptr;
    gdi::EngineState& state = gdi::State();
    // Small handle values stand for system colours plus one, so 1 means colour 0. They are swapped
    // for the real brush before the lookup, and the handle kept in the DC is that brush's.
    if (object.Value() >= 1 && object.Value() <= static_cast<std::uint32_t>(COLOR_COUNT)) {
        object = state.SysColourBrush(static_cast<int>(object.Value()) - 1);
    }
    gdi::ObjectEntry* entry = state.Objects().Resolve(object);
    if (!entry) return nullptr;
    gdi::DcAttributes& attributes = dc->attributes;
    return std::visit(
        [&](auto& item) -> HGDIOBJ {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, gdi::BrushObject>)
                return Exchange(&gdi::DcAttributes::brush, attributes, object);
            if constexpr (std::is_same_v<T, gdi::PenObject>)
                return Exchange(&gdi::DcAttributes::pen, attributes, object);
            if constexpr (std::is_same_v<T, gdi::FontObject>)
                return Exchange(&gdi::DcAttributes::font, attributes, object);
            if constexpr (std::is_same_v<T, gdi::BitmapObject>) return SelectBitmap(*dc, object, item);
            // A region yields no previous handle: the result code of SelectClipRgn comes back in
            // the handle's place.
            if constexpr (std::is_same_v<T, gdi::RegionObject>) {
                return HGDIOBJ::FromValue(
                    static_cast<std::uint32_t>(SelectClipRgn(handle, GdiHandleCast<HRGN>(object))));
            }
        },
        entry->object);
}

BOOL DeleteObject(HGDIOBJ object) {
    gdi::EngineState& state = gdi::State();
    const gdi::ObjectEntry* entry = state.Objects().Resolve(object);
    if (!entry) return FALSE;
    // Deleting a stock object reports success and leaves it in the table.
    if (entry->stock) return TRUE;
    if (gdi::IsSelectedAnywhere(object)) return FALSE;
    state.Objects().Remove(object);
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ object) {
    const gdi::ObjectEntry* entry = gdi::State().Objects().Resolve(object);
    if (!entry) return 0;
    // Indexed by the variant's position, so the order here must follow the order of the
    // alternatives in the entry's object.
    constexpr DWORD kTypes[] = {OBJ_BRUSH, OBJ_PEN, OBJ_FONT, OBJ_BITMAP, OBJ_REGION};
    return kTypes[entry->object.index()];
}

int GetObjectA(HGDIOBJ object, int size, LPVOID out) {
    gdi::EngineState& state = gdi::State();
    if (const auto* bitmap = state.Resolve<gdi::BitmapObject>(object)) return BitmapDescription(*bitmap, size, out);
    if (const auto* font = state.Resolve<gdi::FontObject>(object)) return FontDescription(*font, size, out);
    return 0;
}

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) return -1;
    // Rounds half away from zero, as the classic call does.
    const long long product = static_cast<long long>(number) * numerator;
    // Working on magnitudes lets one rounding step serve both signs: for -7 * 1 / 2, (7 + 1) / 2 =
    // 4, and the sign is put back to give -4.
    const long long magnitude = product < 0 ? -product : product;
    // Widened before negating, since the lowest int has no positive counterpart in 32 bits.
    const long long divisor = denominator < 0 ? -static_cast<long long>(denominator) : denominator;
    const long long quotient = (magnitude + divisor / 2) / divisor;
    const long long rounded = ((product < 0) != (denominator < 0)) ? -quotient : quotient;
    // Out of range gives -1, which a caller can't tell from a true result of -1.
    if (rounded > 0x7FFFFFFFLL || rounded < -0x80000000LL) return -1;
    return static_cast<int>(rounded);
}
