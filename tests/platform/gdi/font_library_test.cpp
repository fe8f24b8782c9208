// Finding faces: the UI face and the names that stand for it without the
// font configuration, other names through it, and with no font anywhere the
// library says which face it looks for and which package brings it, instead
// of drawing nothing.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi.h"

namespace {

// A font configuration that knows no fonts.
class NoFontsConfigured {
public:
    NoFontsConfigured() : m_config(FcConfigCreate()) { FcConfigBuildFonts(m_config); }
    ~NoFontsConfigured() { FcConfigDestroy(m_config); }
    NoFontsConfigured(const NoFontsConfigured&) = delete;
    NoFontsConfigured& operator=(const NoFontsConfigured&) = delete;

    FcConfig* Config() const { return m_config; }

private:
    FcConfig* m_config;
};

TEST(FontLibrary, WithoutAnyFontItNamesTheFaceAndItsPackage) {
    {
        NoFontsConfigured none;
        gdi::FontLibrary library("/nonexistent/fonts/", none.Config());
        LOGFONTA font{};
        EXPECT_EQ(library.FaceFor(font), nullptr);
        const std::optional<std::string> why = library.WhyNoFace();
        ASSERT_TRUE(why.has_value());
        EXPECT_NE(why->find("DejaVu Sans"), std::string::npos) << *why;
        EXPECT_NE(why->find("fonts-dejavu-core"), std::string::npos) << *why;
        EXPECT_EQ(why->find('\n'), std::string::npos) << "one line";
    }
    gdi::FontLibrary installed;
    EXPECT_EQ(installed.WhyNoFace(), std::nullopt);
}

LOGFONTA FontNamed(const char* name, bool bold, bool italic) {
    LOGFONTA font{};
    font.lfHeight = -11;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = italic;
    std::strncpy(font.lfFaceName, name, LF_FACESIZE - 1);
    return font;
}

// The UI face and the dialog faces that stand for it are the UI face's files
// by weight and slant, found without loading the font configuration.
TEST(FontLibrary, TheUiFaceAndTheDialogFacesNeedNoConfiguration) {
    struct Style {
        bool bold, italic;
        const char* name;
    };
    const Style styles[] = {{false, false, "DejaVu Sans Book"},
                            {true, false, "DejaVu Sans Bold"},
                            {false, true, "DejaVu Sans Oblique"},
                            {true, true, "DejaVu Sans Bold Oblique"}};
    gdi::FontLibrary library;
    for (const char* name : {"DejaVu Sans", "dejavu sans", "MS Shell Dlg", "MS Shell Dlg 2", "ms sans serif"}) {
        for (const Style& style : styles) {
            gdi::FontFace* face = library.FaceFor(FontNamed(name, style.bold, style.italic));
            ASSERT_NE(face, nullptr) << name;
            EXPECT_EQ(face->Name(), style.name) << name;
        }
    }
    EXPECT_EQ(library.ConfigurationLookups(), 0u);

    // A character the UI face lacks still comes from the configuration.
    library.FaceFor(FontNamed("MS Shell Dlg", false, false))->GlyphFor(U'\u4e2d');
    EXPECT_EQ(library.ConfigurationLookups(), 1u);
}

TEST(FontLibrary, OtherNamesAreLookedUpInTheConfiguration) {
    const std::pair<const char*, const char*> cases[] = {{"DejaVu Serif", "DejaVu Serif Book"},
                                                         {"DejaVu Sans Mono", "DejaVu Sans Mono Book"},
                                                         {"MS Shell Dlg 3", "DejaVu Sans Book"}};
    for (const auto& [name, face] : cases) {
        gdi::FontLibrary library;
        gdi::FontFace* found = library.FaceFor(FontNamed(name, false, false));
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->Name(), face) << name;
        EXPECT_EQ(library.ConfigurationLookups(), 1u) << name;
    }
}

}  // namespace
