// One FreeType face at one size: its pixel metrics and its glyph cache. The
// load flags are fixed (native hinting, grayscale coverage) so that the same
// text gives the same pixels on every run.
#include "platform/gdi/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace gdi {

namespace {

// Opens a font file at one size, works out its pixel metrics and renders glyphs on demand into
// caches. Open sizes a scalable face through ComputeMetrics and a colour bitmap face through
// SelectColourStrike; the positive m_bitmapScale set by the latter sends RenderIndex to
// RenderColour. Find caches by character and may take a glyph from a fallback face, while GlyphAt
// caches by this face's own glyph index. The size must be set before the shaper is made or a glyph
// is rendered, since both depend on the state of the shared FT_Face.
inline constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL | FT_LOAD_NO_AUTOHINT;
inline constexpr FT_Int32 kColourLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_COLOR;
inline constexpr LONG kDefaultCellHeight = 16;
inline constexpr std::string_view kAverageSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The face's ascent and descent in font units, from the OS/2 table's window
// metrics where there is one, which is what a cell height is measured with.
struct DesignMetrics {
    double ascent;
    double descent;
    double lineGap;  // The part of the line spacing outside the cell.
};

DesignMetrics DesignMetricsOf(FT_Face face) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    // FreeType gives the descender as negative below the baseline; the sign is turned so that both
    // values are distances.
    DesignMetrics design{double(face->ascender), double(-face->descender), 0.0};
    // FreeType marks a missing OS/2 table with version 0xFFFF. A table whose two window metrics
    // are both zero is passed over too.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        design.ascent = os2->usWinAscent;
        design.descent = os2->usWinDescent;
    }
    if (hhea) {
        const double hheaSpan = double(hhea->Ascender) - double(hhea->Descender);
        // Only the gap that the cell does not already cover counts. With a cell of 2200 units, an
        // hhea span of 2000 and a gap of 300, 100 remain; a gap of 100 would leave none.
        design.lineGap = std::max(0.0, hhea->Line_Gap - ((design.ascent + design.descent) - hheaSpan));
    }
    // The sum is a divisor in ComputeMetrics, so it must not stay at zero.
    if (design.ascent + design.descent <= 0) design = {0.8 * face->units_per_EM, 0.2 * face->units_per_EM, 0.0};
    return design;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::string& path, LONG height) {
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
    const bool colourBitmaps = !FT_IS_SCALABLE(face) && FT_HAS_COLOR(face) && face->num_fixed_sizes > 0;
    // ComputeMetrics divides by units_per_EM, so a scalable face without one is refused.
    if (!colourBitmaps && (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)) {
        // Nothing owns the face yet, so it is released by hand. Once the FontFace below exists,
        // its destructor does this, also when Open gives up on a strike.
        FT_Done_Face(face);
        return nullptr;
    }
    std::unique_ptr<FontFace> result(new FontFace(face));
    for (char32_t c = 0; c < result->m_hasAscii.size(); ++c) result->m_hasAscii[c] = result->HasCharacter(c);
    if (colourBitmaps) {
        if (!result->SelectColourStrike(height)) return nullptr;
    } else {
        result->ComputeMetrics(height);
    }
    // Made after the size is set: the shaper reads the size once.
    result->m_shaper = hb_ft_font_create(face, nullptr);
    // The shaper loads glyphs with the same flags as the render methods, so both see the same
    // hinting.
    hb_ft_font_set_load_flags(result->m_shaper, colourBitmaps ? kColourLoadFlags : kLoadFlags);
    return result;
}

FontFace::~FontFace() {
    // The shaper is null when Open failed before making it. It refers to the face without owning
    // it, so it goes first.
    if (m_shaper) hb_font_destroy(m_shaper);
    FT_Done_Face(m_face);
}

std::string FontFace::Name() const {
    return std::string(m_face->family_name ? m_face->family_name : "") + " " +
           (m_face->style_name ? m_face->style_name : "");
}

