/*
 * Checks the base value types that drawing and text code rest on: rectangles, UTF-8 helpers and
 * the string class. Rectangle cases pin down half-open edges and what empty operands give. UTF-8
 * cases work on byte offsets, and hold decoding, appending and sanitising to one rule, that
 * whatever is not a valid character turns into U+FFFD. The tests share no state, so each can run
 * alone.
 */
#include <gtest/gtest.h>

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/utf8.h"

namespace {

// The right and bottom edges lie outside, so this rectangle covers x 10 to 29 and y 20 to 39, and
// neighbours that share an edge never both claim a point.
TEST(Geometry, PointInRectExcludesRightAndBottomEdges) {
    const CRect rect(10, 20, 30, 40);
    EXPECT_TRUE(rect.PtInRect({10, 20}));
    EXPECT_TRUE(rect.PtInRect({29, 39}));
    EXPECT_FALSE(rect.PtInRect({30, 25}));
    EXPECT_FALSE(rect.PtInRect({15, 40}));
}

TEST(Geometry, IntersectAndUnionFollowTheirOperands) {
    struct Case {
        RECT a, b, intersection, unionRect;
    };
    // Rectangles that only touch have an all-zero intersection. An empty operand adds nothing to a
    // union: the third row gives {3, 4, 5, 6}, not a rectangle stretched to the origin.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}},
        {{0, 0, 0, 0}, {3, 4, 5, 6}, {0, 0, 0, 0}, {3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        RECT result;
        IntersectRect(&result, &c.a, &c.b);
        EXPECT_EQ(result, c.intersection);
        UnionRect(&result, &c.a, &c.b);
        EXPECT_EQ(result, c.unionRect);
    }
    // Inflating moves both opposite edges outwards, so a height of 16 grows by 4 to 20 while the
    // width stays.
    CRect inflated(0, 16, 200, 32);
    inflated.InflateRect(0, 2);
    EXPECT_EQ(inflated, CRect(0, 14, 200, 34));
}

// The terminator takes one byte of the buffer. With 4 bytes there is room for 3, but the third
// would be half of the two-byte character at offset 2, so only "ab" is copied; with 5 bytes the
// character fits and 4 are copied.
TEST(Utf8, TruncationNeverSplitsACharacter) {
    const std::string text = "ab\xC3\xA9z";  // "abéz"
    char buffer[4];
    EXPECT_EQ(utf8::CopyTruncated(text, buffer, sizeof buffer), 2u);
    EXPECT_STREQ(buffer, "ab");
    char wide[5];
    EXPECT_EQ(utf8::CopyTruncated(text, wide, sizeof wide), 4u);
    EXPECT_EQ(utf8::NextBoundary(text, 2), 4u);
    EXPECT_EQ(utf8::PreviousBoundary(text, 4), 2u);
    std::size_t offset = 2;
    EXPECT_EQ(utf8::Decode(text, offset), U'\u00E9');
    EXPECT_EQ(offset, 4u);
}

// A malformed sequence gives U+FFFD and moves the offset by a single byte, whatever length its
// lead byte promised. A loop over the text therefore always advances and can pick up a valid
// character right after the bad byte.
TEST(Utf8, DecodeAcceptsOnlyShortestFormsOfScalarValues) {
    struct Case {
        const char* name;
        std::string bytes;
        char32_t value;
        std::size_t advance;
    };
    const Case cases[] = {
        {"ascii", "A", U'A', 1},
        {"two bytes, smallest", "\xC2\x80", 0x80, 2},
        {"three bytes, smallest", "\xE0\xA0\x80", 0x800, 3},
        {"four bytes, smallest", "\xF0\x90\x80\x80", 0x10000, 4},
        {"the last scalar value", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"just below the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
        {"overlong NUL", "\xC0\x80", 0xFFFD, 1},
        {"overlong slash", "\xC1\xAF", 0xFFFD, 1},
        {"overlong three bytes", "\xE0\x9F\xBF", 0xFFFD, 1},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0xFFFD, 1},
        {"high surrogate", "\xED\xA0\x80", 0xFFFD, 1},
        {"low surrogate", "\xED\xBF\xBF", 0xFFFD, 1},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD, 1},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", 0xFFFD, 1},
        {"stray continuation", "\x80", 0xFFFD, 1},
        {"cut short", "\xE2\x82", 0xFFFD, 1},
    };
    for (const Case& c : cases) {
        std::size_t offset = 0;
        EXPECT_EQ(utf8::Decode(c.bytes, offset), c.value) << c.name;
        EXPECT_EQ(offset, c.advance) << c.name;
    }
    std::string out;
    utf8::Append(out, 0xD800);
    utf8::Append(out, 0x110000);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD") << "what UTF-8 cannot carry is appended as U+FFFD";
}

// What leaves the program as UTF-8 is UTF-8, and Latin-1 comes in as it reads.
TEST(Utf8, SanitisingReplacesEachMalformedByteAndLatin1BecomesUtf8) {
    const std::string kFffd = "\xEF\xBF\xBD";
    EXPECT_EQ(utf8::Sanitised("caf\xC3\xA9 \xF0\x9F\x98\x80"), "caf\xC3\xA9 \xF0\x9F\x98\x80") << "valid text stays";
    EXPECT_EQ(utf8::Sanitised("a\xE9z"), "a" + kFffd + "z") << "a Latin-1 byte";
    // Since decoding steps one byte past an error, the number of replacements equals the number of
    // bad bytes: two here, three for the surrogate below.
    EXPECT_EQ(utf8::Sanitised("\xC0\xAF"), kFffd + kFffd) << "an overlong form, byte by byte";
    EXPECT_EQ(utf8::Sanitised("\xED\xA0\x80"), kFffd + kFffd + kFffd) << "a surrogate";
    EXPECT_EQ(utf8::Sanitised("end\xE2\x82"), "end" + kFffd + kFffd) << "a character cut short";
    EXPECT_EQ(utf8::FromLatin1("caf\xE9 \xFF!"), "caf\xC3\xA9 \xC3\xBF!");
    EXPECT_EQ(utf8::FromLatin1(""), "");
}

TEST(CString, BufferRoundTripAndSubstrings) {
    CString text;
    // 16 is the count of characters without the terminator, hence the 17 given to snprintf.
    // ReleaseBuffer must follow before the string is used again, as it takes the new length from
    // the terminator.
    char* buffer = text.GetBuffer(16);
    std::snprintf(buffer, 17, "hello world");
    text.ReleaseBuffer();
    EXPECT_EQ(text.GetLength(), 11);
    EXPECT_EQ(text.Left(5), "hello");
    EXPECT_EQ(text.Mid(6), "world");
    EXPECT_EQ(text.Right(3), "rld");
    EXPECT_EQ(text.Find('o'), 4);
    EXPECT_EQ(text.Find("xyz"), -1);
}

}  // namespace
