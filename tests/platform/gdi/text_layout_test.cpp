// The text layout against the libraries it stands on: for a table of
// scripts, the glyphs it places (their faces, glyph numbers, order and pens)
// are those HarfBuzz gives for the same face, and the order of the clusters
// on the screen is the visual order FriBidi gives; clusters are ICU's.
#include <fribidi.h>
#include <gtest/gtest.h>
#include <hb.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text_layout/decoded_text.h"
#include "platform/gdi/text_layout/layout_cache.h"
#include "platform/gdi/text_layout/shaped_line.h"

namespace {

using gdi::text_layout::ShapedLine;

LOGFONTA FontNamed(const char* name) {
    LOGFONTA font{};
    font.lfHeight = -16;
    std::strncpy(font.lfFaceName, name, LF_FACESIZE - 1);
    return font;
}

// One glyph as HarfBuzz places it: number and pen, whole pixels.
struct Expected {
    unsigned index;
    int x;
    friend bool operator==(const Expected&, const Expected&) = default;
};

std::ostream& operator<<(std::ostream& out, const Expected& glyph) {
    return out << "{" << glyph.index << " at " << glyph.x << "}";
}

// The whole text shaped as one run by HarfBuzz on the face, its direction
// and script guessed from the text, with the features the layout asks for.
std::vector<Expected> HarfBuzzGlyphs(gdi::FontFace& face, const std::string& text) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_language(buffer, HB_LANGUAGE_INVALID);
    hb_feature_t features[3];
    hb_feature_from_string("-kern", -1, &features[0]);
    hb_feature_from_string("-liga", -1, &features[1]);
    hb_feature_from_string("-clig", -1, &features[2]);
    hb_shape(face.Shaper(), buffer, features, 3);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Expected> glyphs;
    int pen = 0;
    // A colour bitmap face shapes at its bitmaps' size and is scaled to the line.
    const double scale = face.PixelScale();
    const auto pixels = [scale](hb_position_t value) { return static_cast<int>(std::lround(value / 64.0 * scale)); };
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, pen + pixels(positions[i].x_offset)});
        pen += pixels(positions[i].x_advance);
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

std::vector<Expected> LaidOut(const ShapedLine& line) {
    std::vector<Expected> glyphs;
    for (const auto& glyph : line.Glyphs()) glyphs.push_back({glyph.index, glyph.x});
    return glyphs;
}

// The characters' indexes in the order FriBidi shows them, left to right.
std::vector<std::size_t> FriBidiVisualOrder(const std::string& text) {
    const gdi::text_layout::DecodedText decoded = gdi::text_layout::Decode(text);
    std::vector<FriBidiChar> chars(decoded.chars.begin(), decoded.chars.end());
    std::vector<FriBidiStrIndex> visualToLogical(chars.size());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    std::vector<FriBidiChar> visual(chars.size());
    EXPECT_TRUE(fribidi_log2vis(chars.data(), static_cast<FriBidiStrIndex>(chars.size()), &direction, visual.data(),
                                nullptr, visualToLogical.data(), nullptr));
    return std::vector<std::size_t>(visualToLogical.begin(), visualToLogical.end());
}

