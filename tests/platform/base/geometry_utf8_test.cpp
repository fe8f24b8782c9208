#include <gtest/gtest.h>

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/utf8.h"

namespace {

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
    CRect inflated(0, 16, 200, 32);
    inflated.InflateRect(0, 2);
    EXPECT_EQ(inflated, CRect(0, 14, 200, 34));
}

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

TEST(CString, BufferRoundTripAndSubstrings) {
    CString text;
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
