// The edit's line layout with a fixed-width measure: line breaks, wrapping,
// and the mapping between offsets and x positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/utf8.h"
#include "platform/controls/edit_layout.h"
#include "platform/controls/edit_pieces.h"

namespace controls {
namespace {

// With a fixed width the expected positions can be worked out by hand: a width of 75 has room for
// seven whole characters, and 50 for five.
constexpr int kCharWidth = 10;

// Ten pixels a character, whatever its byte length.
const MeasureText kFixedWidth = [](std::string_view text) {
    // Counting lead bytes counts characters: "é" is two bytes but one lead byte, so it measures 10
    // and not 20.
    int characters = 0;
    for (char byte : text) characters += utf8::IsLeadByte(static_cast<unsigned char>(byte)) ? 1 : 0;
    return characters * kCharWidth;
};

// Returns the text of each line from its start and end byte offsets. The end comes before a CR LF
// or LF, so breaks don't show in the result, while the space at a wrap point does.
std::vector<std::string> LinesOf(const std::string& text, Flow flow, int width) {
    const EditLayout layout(text, flow, width, kFixedWidth);
    std::vector<std::string> lines;
    for (const EditLine& line : layout.Lines()) lines.push_back(text.substr(line.start, line.end - line.start));
    return lines;
}

TEST(EditLayout, BreaksAtLineFeedsAndWrapsAtSpaces) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string text;
        Flow flow;
        int width;
        Lines expect;
    };
    // In the wrapped case "one two" takes 70 of the 75 pixels, and the space after it ends at 80
    // yet stays on the first line: a space at a wrap may hang past the width. At 35 three
    // characters fit, so ten letters give 3, 3, 3 and 1. At 25 two "é" fit, which is four bytes.
    const Case cases[] = {
        {"single line keeps line feeds", "ab\r\ncd", Flow::SingleLine, 20, {"ab\r\ncd"}},
        {"crlf and lf both break", "ab\r\ncd\nef", Flow::Lines, 1000, {"ab", "cd", "ef"}},
        {"trailing break opens an empty line", "ab\r\n", Flow::Lines, 1000, {"ab", ""}},
        {"unwrapped lines run past the width", "one two three", Flow::Lines, 30, {"one two three"}},
        {"wraps after the space that fits", "one two three", Flow::WrappedLines, 75, {"one two ", "three"}},
        {"a word wider than the line breaks by characters",
         "abcdefghij",
         Flow::WrappedLines,
         35,
         {"abc", "def", "ghi", "j"}},
        {"wrapping never splits a character",
         "\xC3\xA9\xC3\xA9\xC3\xA9",
         Flow::WrappedLines,
         25,
         {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LinesOf(c.text, c.flow, c.width), c.expect) << c.name;
}

TEST(EditLayout, OffsetsMapToXAndBackToTheNearestStop) {
    const std::string text =
        "a\xC3\xA9"
        "b\r\nxyz";  // "aéb", "xyz"
    const EditLayout layout(text, Flow::Lines, 1000, kFixedWidth);
    EXPECT_EQ(layout.LineOf(4), 0u);  // The end of the first line, before "\r\n".
    EXPECT_EQ(layout.LineOf(6), 1u);
    // Two characters, "a" and "é", stand before offset 3, which gives 20. Offset 8 is two
    // characters into the second line, and x starts from 0 again there.
    EXPECT_EQ(layout.XOf(3), 20);
    EXPECT_EQ(layout.XOf(8), 20);
    struct Case {
        std::size_t line;
        int x;
        std::size_t expect;
    };
    // The stops of the first line are offsets 0, 1, 3 and 4 at x 0, 10, 20 and 30. An x of 14 is
    // nearer 10 and gives 1; 16 is nearer 20 and gives 3. An x outside the line goes to its nearer
    // end, and a line index past the last uses the last line, so {7, 999} gives 9.
    const Case cases[] = {
        {0, -5, 0}, {0, 4, 0}, {0, 6, 1}, {0, 14, 1}, {0, 16, 3}, {0, 999, 4}, {1, 12, 7}, {7, 999, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(layout.OffsetAt(c.line, c.x), c.expect) << c.line << "," << c.x;
    EXPECT_EQ(layout.Width(), 30);
}

TEST(EditLayout, ACaretAtAWrapPointShowsOnTheLaterLine) {
    const std::string text = "one two three";
    const EditLayout layout(text, Flow::WrappedLines, 75, kFixedWidth);
    ASSERT_EQ(layout.Lines().size(), 2u);
    // Offset 8 is both the end of "one two " and the start of "three". It belongs to the second
    // line, so its x is 0 and not 80.
    EXPECT_EQ(layout.LineOf(8), 1u);
    EXPECT_EQ(layout.XOf(8), 0);
    EXPECT_EQ(layout.XOf(13), 50);
}

}  // namespace
}  // namespace controls

namespace controls {
namespace {

// Lines that follow a splice are the lines a fresh layout of the new text
// gives, in every flow, for splices inside a line, across line feeds, at the
// ends of the text and ones that change where a paragraph wraps.
TEST(EditLines, FollowingASpliceGivesTheLinesOfAFreshLayout) {
    struct Case {
        const char* name;
        std::string before;
        // The splice holds the start, the bytes removed and the bytes inserted. The last number
        // must equal the length of the inserted text, or the layout would follow a different edit
        // from the one made to the string.
        TextSplice splice;
        std::string inserted;
    };
    // An edit can change the line before it. In "a bbbbbb" the word is six characters and doesn't
    // fit beside "a" at width 50; erasing four of them leaves "a bb", 40 pixels, which fits on one
    // line.
    const Case cases[] = {
        {"a character inside a line", "ab cd\nef gh\nij", {7, 0, 1}, "x"},
        {"a line feed splits a line", "ab cd\nef gh\nij", {8, 0, 1}, "\n"},
        {"erasing a feed joins two lines", "ab cd\nef gh\nij", {5, 1, 0}, ""},
        {"erasing a CR LF pair", "ab\r\ncd\r\nef", {2, 2, 0}, ""},
        {"at the very start", "ab cd\nef", {0, 0, 2}, "zz"},
        {"at the very end", "ab cd\nef", {8, 0, 1}, "g"},
        {"a feed at the end adds an empty line", "ab cd\nef", {8, 0, 1}, "\n"},
        {"erasing the last feed", "ab\ncd\n", {5, 1, 0}, ""},
        {"a word pulled back by a shorter line", "aaaa bbbb cccc dddd\nee", {0, 4, 0}, ""},
        {"a word shortened in a wrapped line moves back", "a bbbbbb", {3, 4, 0}, ""},
        {"a long insert that wraps", "ab\ncd", {1, 0, 20}, "x yy zzz wwww vvvvv "},
        {"replacing across paragraphs", "ab cd\nef gh\nij kl\nmn", {3, 10, 3}, "q\nr"},
        {"into an empty text", "", {0, 0, 5}, "ab\ncd"},
        {"erasing everything", "ab\ncd ef", {0, 8, 0}, ""},
    };
    for (const Flow flow : {Flow::SingleLine, Flow::Lines, Flow::WrappedLines}) {
        for (const Case& c : cases) {
            EditLines lines(c.before, flow, 50, kFixedWidth);
            std::string after = c.before;
            after.replace(c.splice.start, c.splice.removed, c.inserted);
            // Follow gets the text as it is after the splice, so the string is changed first. The
            // expected lines come from a layout that knows nothing of the old text.
            lines.Follow(after, c.splice, kFixedWidth);
            const EditLines fresh(after, flow, 50, kFixedWidth);
            EXPECT_EQ(lines.Lines(), fresh.Lines()) << c.name << ", flow " << static_cast<int>(flow);
        }
    }
}

// A long single line is kept in pieces; after any splice the pieces tile
// the line, cut between clusters, and the caret's x, the hit test and the
// width are those of the line measured whole.
TEST(LinePieces, ALongLineFollowsSplicesAsIfMeasuredWhole) {
    std::string words;
    while (words.size() < 3 * LinePieces::kPiecedFrom) words += "row " + std::to_string(words.size()) + " ";
    std::string unbroken(3 * LinePieces::kPiecedFrom, 'x');
    unbroken.replace(5000, 2, "\xC3\xA9");  // "é" across no cut.
    struct Case {
        const char* name;
        // The cases refer to the two long strings without copying them, so those must stay
        // unchanged while the cases run.
        const std::string& before;
        TextSplice splice;
        std::string inserted;
    };
    const std::size_t end = words.size();
    const Case cases[] = {
        {"typing at the end", words, {end, 0, 1}, "x"},
        {"typing in the middle", words, {9000, 0, 3}, "abc"},
        {"erasing across pieces", words, {1000, 5000, 0}, ""},
        {"a long insert", words, {10, 0, 5000}, std::string(5000, 'y')},
        {"shrinking below the pieced length", words, {0, end - 100, 0}, ""},
        {"a line without spaces", unbroken, {4999, 0, 1}, "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditLines lines(c.before, Flow::SingleLine, 50, kFixedWidth);
        // Without pieces at the start, the checks of them further down would be skipped and the
        // case would pass without testing them.
        ASSERT_NE(lines.Pieces(), nullptr);
        std::string after = c.before;
        after.replace(c.splice.start, c.splice.removed, c.inserted);
        lines.Follow(after, c.splice, kFixedWidth);
        const EditLines fresh(after, Flow::SingleLine, 50, kFixedWidth);
        EXPECT_EQ(lines.Lines(), fresh.Lines());
        // The pieces must be gone once the text is shorter than half of kPiecedFrom. From there up
        // to kPiecedFrom this test accepts a line with or without them.
        if (after.size() < LinePieces::kPiecedFrom / 2) {
            EXPECT_EQ(lines.Pieces(), nullptr);
        }
        if (const LinePieces* pieces = lines.Pieces()) {
            // The running sum of lengths must meet each piece's start and finish at the text's
            // size, so a gap, an overlap or a lost tail shows up. A lead byte at each start means
            // that no character is cut in two.
            std::size_t next = 0;
            for (const LinePiece& piece : pieces->Pieces()) {
                EXPECT_EQ(piece.start, next);
                EXPECT_LE(piece.length, 2 * LinePieces::kPieceBytes + 1);
                EXPECT_TRUE(utf8::IsLeadByte(static_cast<unsigned char>(after[piece.start])));
                next += piece.length;
            }
            EXPECT_EQ(next, after.size());
        }
        const EditLayout pieced(after, lines, kFixedWidth);
        // Flow::Lines gives one line here as well, because no case contains a line feed, so both
        // layouts describe the same line.
        const EditLayout whole(after, Flow::Lines, 50, kFixedWidth);
        for (std::size_t offset : {std::size_t{0}, std::size_t{1500}, after.size() / 2, after.size()}) {
            // A raw offset could fall inside "é", so it is moved back to the start of a character
            // before the layouts are compared.
            offset = utf8::FloorBoundary(after, offset);
            EXPECT_EQ(pieced.XOf(offset), whole.XOf(offset)) << offset;
            // Three pixels is less than half a character, so the hit test has to round back to the
            // stop at the offset, not on to the next.
            EXPECT_EQ(pieced.OffsetAt(0, whole.XOf(offset) + 3), whole.OffsetAt(0, whole.XOf(offset) + 3)) << offset;
        }
    }
}

}  // namespace
}  // namespace controls