void FontFace::ComputeMetrics(LONG height) {
    const DesignMetrics design = DesignMetricsOf(m_face);
    const double unitsPerEm = m_face->units_per_EM;
    const double cellUnits = design.ascent + design.descent;
    if (height == 0) height = kDefaultCellHeight;
    // Clamp absurd heights from callers; a face is never larger than this.
    const double request = std::min<double>(std::abs(static_cast<double>(height)), 2048.0);
    // A negative height is the em itself, a positive one the whole cell. With 2000 units per em
    // and a cell of 1900 + 500, height 24 gives an em of 20, while -24 gives 24.
    const double em = height < 0 ? request : request * unitsPerEm / cellUnits;
    // At 72 dots per inch a point is a pixel, and the size is in 64ths: an em of 20 is passed as
    // 1280.
    FT_Set_Char_Size(m_face, 0, static_cast<FT_F26Dot6>(std::lround(em * 64)), 72, 72);

    if (height > 0) {
        m_metrics.ascent = static_cast<int>(std::lround(request * design.ascent / cellUnits));
        // The remainder rather than a second rounding, so that the two add up to the requested
        // cell: 19 and 5 for a height of 24.
        m_metrics.descent = static_cast<int>(request) - m_metrics.ascent;
    } else {
        m_metrics.ascent = static_cast<int>(std::lround(em * design.ascent / unitsPerEm));
        m_metrics.descent = static_cast<int>(std::lround(em * design.descent / unitsPerEm));
    }
    const double scale = em / unitsPerEm;
    m_metrics.internalLeading = std::max(0, m_metrics.ascent + m_metrics.descent - static_cast<int>(std::lround(em)));
    m_metrics.externalLeading = static_cast<int>(std::lround(design.lineGap * scale));
    m_metrics.maxAdvance = static_cast<int>(std::lround(m_face->max_advance_width * scale));
    // The position is negative below the baseline, hence the sign; the minimum of 1 keeps the line
    // under the baseline at small sizes.
    m_metrics.underlineOffset = std::max(1, static_cast<int>(std::lround(-m_face->underline_position * scale)));
    m_metrics.underlineThickness = std::max(1, static_cast<int>(std::lround(m_face->underline_thickness * scale)));
    int sampleWidth = 0;
    // Measures glyphs at the size set above, so this cannot move ahead of FT_Set_Char_Size.
    for (char c : kAverageSample) sampleWidth += GlyphFor(static_cast<char32_t>(c)).advance;
    // Half the letter count is added to round to nearest: a total of 390 over 52 letters is 7.5
    // and gives 8.
    m_metrics.averageWidth =
        (sampleWidth + static_cast<int>(kAverageSample.size()) / 2) / static_cast<int>(kAverageSample.size());
}

const Glyph& FontFace::Find(char32_t character) {
    auto found = m_glyphs.find(character);
    if (found == m_glyphs.end()) found = m_glyphs.emplace(character, Render(character)).first;
    // This pointer and the returned reference outlive the call, so m_glyphs must keep its elements
    // in place as it grows.
    if (character < m_ascii.size()) m_ascii[character] = &found->second;
    return found->second;
}

bool FontFace::HasCharacter(char32_t character) const { return FT_Get_Char_Index(m_face, character) != 0; }

FontFace* FontFace::FaceHaving(char32_t character) {
    if (Has(character)) return this;
    FontFace* other = m_fallback ? m_fallback(character) : nullptr;
    // The fallback's suggestion is checked as well, so a face returned from here does have the
    // character.
    return other && other->Has(character) ? other : nullptr;
}

bool FontFace::SelectColourStrike(LONG height) {
    if (height == 0) height = kDefaultCellHeight;
    // The em a logical height asks for: a cell height holds about 1.2 ems.
    const double em = height < 0 ? -static_cast<double>(height) : height / 1.2;
    int best = 0;
    // With strikes of 32, 64 and 128, an em of 40 moves from 32 to 64 and stays there; an em of
    // 200 ends at 128.
    for (int i = 1; i < m_face->num_fixed_sizes; ++i) {
        const auto ppem = [&](int at) { return m_face->available_sizes[at].y_ppem / 64.0; };
        // The smallest strike at least as large, else the largest: scaled down stays sharp.
        if ((ppem(i) >= em && (ppem(best) < em || ppem(i) < ppem(best))) || (ppem(best) < em && ppem(i) > ppem(best))) {
            best = i;
        }
    }
    if (FT_Select_Size(m_face, best) != 0) return false;
    const double strike = m_face->available_sizes[best].y_ppem / 64.0;
    if (strike <= 0) return false;
    // Strikes are shrunk but not enlarged: an em of 40 from a 64-pixel strike scales by 0.625, an
    // em of 200 from 128 by 1.
    m_bitmapScale = std::min(1.0, em / strike);
    m_metrics.ascent = static_cast<int>(std::lround(m_face->size->metrics.ascender / 64.0 * m_bitmapScale));
    m_metrics.descent = static_cast<int>(std::lround(-m_face->size->metrics.descender / 64.0 * m_bitmapScale));
    m_metrics.maxAdvance = static_cast<int>(std::lround(m_face->size->metrics.max_advance / 64.0 * m_bitmapScale));
    m_metrics.averageWidth = m_metrics.maxAdvance;
    return true;
}