// The characters' indexes in the order the layout's clusters stand, left to right.
std::vector<std::size_t> LaidOutOrder(const ShapedLine& line, const std::string& text) {
    const gdi::text_layout::DecodedText decoded = gdi::text_layout::Decode(text);
    std::vector<std::pair<int, std::size_t>> placed;
    for (const auto& box : line.Clusters()) {
        for (std::size_t i = decoded.IndexOf(box.start); i < decoded.IndexOf(box.end); ++i) {
            // Characters of one cluster in reading order.
            placed.emplace_back(box.left + box.right, i);
        }
    }
    std::stable_sort(placed.begin(), placed.end(), [&](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> order;
    for (const auto& [x, index] : placed) order.push_back(index);
    return order;
}

struct Script {
    const char* name;
    const char* face;
    std::string text;
};

class TextLayout : public ::testing::Test {
protected:
    gdi::FontFace& Face(const char* name) {
        gdi::FontFace* face = m_library.FaceFor(FontNamed(name));
        EXPECT_NE(face, nullptr) << name;
        return *face;
    }
    // The face that the fallback gives for the text's first letter.
    gdi::FontFace* FaceFor(const std::string& text) {
        const gdi::text_layout::DecodedText decoded = gdi::text_layout::Decode(text);
        return Face("DejaVu Sans").FaceHaving(decoded.chars.front());
    }
    gdi::FontLibrary m_library;
};

// Each text in one script: the layout (through the fallback from the UI
// face) draws from the face the font configuration picks for its script,
// with the glyphs and pens HarfBuzz gives for that face, in FriBidi's order.
TEST_F(TextLayout, EachScriptIsShapedAsHarfBuzzShapesItInTheOrderFriBidiGives) {
    const Script scripts[] = {
        {"Latin", "DejaVu Sans", "Slatline Demo AVA To"},
        {"Hebrew", "DejaVu Sans", "שלום עולם"},
        {"Arabic", "DejaVu Sans", "مرحبا بالعالم لا"},
        {"Devanagari", "Lohit Devanagari", "नमस्ते दुनिया कि क्ष"},
        {"Thai", "Garuda", "สวัสดีครับ"},
        {"combining marks", "DejaVu Sans", "cafe\u0301 n\u0303"},
        {"CJK", "Droid Sans Fallback", "中文字"},
        {"emoji ZWJ sequence", "Noto Color Emoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F4C1"},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        gdi::FontFace* face = FaceFor(script.text);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->Name().rfind(script.face, 0), 0u) << face->Name();
        const ShapedLine line = gdi::text_layout::ShapeLine(Face("DejaVu Sans"), script.text);
        for (const auto& glyph : line.Glyphs()) EXPECT_EQ(glyph.face, face) << "one face for the run";
        EXPECT_EQ(LaidOut(line), HarfBuzzGlyphs(*face, script.text));
        EXPECT_EQ(LaidOutOrder(line, script.text), FriBidiVisualOrder(script.text));
    }
}

// What the faults were: Hebrew in typed order from the left, Arabic
// unjoined, Devanagari's vowel sign after its consonant and a visible virama.
TEST_F(TextLayout, RightToLeftJoiningAndIndicReorderingShowInTheGlyphs) {
    gdi::FontFace& ui = Face("DejaVu Sans");
    // ש is the first letter typed and stands at the right.
    const ShapedLine hebrew = gdi::text_layout::ShapeLine(ui, "שלום");
    ASSERT_EQ(hebrew.Clusters().size(), 4u);
    EXPECT_TRUE(hebrew.RightToLeft());
    EXPECT_EQ(hebrew.Clusters().front().right, hebrew.Width());
    EXPECT_EQ(hebrew.Clusters().back().left, 0);

    // Joined forms are not the letters' own glyphs; lam-alef is one glyph.
    const ShapedLine arabic = gdi::text_layout::ShapeLine(ui, "محمد لا");
    hb_codepoint_t meem = 0;
    ASSERT_TRUE(hb_font_get_nominal_glyph(ui.Shaper(), U'\u0645', &meem));
    ASSERT_FALSE(arabic.Glyphs().empty());
    // The first letter typed is the rightmost glyph: an initial meem, not the isolated one.
    EXPECT_NE(arabic.Glyphs().back().index, meem);
    EXPECT_EQ(arabic.Glyphs().back().cluster, 0u);
    const std::size_t lam = std::string("محمد ").size();
    std::size_t glyphsOfLamAlef = 0;
    for (const auto& glyph : arabic.Glyphs()) glyphsOfLamAlef += glyph.cluster == lam;
    EXPECT_EQ(glyphsOfLamAlef, 1u) << "lam and alef drawn as one ligature";
    EXPECT_EQ(arabic.Clusters().size(), 7u) << "still two characters for the caret";

    gdi::FontFace& lohit = *FaceFor("क");
    // ि is typed after क and drawn before it.
    const ShapedLine ki = gdi::text_layout::ShapeLine(ui, "कि");
    hb_codepoint_t sign = 0;
    ASSERT_TRUE(hb_font_get_nominal_glyph(lohit.Shaper(), U'\u093F', &sign));
    ASSERT_EQ(ki.Glyphs().size(), 2u);
    EXPECT_EQ(ki.Glyphs().front().index, sign);
    // क्ष is one conjunct: no virama glyph shows.
    const ShapedLine ksha = gdi::text_layout::ShapeLine(ui, "क्ष");
    hb_codepoint_t virama = 0;
    ASSERT_TRUE(hb_font_get_nominal_glyph(lohit.Shaper(), U'\u094D', &virama));
    EXPECT_EQ(ksha.Glyphs().size(), 1u);
    for (const auto& glyph : ksha.Glyphs()) EXPECT_NE(glyph.index, virama);
}

// "/usr/שלום/lib" reads as both kinds of reader expect: the path's Latin
// parts left to right with the Hebrew word between them, its letters from
// the right.
TEST_F(TextLayout, MixedDirectionsAreInFriBidisVisualOrder) {
    for (const std::string text : {"/usr/שלום/lib", "abc שלום 123 def", "שלום abc עולם", "(שלום) [abc]"}) {
        SCOPED_TRACE(text);
        const ShapedLine line = gdi::text_layout::ShapeLine(Face("DejaVu Sans"), text);
        EXPECT_EQ(LaidOutOrder(line, text), FriBidiVisualOrder(text));
        // The clusters tile the line.
        int covered = 0;
        for (const auto& box : line.Clusters()) covered += box.right - box.left;
        EXPECT_EQ(covered, line.Width());
    }
    const ShapedLine path = gdi::text_layout::ShapeLine(Face("DejaVu Sans"), "/usr/שלום/lib");
    const auto& clusters = path.Clusters();
    // ש (the sixth cluster) ends where "/" after the word begins.
    EXPECT_EQ(clusters[5].right, clusters[9].left);
    EXPECT_EQ(clusters[8].left, clusters[4].right);
}

// Clusters are what a reader counts as characters: a letter and its marks,
// an emoji with its joiners and modifiers, a flag.
TEST_F(TextLayout, ClustersAreGraphemes) {
    struct Case {
        std::string text;
        std::vector<std::size_t> starts;
    };
    const Case cases[] = {
        {"e\u0301x", {0, 3}},
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467!", {0, 18}},
        {"\U0001F44D\U0001F3FD", {0}},
        {"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", {0, 8}},
        {"\r\n", {0}},
        {"a\xFF"
         "b",
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        const ShapedLine line = gdi::text_layout::ShapeLine(Face("DejaVu Sans"), c.text);
        std::vector<std::size_t> starts;
        for (const auto& box : line.Clusters()) starts.push_back(box.start);
        EXPECT_EQ(starts, c.starts) << c.text;
    }
}

// A repaint shapes nothing again: the same line comes from the cache.
TEST_F(TextLayout, TheCacheShapesALineOnce) {
    gdi::text_layout::LayoutCache cache;
    gdi::FontFace& face = Face("DejaVu Sans");
    const auto first = cache.Line(face, "שלום עולם");
    const auto again = cache.Line(face, "שלום עולם");
    EXPECT_EQ(first, again);
    EXPECT_EQ(cache.ShapedCount(), 1u);
    cache.Line(face, "שלום עולם", {gdi::text_layout::ReadingOrder::RightToLeft});
    EXPECT_EQ(cache.ShapedCount(), 2u) << "another reading order is another line";

    gdi::text_layout::LayoutCache small(16);
    small.Line(face, "0123456789");
    small.Line(face, "abcdefghij");
    small.Line(face, "0123456789");
    EXPECT_EQ(small.ShapedCount(), 3u) << "the oldest line went over the budget";
}

}  // namespace
