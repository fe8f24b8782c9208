// The scenario format: every step parses to its action, and every mistake is
// reported with its line instead of being skipped (xdotool itself ignores
// unknown key names, so the parser is the only guard).
#include <gtest/gtest.h>

#include "platform/host/host.h"
#include "platform/user/messages.h"
#include "tools/scenario/scenario.h"

namespace {

using namespace scenario;

// Turns a parse error into a failure that names the line, then returns an empty scenario so that
// the caller can go on to its own assertions.
Scenario Parsed(std::string_view text) {
    auto result = Parse(text);
    if (const auto* error = std::get_if<ParseError>(&result)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<Scenario>(result);
}

TEST(ScenarioParse, EachStepParsesToItsAction) {
    // The text also tests the layout rules: a comment, an empty line, a CRLF ending, leading
    // blanks and a tab between words, none of which may change the step read.
    const Scenario s = Parsed(
        "# the list\n"
        "\n"
        "click 10 -20\r\n"
        "  doubleclick\t5 6\n"
        "move 7 8\n"
        "drag 1 2 3 4\n"
        "key Alt+Down\n"
        "type  two  spaces \n"
        "wait 250\n"
        "shot edit-begun_1\n"
        "down 1 2\n"
        "up -3 4\n"
        "wheel 5 6 -3\n");
    ASSERT_EQ(s.steps.size(), 11u);
    EXPECT_EQ(s.steps[0].line, 3);
    // std::get checks the kind of step as well as its values: it throws when the action holds
    // another type, and that fails the test.
    EXPECT_EQ(std::get<Click>(s.steps[0].action).at, (POINT{10, -20}));
    EXPECT_EQ(std::get<DoubleClick>(s.steps[1].action).at, (POINT{5, 6}));
    EXPECT_EQ(std::get<Move>(s.steps[2].action).to, (POINT{7, 8}));
    EXPECT_EQ(std::get<Drag>(s.steps[3].action).from, (POINT{1, 2}));
    EXPECT_EQ(std::get<Drag>(s.steps[3].action).to, (POINT{3, 4}));
    EXPECT_EQ(std::get<Press>(s.steps[4].action).key, (Key{VK_DOWN, host::kAlt}));
    // Everything after the one blank that follows `type`, blanks included.
    EXPECT_EQ(std::get<Type>(s.steps[5].action).text, " two  spaces ");
    EXPECT_EQ(std::get<Wait>(s.steps[6].action).ms, 250u);
    EXPECT_EQ(std::get<Shot>(s.steps[7].action).name, "edit-begun_1");
    EXPECT_EQ(s.steps[7].line, 10);
    EXPECT_EQ(std::get<ButtonDown>(s.steps[8].action).at, (POINT{1, 2}));
    EXPECT_EQ(std::get<ButtonUp>(s.steps[9].action).at, (POINT{-3, 4}));
    EXPECT_EQ(std::get<Wheel>(s.steps[10].action).at, (POINT{5, 6}));
    EXPECT_EQ(std::get<Wheel>(s.steps[10].action).notches, -3);
}

TEST(ScenarioParse, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"click 1 2\npress Return\n", 2, "unknown step"},
        {"key Page_Down\n", 1, "unknown key"},
        {"key Alt+\n", 1, "unknown key"},
        {"key Shift+Shift+A\n", 1, "unknown key"},
        {"key F13\n", 1, "unknown key"},
        {"key Return Escape\n", 1, "takes one word"},
        {"click 1\n", 1, "takes X Y"},
        {"click 1 2 3\n", 1, "takes X Y"},
        {"drag 1 2 3\n", 1, "takes X1 Y1 X2 Y2"},
        {"up\n", 1, "takes X Y"},
        {"wheel 1 2\n", 1, "takes X Y NOTCHES"},
        {"wheel 1 2 0\n", 1, "bad notches"},
        {"wheel 1 2 101\n", 1, "bad notches"},
        {"wheel 1 x 1\n", 1, "bad coordinate"},
        {"move 1 2x\n", 1, "bad coordinate"},
        {"move 1 200000\n", 1, "bad coordinate"},
        {"wait -5\n", 1, "bad wait"},
        {"wait 1s\n", 1, "bad wait"},
        {"type\n", 1, "text to type"},
        {"shot ../escape\n", 1, "bad shot name"},
        {"shot a/b\n", 1, "bad shot name"},
        {"shot one\n\nshot one\n", 3, "used twice"},
    };
    for (const Case& c : cases) {
        auto result = Parse(c.text);
        const auto* error = std::get_if<ParseError>(&result);
        // The pointer is null when the text parsed without error, so this has to stop the test
        // before `error` is read.
        ASSERT_NE(error, nullptr) << c.text;
        EXPECT_EQ(error->line, c.line) << c.text;
        EXPECT_NE(error->message.find(c.says), std::string::npos) << c.text << " -> " << error->message;
    }
}

TEST(ScenarioParse, AMissingFileIsAnError) {
    auto result = ParseFile("/nonexistent/scenario.txt");
    ASSERT_TRUE(std::holds_alternative<ParseError>(result));
    EXPECT_EQ(std::get<ParseError>(result).line, 0);
}

}  // namespace
