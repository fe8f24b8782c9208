// The edit's text model on its own: caret stops, movement, editing, undo, limit.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/utf8.h"
#include "platform/controls/edit_model.h"
#include "platform/controls/edit_text.h"

namespace controls {
namespace {

// "é" is two bytes, "€" three, so a byte step would land inside them.
const std::string kAccented =
    "a\xC3\xA9"
    "b\xE2\x82\xAC";  // "aéb€"

// The selection is set after the text because SetText puts the caret at 0. Both offsets snap to
// stops, so the model may start a little before the offsets asked for.
EditModel ModelWith(std::string_view text, std::size_t anchor, std::size_t caret) {
    EditModel model;
    model.SetText(text);
    model.SetSelection(anchor, caret);
    return model;
}

// States the rule for a stop apart from the model, for well-formed text: the start of a character
// or the end of the text, but not between CR and LF. In "aéb€" the stops are 0, 1, 3, 4 and 7.
bool IsStop(std::string_view text, std::size_t offset) {
    if (offset > text.size()) return false;
    // The end must be answered before the next line reads text[offset], which would be out of
    // range there.
    if (offset == text.size()) return true;
    if (!utf8::IsLeadByte(static_cast<unsigned char>(text[offset]))) return false;
    return !(offset > 0 && text[offset - 1] == '\r' && text[offset] == '\n');
}

TEST(EditModel, MovementsLandOnCharacterStops) {
    struct Case {
        const char* name;
        std::string text;
        // The anchor may be above the caret, as in "right collapses to end", where the selection
        // runs from 3 back to 1. Without Extend the movement goes to the end of the selection that
        // lies in its direction, whichever of the two the caret is at.
        std::size_t anchor, caret;
        Movement movement;
        Extend extend;
        std::size_t expectAnchor, expectCaret;
    };
    // A word step right passes the rest of the current run and the spaces after it: from 1 in "one
    // two" it passes "ne" and two spaces and lands on 5. Punctuation is a run of its own, so
    // "path/to" stops at 4. A line break stops the step too, and takes a step of its own: 0 to 3
    // and then 3 to 5 in "ab \r\ncd". A step left passes the spaces first and then the word.
    const Case cases[] = {
        {"right over two-byte char", kAccented, 1, 1, Movement::CharacterRight, Extend::No, 3, 3},
        {"right over three-byte char", kAccented, 4, 4, Movement::CharacterRight, Extend::No, 7, 7},
        {"left over three-byte char", kAccented, 7, 7, Movement::CharacterLeft, Extend::No, 4, 4},
        {"shift+left extends", kAccented, 3, 3, Movement::CharacterLeft, Extend::Yes, 3, 1},
        {"left collapses to start", "abcd", 1, 3, Movement::CharacterLeft, Extend::No, 1, 1},
        {"right collapses to end", "abcd", 3, 1, Movement::CharacterRight, Extend::No, 3, 3},
        {"right at end stays", "ab", 2, 2, Movement::CharacterRight, Extend::No, 2, 2},
        {"crlf is one step right", "a\r\nb", 1, 1, Movement::CharacterRight, Extend::No, 3, 3},
        {"crlf is one step left", "a\r\nb", 3, 3, Movement::CharacterLeft, Extend::No, 1, 1},
        {"shift+home selects to start", "hello", 4, 4, Movement::LineStart, Extend::Yes, 4, 0},
        {"end of first line stops before crlf", "ab\r\ncd", 0, 0, Movement::LineEnd, Extend::No, 2, 2},
        {"home of second line", "ab\r\ncd", 5, 5, Movement::LineStart, Extend::No, 4, 4},
        {"text end", "ab\ncd", 0, 0, Movement::TextEnd, Extend::No, 5, 5},
        {"word right skips word and spaces", "one two", 0, 0, Movement::WordRight, Extend::No, 4, 4},
        {"word right from inside word", "one  two", 1, 1, Movement::WordRight, Extend::No, 5, 5},
        {"word right stops at punctuation", "path/to", 0, 0, Movement::WordRight, Extend::No, 4, 4},
        {"word right over punctuation run", "a.,b", 1, 1, Movement::WordRight, Extend::No, 3, 3},
        {"word right at last word goes to end", "one two", 4, 4, Movement::WordRight, Extend::No, 7, 7},
        {"word left to word start", "one two", 6, 6, Movement::WordLeft, Extend::No, 4, 4},
        {"word left skips spaces first", "one   two", 6, 6, Movement::WordLeft, Extend::No, 0, 0},
        {"word left over non-ascii word", "x \xC3\xA9t\xC3\xA9", 7, 7, Movement::WordLeft, Extend::No, 2, 2},
        {"word right stops at line break", "ab \r\ncd", 0, 0, Movement::WordRight, Extend::No, 3, 3},
        {"word right crosses line break", "ab \r\ncd", 3, 3, Movement::WordRight, Extend::No, 5, 5},
        {"ctrl+shift+right extends by word", "one two", 0, 0, Movement::WordRight, Extend::Yes, 0, 4},
    };
    for (const Case& c : cases) {
        EditModel model = ModelWith(c.text, c.anchor, c.caret);
        model.Move(c.movement, c.extend);
        EXPECT_EQ(model.Anchor(), c.expectAnchor) << c.name;
        EXPECT_EQ(model.Caret(), c.expectCaret) << c.name;
    }
}

TEST(EditModel, EveryMovementFromEveryOffsetStaysOnAStop) {
    // The text mixes characters of one, two, three and four bytes with a CR LF, so many of its 19
    // byte offsets are not stops.
    const std::string text = "a\xC3\xA9 \xE2\x82\xAC.\r\nz\xF0\x9F\x98\x80 end";
    const Movement movements[] = {Movement::CharacterLeft, Movement::CharacterRight, Movement::WordLeft,
                                  Movement::WordRight,     Movement::LineStart,      Movement::LineEnd};
    // The loop runs two past the end, to 21, so that offsets beyond the text have to be brought
    // back into it as well.
    for (std::size_t offset = 0; offset <= text.size() + 2; ++offset) {
        for (Movement movement : movements) {
            // A new model for each movement keeps one result from becoming the starting point of
            // the next. The assertion stops the test if the start is already wrong, as the
            // movement would then tell nothing.
            EditModel model = ModelWith(text, offset, offset);
            ASSERT_TRUE(IsStop(text, model.Caret())) << "snap from " << offset;
            model.Move(movement, Extend::Yes);
            EXPECT_TRUE(IsStop(text, model.Caret())) << "from " << offset << " move " << static_cast<int>(movement);
            // The word is chosen from the raw offset, which may lie inside a character or past the
            // end, and both ends of the selection must still be stops.
            model.SelectWordAt(offset);
            EXPECT_TRUE(IsStop(text, model.SelectionStart()) && IsStop(text, model.SelectionEnd())) << offset;
        }
    }
}

// The model's own rule for a stop: what SnapToStop leaves where it is.
bool IsModelStop(const EditModel& model, std::size_t offset) {
    // SnapToStop leaves a stop unchanged, so this asks whether the model would settle on the
    // offset itself. IsStop fits only well-formed text; with stray bytes the test holds the model
    // to its own rule.
    return edit_text::SnapToStop(model.Text(), offset) == offset;
}

// Stray continuation bytes, cut sequences and pairs that meet only after an
// erase: every caret and anchor still stands on a stop the model accepts.
TEST(EditModel, MalformedTextAndMeetingLineBreaksKeepTheCaretOnAStop) {
    // These hold continuation bytes with no lead byte before them, and sequences cut short by a
    // line break: in the third text the lead byte \xC3 is followed by CR LF before the next
    // continuation byte.
    const std::string texts[] = {"\r\n\x80z",
                                 "\x80\x80"
                                 "a",
                                 "a\xC3\r\n\xA9\xA9",
                                 "\xE2\x82\r\n\r\n\x80",
                                 "\xF0\r\x80\n",
                                 "\xA9\r\n\xB8\xDB\xAD"
                                 "d"};
    const Movement movements[] = {Movement::CharacterLeft, Movement::CharacterRight, Movement::WordLeft,
                                  Movement::WordRight,     Movement::LineStart,      Movement::LineEnd};
    for (const std::string& text : texts) {
        for (std::size_t offset = 0; offset <= text.size(); ++offset) {
            for (Movement movement : movements) {
                EditModel model = ModelWith(text, offset, offset);
                // Three steps in a row make the place reached by one movement the start of the
                // next, so a caret left on a bad offset also affects the steps after it.
                for (int step = 0; step < 3; ++step) {
                    model.Move(movement, Extend::Yes);
                    EXPECT_TRUE(IsModelStop(model, model.Caret()))
                        << testing::PrintToString(text) << " from " << offset << " move " << static_cast<int>(movement);
                }
            }
        }
    }
    // In both cases the erase brings a CR and an LF together right where the caret is. Erasing
    // "XY" from "a\rXY\nb" would leave the caret at 2, between the two, so it has to move to a
    // stop, and the anchor with it, or a selection would appear that nobody made.
    const struct {
        const char* name;
        std::string text;
        std::size_t anchor, caret;
        std::string expectText;
    } erases[] = {
        {"a selection between CR and LF", "a\rXY\nb", 2, 4, "a\r\nb"},
        {"a character between CR and LF", "\rX\n", 2, 2, "\r\n"},
    };
    for (const auto& c : erases) {
        EditModel model = ModelWith(c.text, c.anchor, c.caret);
        model.Erase(Direction::Backward, UndoMode::Typing);
        EXPECT_EQ(model.Text(), c.expectText) << c.name;
        EXPECT_TRUE(IsModelStop(model, model.Caret())) << c.name << ": caret " << model.Caret();
        EXPECT_EQ(model.Anchor(), model.Caret()) << c.name;
    }
    EditModel typed = ModelWith("\x80z", 0, 0);
    // The inserted byte gives "\x80\x80z". The offset just after the insertion lies between two
    // continuation bytes, so the length of the inserted text alone can't be relied on to place the
    // caret.
    typed.ReplaceSelection("\x80", UndoMode::Typing);
    EXPECT_TRUE(IsModelStop(typed, typed.Caret())) << "typing before a stray continuation byte";
}

TEST(EditModel, SelectionOffsetsSnapToTheStopBefore) {
    EditModel model = ModelWith(kAccented, 2, 6);  // Inside "é" and inside "€".
    EXPECT_EQ(model.Anchor(), 1u);
    EXPECT_EQ(model.Caret(), 4u);
    // The selection runs from 1 up to 4 and leaves out the byte at 4, so it holds "é" and "b" but
    // nothing of "€".
    EXPECT_EQ(model.SelectedText(),
              "\xC3\xA9"
              "b");
    model.SetText("a\r\nb");
    // Offset 2 is between CR and LF and goes back to 1. Offset 99 is past the end and comes down
    // to the text's size, 4.
    model.SetSelection(2, 99);
    EXPECT_EQ(model.Anchor(), 1u);  // Never between '\r' and '\n'.
    EXPECT_EQ(model.Caret(), 4u);
}

TEST(EditModel, EraseRemovesWholeCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t anchor, caret;
        Direction direction;
        std::string expectText;
        std::size_t expectCaret;
        Change expectChange;
    };
    // With a selection the direction makes no difference: both cases erase bytes 1 to 4 of "hello"
    // and leave the caret at 1, even where the anchor was the higher end. Without one, a character
    // or a CR LF goes as a whole. At either end of the text nothing is erased and the result is
    // Change::None, which lets a caller tell that the text is as it was.
    const Case cases[] = {
        {"backspace over e-acute", kAccented, 3, 3, Direction::Backward, "ab\xE2\x82\xAC", 1, Change::Text},
        {"delete before euro", kAccented, 4, 4, Direction::Forward,
         "a\xC3\xA9"
         "b",
         4, Change::Text},
        {"backspace over crlf", "a\r\nb", 3, 3, Direction::Backward, "ab", 1, Change::Text},
        {"delete over crlf", "a\r\nb", 1, 1, Direction::Forward, "ab", 1, Change::Text},
        {"backspace erases selection", "hello", 1, 4, Direction::Backward, "ho", 1, Change::Text},
        {"delete erases selection", "hello", 4, 1, Direction::Forward, "ho", 1, Change::Text},
        {"backspace at start", "ab", 0, 0, Direction::Backward, "ab", 0, Change::None},
        {"delete at end", "ab", 2, 2, Direction::Forward, "ab", 2, Change::None},
    };
    for (const Case& c : cases) {
        EditModel model = ModelWith(c.text, c.anchor, c.caret);
        EXPECT_EQ(model.Erase(c.direction, UndoMode::Typing), c.expectChange) << c.name;
        EXPECT_EQ(model.Text(), c.expectText) << c.name;
        EXPECT_EQ(model.Caret(), c.expectCaret) << c.name;
        EXPECT_FALSE(model.HasSelection()) << c.name;
    }
}

TEST(EditModel, ReplaceSelectionHonoursTheLimitWithoutSplittingACharacter) {
    EditModel model = ModelWith("ab", 2, 2);
    // The limit counts bytes. With "ab" in place two are left, so of the four bytes in "éé" the
    // first two go in and the rest are dropped. The text is then full, and "x" changes nothing.
    model.SetLimit(4);
    EXPECT_EQ(model.ReplaceSelection("\xC3\xA9\xC3\xA9", UndoMode::Typing), Change::Text);  // Room for one "é".
    EXPECT_EQ(model.Text(), "ab\xC3\xA9");
    EXPECT_EQ(model.ReplaceSelection("x", UndoMode::Typing), Change::None);
    // Selecting "a" frees its byte before the room is counted: 4 - 1 = 3 bytes stay, which leaves
    // one, so "x" goes in and "yz" is cut off.
    model.SetSelection(0, 1);
    EXPECT_EQ(model.ReplaceSelection("xyz", UndoMode::Typing), Change::Text);  // The replaced byte frees one.
    EXPECT_EQ(model.Text(), "xb\xC3\xA9");
    // Zero does not mean that no text fits; it brings back the default limit.
    model.SetLimit(0);
    EXPECT_EQ(model.Limit(), EditModel::kDefaultLimit);
    model.SetText("longer than four");  // Setting the text is not limited.
    EXPECT_EQ(model.Text(), "longer than four");
}

TEST(EditModel, TypingIsOneUndoUnitAndUndoTwiceRedoes) {
    EditModel model = ModelWith("x", 1, 1);
    // Setting the text and selection in ModelWith leaves nothing to undo, so the unit undone below
    // holds the typing and not the "x".
    EXPECT_FALSE(model.CanUndo());
    // Three separate replacements in Typing mode, each at the caret the last one left, join into
    // one unit. One Undo therefore goes from "xabc" to "x" and also returns the caret to 1.
    for (const char* ch : {"a", "b", "c"}) model.ReplaceSelection(ch, UndoMode::Typing);
    EXPECT_EQ(model.Text(), "xabc");
    EXPECT_TRUE(model.Modified());
    ASSERT_TRUE(model.CanUndo());
    EXPECT_EQ(model.Undo(), Change::Text);
    EXPECT_EQ(model.Text(), "x");
    EXPECT_EQ(model.Caret(), 1u);
    // Undo swaps the current state with the recorded one, so a second call brings back the typing
    // and its caret, with no separate redo.
    EXPECT_EQ(model.Undo(), Change::Text);  // Undo of the undo.
    EXPECT_EQ(model.Text(), "xabc");
    EXPECT_EQ(model.Caret(), 4u);
}

TEST(EditModel, MovingTheCaretOrPastingStartsANewUndoUnit) {
    EditModel model = ModelWith("", 0, 0);
    model.ReplaceSelection("ab", UndoMode::Typing);
    // The movement closes the unit that "ab" began. Without that break the Undo below would take
    // "ab" away along with the "X".
    model.Move(Movement::CharacterLeft, Extend::No);
    model.ReplaceSelection("X", UndoMode::Typing);
    EXPECT_EQ(model.Text(), "aXb");
    model.Undo();
    EXPECT_EQ(model.Text(), "ab");

    model.SetText("one");
    // SetText left the caret at 0, so it has to go to the end for the additions to follow "one".
    model.Move(Movement::TextEnd, Extend::No);
    // Separate keeps the two insertions apart although the second starts right where the first
    // ended, so Undo takes back " three" and leaves " two" in place.
    model.ReplaceSelection(" two", UndoMode::Separate);
    model.ReplaceSelection(" three", UndoMode::Separate);
    model.Undo();
    EXPECT_EQ(model.Text(), "one two");

    // Backspaces in Typing mode join into one unit as typed characters do, and one Undo puts back
    // what both of them erased.
    model.Erase(Direction::Backward, UndoMode::Typing);
    model.Erase(Direction::Backward, UndoMode::Typing);
    model.Undo();
    EXPECT_EQ(model.Text(), "one two");  // Both backspaces were one unit.
}

TEST(EditModel, SetTextAndForgetClearTheUndoRecordAndTheModifyFlag) {
    EditModel model = ModelWith("abc", 0, 3);
    // This gives the model an undo record and sets its modify flag, so the checks after SetText
    // show that both were cleared and not just unset from the start.
    model.ReplaceSelection("z", UndoMode::Typing);
    ASSERT_TRUE(model.CanUndo());
    model.SetText("fresh");
    EXPECT_FALSE(model.CanUndo());
    EXPECT_FALSE(model.Modified());
    EXPECT_EQ(model.Caret(), 0u);
    EXPECT_FALSE(model.HasSelection());
    EXPECT_EQ(model.Undo(), Change::None);
    // Forget still changes the text and sets the modify flag; what it leaves out is the undo
    // record. Having nothing to undo is therefore no sign that the text is unchanged.
    model.ReplaceSelection("q", UndoMode::Forget);
    EXPECT_FALSE(model.CanUndo());
    EXPECT_TRUE(model.Modified());
}

TEST(EditModel, WordAtIsTheRunUnderTheOffset) {
    struct Case {
        std::string text;
        std::size_t offset;
        edit_text::Span expect;
    };
    // A span gives its first byte and the byte after its last. Letters, punctuation, spaces and a
    // line break each form runs of their own, so the word at 5 is 3 to 10 without the space that
    // follows. At the end of the text there is no byte under the offset and the run before it is
    // taken; in an empty text the span is empty.
    const Case cases[] = {
        {"C:\\Program Files\\x", 5, {3, 10}},
        {"C:\\Program Files\\x", 2, {1, 3}},  // Punctuation run ":\".
        {"one   two", 4, {3, 6}},             // The spaces.
        {"one two", 7, {4, 7}},               // At the end: the last word.
        {"\xC3\xA9t\xC3\xA9 x", 3, {0, 5}},   // Non-ASCII letters make a word.
        {"ab\r\ncd", 2, {2, 4}},              // A line break is a run of its own.
        {"", 0, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(edit_text::WordAt(c.text, c.offset), c.expect) << c.text << " @" << c.offset;
    }
}

}  // namespace
}  // namespace controls
