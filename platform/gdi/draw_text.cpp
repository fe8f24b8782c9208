// DrawTextA: placing laid-out lines in the rectangle (alignment, vertical
// centring for one line), clipping to it, and DT_CALCRECT.
#include <algorithm>
#include <cstring>

#include "platform/gdi/text_layout.h"
#include "platform/gdi/text_run.h"

namespace {

// Draws or measures text in a rectangle. DrawTextA resolves the DC and its font, has LayOutText
// break the text into lines with widths and underline marks, then either writes the measured size
// back into the rectangle or passes the lines to DrawLines. LineLeft and TextTop turn the
// alignment flags into a starting point, and DrawLines steps down one line height at a time.
// Positions are worked out in the caller's coordinates and moved to the target just before
// drawing.
int LineLeft(const RECT& rect, int width, UINT format) {
    if (format & DT_CENTER) return (rect.left + rect.right - width) / 2;
    if (format & DT_RIGHT) return rect.right - width;
    return rect.left;
}

int TextTop(const RECT& rect, int height, UINT format) {
    // Vertical alignment applies to DT_SINGLELINE alone; other text starts at the top whatever the
    // flags say.
    if (!(format & DT_SINGLELINE)) return rect.top;
    // A 16-pixel line between top 10 and bottom 40 starts at (10 + 40 - 16) / 2 = 17.
    if (format & DT_VCENTER) return (rect.top + rect.bottom - height) / 2;
    if (format & DT_BOTTOM) return rect.bottom - height;
    return rect.top;
}

void DrawLines(const gdi::Canvas& canvas, gdi::FontObject& font, const std::vector<gdi::DrawnLine>& lines,
               const RECT& rect, UINT format, int lineHeight) {
    gdi::Region clip = canvas.Clip();
    if (!(format & DT_NOCLIP)) clip.Intersect(canvas.ToTarget(rect));
    const gdi::DcAttributes& attributes = canvas.Dc().attributes;
    const std::uint32_t ink = canvas.Pixel(attributes.textColour);
    const gdi::RunLayout layout = gdi::LineLayoutFor(*gdi::FaceOf(font), format);
    int y = TextTop(rect, lineHeight * static_cast<int>(lines.size()), format);
    for (const gdi::DrawnLine& line : lines) {
        const POINT origin = canvas.ToTarget(POINT{LineLeft(rect, line.width, format), y});
        // The background goes down before the run, or it would cover the glyphs. It spans the
        // line's own width, not the whole rectangle.
        if (attributes.bkMode == OPAQUE) {
            gdi::Region cell(RECT{origin.x, origin.y, origin.x + line.width, origin.y + lineHeight});
            canvas.FillSolid(cell.Intersect(clip), canvas.Pixel(attributes.bkColour));
        }
        gdi::DrawRun(canvas, clip, font, origin, line.text, ink, layout);
        for (std::size_t mark : line.marks) {
            gdi::UnderlineCharacter(canvas, clip, font, origin, line.text, mark, ink, layout);
        }
        y += lineHeight;
    }
}

}  // namespace

int DrawTextA(HDC dc, LPCSTR text, int length, RECT* rect, UINT format) {
    gdi::DeviceContext* context = gdi::ResolveDc(dc);
    // Null text is accepted only with a length of 0, and is then laid out as an empty string.
    if (!context || !rect || (!text && length != 0)) return 0;
    gdi::FontObject* font = gdi::SelectedFont(*context);
    gdi::FontFace* face = font ? gdi::FaceOf(*font) : nullptr;
    if (!face) return 0;
    const std::string_view whole = !text        ? std::string_view()
                                   : length < 0 ? std::string_view(text)
                                                : std::string_view(text, length);
    const std::vector<gdi::DrawnLine> lines = gdi::LayOutText(*face, {whole, format, rect->right - rect->left});
    const int lineHeight = face->Metrics().ascent + face->Metrics().descent;
    const int height = lineHeight * static_cast<int>(lines.size());
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const gdi::DrawnLine& line : lines) widest = std::max(widest, line.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }
    if (auto canvas = gdi::Canvas::For(dc)) DrawLines(*canvas, *font, lines, *rect, format, lineHeight);
    return height;
}