Glyph FontFace::RenderColour(unsigned index) const {
    Glyph glyph;
    if (FT_Load_Glyph(m_face, index, kColourLoadFlags) != 0) return glyph;
    const FT_GlyphSlot slot = m_face->glyph;
    glyph.advance = static_cast<int>(std::lround(slot->advance.x / 64.0 * m_bitmapScale));
    const FT_Bitmap& bitmap = slot->bitmap;
    // The advance is already set, so a glyph without a picture still moves the pen.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return glyph;
    // Scaled down by averaging each target pixel's share of the source
    // (the bitmaps are premultiplied, so channels average as they are).
    const int sourceWidth = static_cast<int>(bitmap.width);
    const int sourceRows = static_cast<int>(bitmap.rows);
    glyph.width = std::max(1, static_cast<int>(std::lround(sourceWidth * m_bitmapScale)));
    glyph.rows = std::max(1, static_cast<int>(std::lround(sourceRows * m_bitmapScale)));
    glyph.left = static_cast<int>(std::lround(slot->bitmap_left * m_bitmapScale));
    glyph.top = static_cast<int>(std::lround(slot->bitmap_top * m_bitmapScale));
    glyph.stride = glyph.width * 4;
    glyph.colour.assign(static_cast<std::size_t>(glyph.width) * glyph.rows, 0);
    for (int y = 0; y < glyph.rows; ++y) {
        const int fromY = y * sourceRows / glyph.rows;
        // Five source rows into two take rows 0 to 1, then 2 to 4. The maximum keeps at least one
        // row in each share, so count below is not zero.
        const int toY = std::max(fromY + 1, (y + 1) * sourceRows / glyph.rows);
        for (int x = 0; x < glyph.width; ++x) {
            const int fromX = x * sourceWidth / glyph.width;
            const int toX = std::max(fromX + 1, (x + 1) * sourceWidth / glyph.width);
            std::array<unsigned, 4> sum{};  // Blue, green, red, alpha.
            for (int sy = fromY; sy < toY; ++sy) {
                const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(sy) * bitmap.pitch;
                for (int sx = fromX; sx < toX; ++sx) {
                    for (int c = 0; c < 4; ++c) sum[static_cast<std::size_t>(c)] += row[sx * 4 + c];
                }
            }
            const unsigned count = static_cast<unsigned>((toY - fromY) * (toX - fromX));
            // Adding half the count rounds to nearest: a sum of 42 over 4 pixels gives 11.
            const auto channel = [&](int c) { return (sum[static_cast<std::size_t>(c)] + count / 2) / count; };
            glyph.colour[static_cast<std::size_t>(y) * glyph.width + x] =
                (channel(3) << 24) | (channel(2) << 16) | (channel(1) << 8) | channel(0);
        }
    }
    return glyph;
}

const Glyph& FontFace::GlyphAt(unsigned index) {
    auto found = m_indexed.find(index);
    // An index has meaning only within this face, so no fallback is asked, unlike in Render.
    if (found == m_indexed.end()) found = m_indexed.emplace(index, RenderIndex(index)).first;
    return found->second;
}

Glyph FontFace::Render(char32_t character) const {
    if (character < 0x20) return {};  // Control characters take no room and show nothing.
    const FT_UInt index = FT_Get_Char_Index(m_face, character);
    if (index == 0 && m_fallback) {
        // The test against this face stops a fallback that names it from recursing without end.
        // The glyph is returned as a copy, which Find then caches here.
        if (FontFace* other = m_fallback(character); other && other != this) return other->GlyphFor(character);
    }
    // With no other face to ask, index 0 draws the font's own missing-glyph shape.
    return RenderIndex(index);
}

Glyph FontFace::RenderIndex(unsigned index) const {
    if (m_bitmapScale > 0) return RenderColour(index);
    Glyph glyph;
    if (FT_Load_Glyph(m_face, index, kLoadFlags) != 0) return glyph;
    FT_GlyphSlot slot = m_face->glyph;
    // The advance is in 64ths of a pixel, and adding 32 rounds it: 487 becomes 519 >> 6 = 8.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    // Rows are padded to a multiple of four bytes, so a width of 5 takes 8.
    glyph.stride = (glyph.width + 3) & ~3;
    glyph.coverage.assign(static_cast<std::size_t>(glyph.stride) * glyph.rows, 0);
    for (int row = 0; row < glyph.rows; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        // Source rows lie pitch bytes apart and ours stride bytes apart, so each is copied alone;
        // the padding keeps its zeros.
        std::copy_n(source, glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(row) * glyph.stride);
    }
    return glyph;
}

}  // namespace gdi
