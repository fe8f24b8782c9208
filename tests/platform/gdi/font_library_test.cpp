// Finding faces: with no font anywhere the library says which face it looks
// for and which package brings it, instead of drawing nothing.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi.h"

namespace {

// A font configuration that knows no fonts, current for one scope.
class NoFontsConfigured {
public:
    NoFontsConfigured() : m_previous(FcConfigReference(nullptr)) {
        FcConfig* empty = FcConfigCreate();
        FcConfigSetCurrent(empty);
        FcConfigDestroy(empty);  // The current configuration keeps its own reference.
    }
    ~NoFontsConfigured() {
        FcConfigSetCurrent(m_previous);
        FcConfigDestroy(m_previous);
    }
    NoFontsConfigured(const NoFontsConfigured&) = delete;
    NoFontsConfigured& operator=(const NoFontsConfigured&) = delete;

private:
    FcConfig* m_previous;
};

TEST(FontLibrary, WithoutAnyFontItNamesTheFaceAndItsPackage) {
    {
        NoFontsConfigured none;
        gdi::FontLibrary library("/nonexistent/fonts/");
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
