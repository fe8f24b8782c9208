// Finding faces: with no font anywhere the library says which face it looks
// for and which package brings it, instead of drawing nothing.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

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

}  // namespace
