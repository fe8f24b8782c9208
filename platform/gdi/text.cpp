// Text metrics, extents and the text-out calls.
#include <cstring>
#include <string_view>

#include "platform/gdi/text_run.h"

namespace {

inline constexpr BYTE kVariablePitchTrueTypeSwiss = 0x01 | 0x04 | 0x20;

// A negative length means the text runs to its terminating NUL, so -1 on "abc" gives 3 bytes; a
// null pointer gives an empty view whatever the length.
std::string_view TextOf(LPCSTR text, int length) {
    if (!text) return {};
    return length < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(length));
}

// Fills the text's cell when the background mode is opaque; only then is the
// run measured.
void FillBackground(const gdi::Canvas& canvas, const gdi::Region& clip, gdi::FontFace& face, POINT origin,
                    std::string_view text, const gdi::RunLayout& layout) {
    const gdi::DcAttributes& attributes = canvas.Dc().attributes;
    if (attributes.bkMode != OPAQUE) return;
    const gdi::FaceMetrics& metrics = face.Metrics();
    const int width = gdi::RunWidth(face, text, layout);
    // The cell is as wide as the measured run and as high as ascent plus descent: from origin (10,
    // 20), a width of 50, ascent 12 and descent 4 give (10, 20, 60, 36).
    gdi::Region area(RECT{origin.x, origin.y, origin.x + width, origin.y + metrics.ascent + metrics.descent});
    canvas.FillSolid(area.Intersect(clip), canvas.Pixel(attributes.bkColour));
}

// Draws a run with its cell's top left at logical (x, y), clipped to `clip`.
BOOL TextRun(const gdi::Canvas& canvas, const gdi::Region& clip, int x, int y, std::string_view text, const int* dx,
             gdi::text_layout::ReadingOrder order = gdi::text_layout::ReadingOrder::FirstStrong) {
    gdi::FontObject* font = gdi::SelectedFont(canvas.Dc());
    gdi::FontFace* face = font ? gdi::FaceOf(*font) : nullptr;
    if (!face) return FALSE;
    // The fill and the glyphs share one layout, so the cell is measured with the same `dx`
    // advances and reading order the run is drawn with.
    const gdi::RunLayout layout{0, dx, order};
    const POINT origin = canvas.ToTarget(POINT{x, y});
    // The background goes first; filled after the run, it would cover the glyphs.
    FillBackground(canvas, clip, *face, origin, text, layout);
    gdi::DrawRun(canvas, clip, *font, origin, text, canvas.Pixel(canvas.Dc().attributes.textColour), layout);
    return TRUE;
}

}  // namespace

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
    const gdi::DeviceContext* context = gdi::ResolveDc(dc);
    gdi::FontObject* font = context ? gdi::SelectedFont(*context) : nullptr;
    gdi::FontFace* face = font ? gdi::FaceOf(*font) : nullptr;
    // A failed DC lookup leaves `font` null and that leaves `face` null, so this one test covers
    // every step before it.
    if (!face || !metrics) return FALSE;
    const gdi::FaceMetrics& faceMetrics = face->Metrics();
    const LOGFONTA& logical = font->logFont;
    *metrics = TEXTMETRICA{};
    metrics->tmAscent = faceMetrics.ascent;
    metrics->tmDescent = faceMetrics.descent;
    metrics->tmHeight = faceMetrics.ascent + faceMetrics.descent;
    metrics->tmInternalLeading = faceMetrics.internalLeading;
    metrics->tmExternalLeading = faceMetrics.externalLeading;
    metrics->tmAveCharWidth = faceMetrics.averageWidth;
    metrics->tmMaxCharWidth = faceMetrics.maxAdvance;
    // FW_DONTCARE is a request and no real weight, so it is reported as FW_NORMAL. Weight, style
    // flags and character set come from the font's LOGFONT, the sizes above from the face.
    metrics->tmWeight = logical.lfWeight == FW_DONTCARE ? FW_NORMAL : logical.lfWeight;
    metrics->tmItalic = logical.lfItalic;
    metrics->tmUnderlined = logical.lfUnderline;
    metrics->tmStruckOut = logical.lfStrikeOut;
    metrics->tmPitchAndFamily = kVariablePitchTrueTypeSwiss;
    metrics->tmCharSet = logical.lfCharSet;
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size) {
    const gdi::DeviceContext* context = gdi::ResolveDc(dc);
    gdi::FontObject* font = context ? gdi::SelectedFont(*context) : nullptr;
    gdi::FontFace* face = font ? gdi::FaceOf(*font) : nullptr;
    // Null text passes only with length 0 and then measures as empty; the height comes from the
    // face alone, so it is the same for any text.
    if (!face || !size || (!text && length != 0)) return FALSE;
    size->cx = gdi::RunWidth(*face, TextOf(text, length));
    size->cy = face->Metrics().ascent + face->Metrics().descent;
    return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas || (!text && length != 0)) return FALSE;
    return TextRun(*canvas, canvas->Clip(), x, y, TextOf(text, length), nullptr);
}

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const int* dx) {
    auto canvas = gdi::Canvas::For(dc);
    if (!canvas || (!text && length != 0)) return FALSE;
    gdi::Region clip = canvas->Clip();
    // Narrows a local region that goes to the text and its cell only; the ETO_OPAQUE fill below
    // clips `rect` by itself.
    if (rect && (options & ETO_CLIPPED)) clip.Intersect(canvas->ToTarget(*rect));
    if (rect && (options & ETO_OPAQUE)) {
        // Runs whatever the background mode, and before the empty-text return, so a call with
        // length 0 can serve just to fill a rectangle and needs no font.
        canvas->FillSolid(canvas->Clipped(*rect), canvas->Pixel(canvas->Dc().attributes.bkColour));
    }
    if (length == 0) return TRUE;
    const auto order = (options & ETO_RTLREADING) ? gdi::text_layout::ReadingOrder::RightToLeft
                                                  : gdi::text_layout::ReadingOrder::FirstStrong;
    // `length` is unsigned here, so it is a plain byte count and TextOf's negative form does not
    // apply.
    return TextRun(*canvas, clip, x, y, std::string_view(text, length), dx, order);
}
