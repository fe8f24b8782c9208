// A DC's simple attributes: colours, background mode, mix mode and origins,
// and the pixels per inch it draws at.
#include "platform/gdi/dc.h"
#include "platform/gdi/engine.h"

namespace {

// Reads and writes the attribute block of a DC, the part that SaveDC keeps. Every call resolves
// its handle through AttributesOf first, so a null or stale handle ends in a failure value before
// any field is touched. The setters go through one of two exchange helpers, which store the new
// value and hand back the old one so that a caller can restore it later. GetDeviceCaps uses the DC
// only as a validity check and takes its answer from the engine.
gdi::DcAttributes* AttributesOf(HDC handle) {
    gdi::DeviceContext* dc = gdi::ResolveDc(handle);
    return dc ? &dc->attributes : nullptr;
}

// The colour setters keep only the low 24 bits, so a former colour they return cannot be mistaken
// for this failure value.
constexpr COLORREF kInvalidColour = 0xFFFFFFFF;

// Sets a field and answers its former value, or `failure` for a stale DC.
template <class T, class Field>
T Exchange(HDC dc, Field field, T value, T failure) {
    gdi::DcAttributes* attributes = AttributesOf(dc);
    if (!attributes) return failure;
    T previous = attributes->*field;
    attributes->*field = value;
    return previous;
}

BOOL ExchangePoint(HDC dc, POINT gdi::DcAttributes::*field, POINT value, POINT* previous) {
    gdi::DcAttributes* attributes = AttributesOf(dc);
    if (!attributes) return FALSE;
    // Copied out before the write below replaces it; previous may be null when the caller does not
    // need the old point.
    if (previous) *previous = attributes->*field;
    attributes->*field = value;
    return TRUE;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    return Exchange(dc, &gdi::DcAttributes::textColour, colour & 0x00FFFFFF, kInvalidColour);
}
COLORREF GetTextColor(HDC dc) {
    const gdi::DcAttributes* attributes = AttributesOf(dc);
    return attributes ? attributes->textColour : kInvalidColour;
}
COLORREF SetBkColor(HDC dc, COLORREF colour) {
    return Exchange(dc, &gdi::DcAttributes::bkColour, colour & 0x00FFFFFF, kInvalidColour);
}
COLORREF GetBkColor(HDC dc) {
    const gdi::DcAttributes* attributes = AttributesOf(dc);
    return attributes ? attributes->bkColour : kInvalidColour;
}

int SetBkMode(HDC dc, int mode) {
    // A rejected mode leaves the stored one as it was, and gets the same 0 as a stale DC.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Exchange(dc, &gdi::DcAttributes::bkMode, mode, 0);
}
int GetBkMode(HDC dc) {
    const gdi::DcAttributes* attributes = AttributesOf(dc);
    return attributes ? attributes->bkMode : 0;
}

int SetROP2(HDC dc, int mode) {
    // The binary raster operations are numbered 1 to 16, which leaves 0 free to mean failure.
    if (mode < 1 || mode > 16) return 0;
    return Exchange(dc, &gdi::DcAttributes::rop2, mode, 0);
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
    return ExchangePoint(dc, &gdi::DcAttributes::viewportOrigin, POINT{x, y}, previous);
}

BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* previous) {
    const gdi::DcAttributes* attributes = AttributesOf(dc);
    if (!attributes) return FALSE;
    const POINT origin = attributes->viewportOrigin;
    // From an origin of (10, 5), offsets of -3 and 4 store (7, 9), and previous receives (10, 5).
    return ExchangePoint(dc, &gdi::DcAttributes::viewportOrigin, POINT{origin.x + dx, origin.y + dy}, previous);
}

BOOL GetViewportOrgEx(HDC dc, POINT* origin) {
    const gdi::DcAttributes* attributes = AttributesOf(dc);
    if (!attributes || !origin) return FALSE;
    *origin = attributes->viewportOrigin;
    return TRUE;
}

BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous) {
    return ExchangePoint(dc, &gdi::DcAttributes::brushOrigin, POINT{x, y}, previous);
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    const gdi::DcAttributes* attributes = AttributesOf(dc);
    if (!attributes) return nullptr;
    switch (type) {
        case OBJ_PEN:
            return attributes->pen;
        case OBJ_BRUSH:
            return attributes->brush;
        case OBJ_FONT:
            return attributes->font;
        case OBJ_BITMAP:
            return attributes->bitmap;
        default:
            return nullptr;
    }
}

int GetDeviceCaps(HDC dc, int index) {
    // Both axes share one value; any other index answers 0, just as a stale DC does.
    if (!AttributesOf(dc) || (index != LOGPIXELSX && index != LOGPIXELSY)) return 0;
    return gdi::Engine::Current().Dpi();
}
