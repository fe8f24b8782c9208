// Finding faces: a face name goes through the font configuration, and any
// name it does not know falls back to DejaVu Sans (bold and oblique by the
// logical font's weight and slant). Faces are kept per file and height.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>
#include <cstring>
#include <filesystem>

#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/glyph_cache.h"

namespace gdi {

namespace {

inline constexpr const char* kFallbackDirectory = "/usr/share/fonts/truetype/dejavu/";
inline constexpr const char* kFallbackFamily = "DejaVu Sans";
inline constexpr LONG kBoldFrom = 600;

std::string FallbackFile(bool bold, bool italic) {
    const char* file = bold ? (italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf")
                            : (italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf");
    return std::string(kFallbackDirectory) + file;
}

// The file the font configuration picks for a family, with the family it
// actually matched; empty when it finds nothing.
std::pair<std::string, std::string> MatchFamily(const std::string& name, bool bold, bool italic) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::pair<std::string, std::string> found;
    if (!match) return found;
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        found = {reinterpret_cast<const char*>(file), reinterpret_cast<const char*>(family)};
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace

FontLibrary::FontLibrary() : m_glyphCache(std::make_unique<GlyphCache>()) {
    if (FT_Init_FreeType(&m_library) != 0) m_library = nullptr;
}

FontLibrary::~FontLibrary() {
    m_faces.clear();
    if (m_library) FT_Done_FreeType(m_library);
}

std::string FontLibrary::PathFor(const std::string& name, bool bold, bool italic) {
    const std::string key = name + (bold ? "|b" : "|") + (italic ? "i" : "");
    if (auto cached = m_paths.find(key); cached != m_paths.end()) return cached->second;
    std::string path;
    if (!name.empty()) {
        auto [file, family] = MatchFamily(name, bold, italic);
        if (strcasecmp(family.c_str(), name.c_str()) == 0) path = file;
    }
    if (path.empty()) path = FallbackFile(bold, italic);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) path = MatchFamily(kFallbackFamily, bold, italic).first;
    m_paths.emplace(key, path);
    return path;
}

std::size_t FontLibrary::RenderedCount() const {
    std::size_t count = 0;
    for (const auto& [key, face] : m_faces) count += face->RenderedCount();
    return count;
}

FontFace* FontLibrary::FaceFor(const LOGFONTA& font) {
    const std::string name(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    const std::string path = PathFor(name, font.lfWeight >= kBoldFrom, font.lfItalic != 0);
    const auto key = std::make_pair(path, font.lfHeight);
    if (auto cached = m_faces.find(key); cached != m_faces.end()) return cached->second.get();
    std::unique_ptr<FontFace> face = FontFace::Open(m_library, path, font.lfHeight);
    FontFace* result = face.get();
    if (face) m_faces.emplace(key, std::move(face));
    return result;
}

}  // namespace gdi
