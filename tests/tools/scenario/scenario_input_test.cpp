// Scenario steps as raw host events: the same sequence the SDL host reports
// for the same xdotool input, so the headless run hears the same thing.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/user/messages.h"
#include "tools/scenario/input.h"

namespace {

using namespace scenario;

// Steps use client points and events use screen points, so each expected position is the step's
// plus this: (10, 20) becomes 110,70. The two offsets differ, so swapped axes would show.
constexpr POINT kOrigin{100, 50};

// One line per event, easy to compare as a whole.
std::string Describe(const std::vector<host::Event>& events) {
    std::ostringstream out;
    for (const host::Event& event : events) {
        if (const auto* move = std::get_if<host::MouseMoveEvent>(&event)) {
            out << "move " << move->screen.x << "," << move->screen.y << "\n";
        } else if (const auto* button = std::get_if<host::MouseButtonEvent>(&event)) {
            out << (button->down ? "down " : "up ") << button->screen.x << "," << button->screen.y << "\n";
        } else if (const auto* key = std::get_if<host::KeyEvent>(&event)) {
            // std::hex stays set on the stream, so std::dec has to follow, or the modifiers and
            // later coordinates would print in hex. VK_DOWN appears as 28.
            out << (key->down ? "key+ " : "key- ") << std::hex << key->virtualKey << std::dec << " mods "
                << key->modifiers << "\n";
        } else if (const auto* wheel = std::get_if<host::WheelEvent>(&event)) {
            out << "wheel " << wheel->delta << " at " << wheel->screen.x << "," << wheel->screen.y << "\n";
        } else if (const auto* text = std::get_if<host::TextEvent>(&event)) {
            out << "text '" << text->utf8 << "'\n";
        }
    }
    return out.str();
}

// The one Pointer carries the last position from call to call. The first click has to travel to
// 110,70; the double click and the move that follow find the pointer there already and add no
// move. A wait gives no events at all.
TEST(ScenarioInput, PointerStepsMoveOnlyWhenThePointerMoves) {
    Pointer pointer;
    EXPECT_EQ(Describe(InputEvents(Click{{10, 20}}, kOrigin, pointer)), "move 110,70\ndown 110,70\nup 110,70\n");
    EXPECT_EQ(Describe(InputEvents(DoubleClick{{10, 20}}, kOrigin, pointer)),
              "down 110,70\nup 110,70\ndown 110,70\nup 110,70\n");
    EXPECT_EQ(Describe(InputEvents(Move{{10, 20}}, kOrigin, pointer)), "");
    EXPECT_EQ(Describe(InputEvents(Wait{100}, kOrigin, pointer)), "");
}

// A notch is a delta of 120, so -2 becomes two events of -120 and not one of -240. The second step
// starts where the pointer already is and has no move.
TEST(ScenarioInput, AWheelStepMovesThereAndTurnsOneNotchAtATime) {
    Pointer pointer;
    EXPECT_EQ(Describe(InputEvents(Wheel{{10, 20}, -2}, kOrigin, pointer)),
              "move 110,70\nwheel -120 at 110,70\nwheel -120 at 110,70\n");
    EXPECT_EQ(Describe(InputEvents(Wheel{{10, 20}, 1}, kOrigin, pointer)), "wheel 120 at 110,70\n");
}

TEST(ScenarioInput, ADragPressesMovesInEightStepsAndReleasesAtTheEnd) {
    // The path leaves out the start and ends exactly on the target. One eighth of (-9, 16) is
    // (-1.125, 2), which gives (-1, 2) as the first point.
    const std::vector<POINT> path = DragPath({0, 0}, {-9, 16});
    ASSERT_EQ(path.size(), 8u);
    EXPECT_EQ(path[0], (POINT{-1, 2}));
    EXPECT_EQ(path[7], (POINT{-9, 16}));

    Pointer pointer;
    // Eighths of 3 pixels run from 0.375 to 3 and land on few whole rows, so the eight steps leave
    // just three moves, to 51, 52 and 53.
    const std::string events = Describe(InputEvents(Drag{{0, 0}, {0, 3}}, kOrigin, pointer));
    // Steps that round to the same point are not moves.
    EXPECT_EQ(events, "move 100,50\ndown 100,50\nmove 100,51\nmove 100,52\nmove 100,53\nup 100,53\n");
}

// The release comes without a move because the shared Pointer already stands at 105,52 after the
// step before.
TEST(ScenarioInput, DownAndUpHoldTheButtonAcrossSteps) {
    Pointer pointer;
    EXPECT_EQ(Describe(InputEvents(ButtonDown{{1, 2}}, kOrigin, pointer)), "move 101,52\ndown 101,52\n");
    EXPECT_EQ(Describe(InputEvents(Move{{5, 2}}, kOrigin, pointer)), "move 105,52\n");
    EXPECT_EQ(Describe(InputEvents(ButtonUp{{5, 2}}, kOrigin, pointer)), "up 105,52\n");
}

// Control goes down before Alt whatever the order of the flags, and they come up in reverse. The
// modifiers count a key from its own press and no longer at its release: 2, then 6 while both are
// held, then 2 and 0. Space also gives text, between its press and its release.
TEST(ScenarioInput, KeysPressModifiersFirstAndReportTheirText) {
    Pointer pointer;
    EXPECT_EQ(Describe(InputEvents(Press{{VK_DOWN, host::kAlt | host::kControl}}, kOrigin, pointer)),
              "key+ 11 mods 2\nkey+ 12 mods 6\nkey+ 28 mods 6\nkey- 28 mods 6\nkey- 12 mods 2\nkey- 11 mods 0\n");
    EXPECT_EQ(Describe(InputEvents(Press{{VK_SPACE, 0}}, kOrigin, pointer)),
              "key+ 20 mods 0\ntext ' '\nkey- 20 mods 0\n");
}

// Three ways to type a character: a letter gets its key and its text, with Shift around a capital;
// ':' gets Shift and the text but no key event of its own; a character outside ASCII comes as text
// alone, with its UTF-8 bytes kept together.
TEST(ScenarioInput, TypingPressesTheKeysOfAUsKeyboard) {
    Pointer pointer;
    EXPECT_EQ(Describe(InputEvents(Type{"aB:\xC3\xA9"}, kOrigin, pointer)),
              "key+ 41 mods 0\ntext 'a'\nkey- 41 mods 0\n"
              "key+ 10 mods 1\nkey+ 42 mods 1\ntext 'B'\nkey- 42 mods 1\nkey- 10 mods 0\n"
              "key+ 10 mods 1\ntext ':'\nkey- 10 mods 0\n"
              "text '\xC3\xA9'\n");
}

}  // namespace
