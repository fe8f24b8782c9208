// Finding faces: the UI face, DejaVu Sans, and the dialog faces that stand
// for it open its files without asking the font configuration; any other
// face name goes through the configuration, and any name it does not know
// falls back to DejaVu Sans (bold and oblique by the logical font's weight
// and slant). A character a face lacks is drawn from the face the font
// configuration picks for that character. Faces are kept per file and
// height.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/glyph_cache.h"

namespace gdi {

namespace {

inline constexpr const char* kFallbackFamily = "DejaVu Sans";
inline constexpr const char* kFallbackPackage = "fonts-dejavu-core";
inline constexpr LONG kBoldFrom = 600;
// The dialog faces of the desktop the window manager stands in for, which
// Linux systems do not carry: that desktop's font substitutes make them its
// UI face, and so does this library.
inline constexpr std::array<const char*, 3> kDialogFaces = {"MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif"};

// Whether `name` is the UI face's own name or one that stands for it; such a
// name needs no look-up while the UI face's files are installed.
bool NamesUiFace(const std::string& name) {
    const auto same = [&](const char* face) { return strcasecmp(face, name.c_str()) == 0; };
    return same(kFallbackFamily) || std::any_of(kDialogFaces.begin(), kDialogFaces.end(), same);
}

bool Installed(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Whether the configuration names a directory for font caches; without one
// fontconfig's own start adds its fallback directories.
bool HasCacheDirectory(FcConfig* config) {
    FcStrList* directories = FcConfigGetCacheDirs(config);
    if (directories == nullptr) return false;
    const bool any = FcStrListNext(directories) != nullptr;
    FcStrListDone(directories);
    return any;
}

// The system's font configuration: the files it names and the fonts in its
// directories, as fontconfig's own start reads them, without the rule
// templates it also parses for configuration tools (some 40 % of its cost).
// Where the files are missing or broken, or name no cache directory,
// fontconfig's own start supplies its built-in fallback.
FcConfig* LoadSystemConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (config != nullptr && FcConfigParseAndLoad(config, nullptr, FcTrue) && HasCacheDirectory(config) &&
        FcConfigBuildFonts(config)) {
        return config;
    }
    if (config != nullptr) FcConfigDestroy(config);
    return FcInitLoadConfigAndFonts();
}

// Loaded once for the process, by the first library that needs it, and kept
// to the end as fontconfig keeps its own.
FcConfig* SystemConfiguration() {
    static FcConfig* const config = LoadSystemConfiguration();
    return config;
}

// The configuration's best match for `pattern` in the given style (null for
// none); takes the pattern.
FcPattern* MatchStyled(FcConfig* config, FcPattern* pattern, bool bold, bool italic) {
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

std::string StringOf(FcPattern* match, const char* property) {
    FcChar8* value = nullptr;
    if (!match || FcPatternGetString(match, property, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

// The file the configuration picks for a family, with the family it
// actually matched; empty when it finds nothing.
std::pair<std::string, std::string> MatchFamily(FcConfig* config, const std::string& name, bool bold, bool italic) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPattern* match = MatchStyled(config, pattern, bold, italic);
    std::pair<std::string, std::string> found{StringOf(match, FC_FILE), StringOf(match, FC_FAMILY)};
    if (match) FcPatternDestroy(match);
    if (found.first.empty() || found.second.empty()) return {};
    return found;
}

// The file the configuration picks for drawing one character; empty when it
// finds none.
std::string MatchCharacter(FcConfig* config, char32_t character, bool bold, bool italic) {
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcCharSetDestroy(characters);
    FcPattern* match = MatchStyled(config, pattern, bold, italic);
    std::string found = StringOf(match, FC_FILE);
    if (match) FcPatternDestroy(match);
    return found;
}

}  // namespace

FcConfig* FontLibrary::Configuration() {
    ++m_configurationLookups;
    return m_configuration ? m_configuration : SystemConfiguration();
}

std::string FontLibrary::FallbackFile(bool bold, bool italic) const {
    const char* file = bold ? (italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf")
                            : (italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf");
    return m_fallbackDirectory + file;
}

FontLibrary::FontLibrary(std::string fallbackDirectory, FcConfig* configuration)
    : m_fallbackDirectory(std::move(fallbackDirectory)),
      m_configuration(configuration),
      m_glyphCache(std::make_unique<GlyphCache>()) {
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
    if (NamesUiFace(name) && Installed(FallbackFile(bold, italic))) path = FallbackFile(bold, italic);
    if (path.empty() && !name.empty()) {
        auto [file, family] = MatchFamily(Configuration(), name, bold, italic);
        if (strcasecmp(family.c_str(), name.c_str()) == 0) path = file;
    }
    if (path.empty()) path = FallbackFile(bold, italic);
    if (!Installed(path)) path = MatchFamily(Configuration(), kFallbackFamily, bold, italic).first;
    m_paths.emplace(key, path);
    return path;
}

std::optional<std::string> FontLibrary::WhyNoFace() {
    LOGFONTA font{};
    std::strncpy(font.lfFaceName, kFallbackFamily, LF_FACESIZE - 1);
    if (FaceFor(font)) return std::nullopt;
    return std::string("no usable font: the face ") + kFallbackFamily + " (" + FallbackFile(false, false) +
           ") is not installed; install the Debian package " + kFallbackPackage;
}

std::size_t FontLibrary::RenderedCount() const {
    std::size_t count = 0;
    for (const auto& [key, face] : m_faces) count += face->RenderedCount();
    return count;
}

FontFace* FontLibrary::FaceAt(const std::string& path, LONG height) {
    const auto key = std::make_pair(path, height);
    if (auto cached = m_faces.find(key); cached != m_faces.end()) return cached->second.get();
    std::unique_ptr<FontFace> face = FontFace::Open(m_library, path, height);
    FontFace* result = face.get();
    if (face) m_faces.emplace(key, std::move(face));
    return result;
}

FontFace* FontLibrary::FaceFor(const LOGFONTA& font) {
    const std::string name(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    const bool bold = font.lfWeight >= kBoldFrom;
    const bool italic = font.lfItalic != 0;
    FontFace* face = FaceAt(PathFor(name, bold, italic), font.lfHeight);
    const LONG height = font.lfHeight;
    if (face) face->SetFallback([=, this](char32_t c) { return FallbackFor(c, height, bold, italic); });
    return face;
}

FontFace* FontLibrary::FallbackFor(char32_t character, LONG height, bool bold, bool italic) {
    const auto key = std::make_pair(character, std::string(bold ? "b" : "") + (italic ? "i" : ""));
    auto known = m_fallbackPaths.find(key);
    if (known == m_fallbackPaths.end()) {
        known = m_fallbackPaths.emplace(key, MatchCharacter(Configuration(), character, bold, italic)).first;
    }
    if (known->second.empty()) return nullptr;
    FontFace* face = FaceAt(known->second, height);
    return face && face->Has(character) ? face : nullptr;
}

}  // namespace gdi
