// Faces for text: a FreeType face at one size with its metrics and glyph
// cache, and the library that finds faces through the font configuration and
// keeps them for the engine's lifetime.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/types.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct _FcConfig FcConfig;
typedef struct hb_font_t hb_font_t;
struct LOGFONTA;

namespace gdi {

class GlyphCache;

// A rendered glyph: 8-bit coverage, placed relative to the pen on the baseline.
struct Glyph {
    int left = 0;  // From the pen to the first column.
    int top = 0;   // From the baseline up to the first row.
    int width = 0;
    int rows = 0;
    int stride = 0;  // Bytes a row, a multiple of four as the compositor wants.
    int advance = 0;
    std::vector<std::uint8_t> coverage;
    // A colour glyph (an emoji) instead: premultiplied 0xAARRGGBB, `width` a row.
    std::vector<std::uint32_t> colour;
};

// Pixel metrics of a face at its size (all whole pixels).
struct FaceMetrics {
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int maxAdvance = 0;
    int averageWidth = 0;        // Extent of "a".."z" "A".."Z" divided by 52, rounded.
    int underlineOffset = 0;     // Rows below the baseline.
    int underlineThickness = 1;  // At least one pixel.
};

class FontFace {
public:
    // Opens `path` at the size a LOGFONT height asks for (negative: em height
    // in pixels; positive: cell height; zero: the default cell of 16 pixels).
    // Null when the file is not a usable face.
    static std::unique_ptr<FontFace> Open(FT_Library library, const std::string& path, LONG height);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FaceMetrics& Metrics() const { return m_metrics; }
    // The family and style the file names, such as "DejaVu Sans Bold".
    std::string Name() const;
    // Where characters this face lacks come from: a face that has them, at
    // the same size, or null. Their glyphs then stand on this face's
    // baseline and are measured, clipped and drawn as its own.
    using FallbackFinder = std::function<FontFace*(char32_t)>;
    void SetFallback(FallbackFinder find) { m_fallback = std::move(find); }
    bool Has(char32_t character) const {
        if (character < m_hasAscii.size()) return m_hasAscii[character];
        return HasCharacter(character);
    }
    // The face that draws `character`: this one when it has it, else the
    // fallback's; null when no installed face has it.
    FontFace* FaceHaving(char32_t character);
    // The shaper's view of this face (the same FreeType face, same size and
    // load flags, so its advances are the rendered glyphs' advances).
    hb_font_t* Shaper() const { return m_shaper; }
    // What the shaper's pixels are worth on the screen: 1 for an outline
    // face; for a face of colour bitmaps (emoji), drawn at one size and
    // scaled to the logical font's.
    double PixelScale() const { return m_bitmapScale > 0 ? m_bitmapScale : 1.0; }
    // The glyph with the face's own glyph index, rendered once and kept at
    // the same address for the face's life.
    const Glyph& GlyphAt(unsigned index);
    // The glyph of a character, rendered once and kept at the same address
    // for the face's life; ASCII is found without hashing.
    const Glyph& GlyphFor(char32_t character) {
        if (character < m_ascii.size() && m_ascii[character]) return *m_ascii[character];
        return Find(character);
    }
    // Glyphs rendered so far: drawing text already drawn renders none.
    std::size_t RenderedCount() const { return m_glyphs.size() + m_indexed.size(); }

private:
    explicit FontFace(FT_Face face) : m_face(face) {}
    void ComputeMetrics(LONG height);
    // A face of colour bitmaps at the size nearest `height`, scaled to it.
    bool SelectColourStrike(LONG height);
    Glyph RenderColour(unsigned index) const;
    const Glyph& Find(char32_t character);
    Glyph Render(char32_t character) const;
    Glyph RenderIndex(unsigned index) const;
    bool HasCharacter(char32_t character) const;

    FT_Face m_face;
    hb_font_t* m_shaper = nullptr;
    double m_bitmapScale = 0;  // Zero for an outline face.
    FaceMetrics m_metrics;
    FallbackFinder m_fallback;
    std::unordered_map<char32_t, Glyph> m_glyphs;   // Its nodes never move.
    std::unordered_map<unsigned, Glyph> m_indexed;  // By glyph index; nor do these.
    std::array<const Glyph*, 128> m_ascii{};
    std::array<bool, 128> m_hasAscii{};  // Looked up once, when the face opens.
};

class FontLibrary {
public:
    // The UI face's own name, the dialog faces that stand for it and every
    // name the configuration does not know come from the fallback face's
    // files in `fallbackDirectory`; other names from `configuration` (unless
    // told, the system's font configuration, loaded once for the process
    // when first needed).
    explicit FontLibrary(std::string fallbackDirectory = kFallbackDirectory, FcConfig* configuration = nullptr);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face for a logical font, shared by every font of the same file and
    // height; null when no face can be loaded at all.
    FontFace* FaceFor(const LOGFONTA& font);
    // Why no text can be drawn, in one line that names the face looked for
    // and the Debian package that brings it; nothing when a face opens.
    std::optional<std::string> WhyNoFace();
    // The compositor's copy of every face's glyphs.
    GlyphCache& Glyphs() { return *m_glyphCache; }
    // Glyphs rendered by all faces so far.
    std::size_t RenderedCount() const;
    // Look-ups in the font configuration so far; the UI face and the dialog
    // faces that stand for it need none.
    std::size_t ConfigurationLookups() const { return m_configurationLookups; }

    static constexpr const char* kFallbackDirectory = "/usr/share/fonts/truetype/dejavu/";

private:
    std::string PathFor(const std::string& name, bool bold, bool italic);
    FontFace* FaceAt(const std::string& path, LONG height);
    // A face that has `character`, at `height`, as the font configuration
    // picks it for that character; null when no installed face has it.
    FontFace* FallbackFor(char32_t character, LONG height, bool bold, bool italic);
    std::string FallbackFile(bool bold, bool italic) const;
    // The configuration for one look-up, counted.
    FcConfig* Configuration();

    std::string m_fallbackDirectory;
    FcConfig* m_configuration;
    std::size_t m_configurationLookups = 0;
    FT_Library m_library = nullptr;
    std::map<std::string, std::string> m_paths;
    // Faces live as long as the library: the glyph cache keys on their addresses.
    std::map<std::pair<std::string, LONG>, std::unique_ptr<FontFace>> m_faces;
    std::map<std::pair<char32_t, std::string>, std::string> m_fallbackPaths;  // By character and style; "" for none.
    std::unique_ptr<GlyphCache> m_glyphCache;
};

}  // namespace gdi
