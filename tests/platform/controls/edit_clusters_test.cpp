// The edit on grapheme clusters and on the screen's order: caret stops,
// Backspace and Delete, Left and Right in right-to-left and mixed text, the
// mouse, and a selection drawn as the columns it covers.
#include <string>
#include <vector>

#include "tests/platform/controls/edit_fixture.h"

namespace edit_test {
namespace {

using Selected = std::pair<DWORD, DWORD>;

class EditClusters : public EditTest {
protected:
    std::vector<DWORD> Steps(DWORD start, unsigned key, int presses) {
        Send(EM_SETSEL, start, static_cast<LPARAM>(start));
        std::vector<DWORD> offsets;
        for (int i = 0; i < presses; ++i) {
            Key(key);
            offsets.push_back(Selection().second);
        }
        return offsets;
    }
    int CaretX() const { return controls::EditTestApi(m_edit).CaretPoint().x; }
};

// Right steps over what a reader takes for one character; Left comes back
// the same way.
TEST_F(EditClusters, CaretStopsAreClusterBoundaries) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<DWORD> stops;  // After each Right from the start.
    };
    const Case cases[] = {
        {"combining acute", "e\u0301x", {3, 4}},
        {"emoji ZWJ family", "\U0001F468\u200D\U0001F469\u200D\U0001F467x", {18, 19}},
        {"skin tone", "\U0001F44D\U0001F3FDx", {8, 9}},
        {"flags", "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", {8, 16}},
        {"Devanagari", "कि", {6}},
        {"Thai", "ที่x", {9, 10}},
    };
    MakeFocusedEdit(ES_AUTOHSCROLL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowTextA(m_edit, c.text.c_str());
        EXPECT_EQ(Steps(0, VK_RIGHT, static_cast<int>(c.stops.size())), c.stops);
        std::vector<DWORD> back(c.stops.rbegin() + 1, c.stops.rend());
        back.push_back(0);
        EXPECT_EQ(Steps(c.stops.back(), VK_LEFT, static_cast<int>(back.size())), back);
    }
}

// Backspace takes a whole cluster built on a Latin letter or an emoji, and
// one character of an Indic, Thai or pointed Hebrew cluster (so a vowel
// sign typed last is taken back alone, as in the desktop's toolkits);
// Delete takes the whole cluster after the caret.
TEST_F(EditClusters, BackspaceAndDeleteFollowTheToolkitsConventions) {
    struct Case {
        const char* name;
        std::string text;
        unsigned key;
        std::string left;
    };
    const Case cases[] = {
        {"combining acute", "cafe\u0301", VK_BACK, "caf"},
        {"skin tone", "a\U0001F44D\U0001F3FD", VK_BACK, "a"},
        {"emoji ZWJ family", "\U0001F468\u200D\U0001F469\u200D\U0001F467", VK_BACK, ""},
        {"flag", "\U0001F1E9\U0001F1EA", VK_BACK, ""},
        {"Devanagari vowel sign", "नमस्ते", VK_BACK, "नमस्त"},
        {"Devanagari pre-base vowel", "कि", VK_BACK, "क"},
        {"Thai tone mark", "ที่", VK_BACK, "ที"},
        {"Hebrew point", "שָ", VK_BACK, "ש"},
        {"Delete: combining acute", "e\u0301x", VK_DELETE, "x"},
        {"Delete: Devanagari", "किa", VK_DELETE, "a"},
    };
    MakeFocusedEdit(ES_AUTOHSCROLL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowTextA(m_edit, c.text.c_str());
        const DWORD at = c.key == VK_BACK ? static_cast<DWORD>(c.text.size()) : 0;
        Send(EM_SETSEL, at, static_cast<LPARAM>(at));
        Key(c.key);
        EXPECT_EQ(Text(), c.left);
    }
}

// In right-to-left text Left moves on through the text and Right back; in
// mixed text each press moves the caret one cluster on the screen, so it
// walks the Hebrew word from its right end to its left and on into "def".
TEST_F(EditClusters, LeftAndRightMoveTheCaretOnTheScreen) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "שלום");
    EXPECT_EQ(Steps(0, VK_LEFT, 4), (std::vector<DWORD>{2, 4, 6, 8}));
    EXPECT_EQ(Steps(8, VK_RIGHT, 4), (std::vector<DWORD>{6, 4, 2, 0}));

    // a b c = bytes 0..3, ש ל ו ם = 3..11, d e f = 11..14.
    SetWindowTextA(m_edit, "abcשלוםdef");
    Send(EM_SETSEL, 0, 0);
    std::vector<DWORD> offsets;
    int x = CaretX();
    for (int i = 0; i < 10; ++i) {
        Key(VK_RIGHT);
        offsets.push_back(Selection().second);
        EXPECT_GT(CaretX(), x) << "press " << i;
        x = CaretX();
    }
    EXPECT_EQ(offsets, (std::vector<DWORD>{1, 2, 3, 9, 7, 5, 11, 12, 13, 14}));
    EXPECT_EQ(Steps(14, VK_LEFT, 10), (std::vector<DWORD>{13, 12, 11, 5, 7, 9, 3, 2, 1, 0}));
}

// A press at a cluster's edge puts the caret at that edge: the right end of
// a Hebrew word is its start, the left end its end.
TEST_F(EditClusters, TheMousePlacesTheCaretAtTheClusterEdgeUnderIt) {
    MakeEdit(ES_AUTOHSCROLL, "שלום");
    const POINT start = PointAtOffset(0);
    const POINT end = PointAtOffset(8);
    EXPECT_GT(start.x, end.x) << "the word's start stands at its right";
    for (const auto& [point, offset] : {std::pair{start, 0}, std::pair{end, 8}, std::pair{PointAtOffset(2), 2}}) {
        Host().AdvanceTime(GetDoubleClickTime() + 1);
        Host().Click(point);
        RunUntilIdle();
        EXPECT_EQ(Selection(), Selected(offset, offset));
    }
}

// "ab שלום" with "b ש" selected: the selection is two stretches on the
// screen, "b " at the left and ש at the word's right end.
TEST_F(EditClusters, ASelectionIsDrawnAsTheColumnsItCovers) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "ab שלום");
    Send(EM_SETSEL, 1, 5);
    RunUntilIdle();
    const int lineHeight = controls::EditTestApi(m_edit).LineHeight();
    RECT client;
    GetClientRect(m_edit, &client);
    std::vector<std::pair<int, int>> bands;
    const std::uint32_t highlight = ScreenColour(COLOR_HIGHLIGHT);
    for (int x = 0; x < client.right; ++x) {
        bool lit = false;
        for (int y = 1; y <= lineHeight && !lit; ++y) lit = ScreenPixel(m_edit, {x, y}) == highlight;
        if (!lit) continue;
        if (bands.empty() || bands.back().second + 1 < x) bands.emplace_back(x, x);
        bands.back().second = x;
    }
    ASSERT_EQ(bands.size(), 2u);
    // The caret at the text's end stands at the line's right end.
    const int lineRight = PointAtOffset(Text().size()).x - ScreenPoint(m_edit, {0, 0}).x;
    EXPECT_EQ(bands[1].second + 1, lineRight) << "ש ends the word on the right";
    EXPECT_LT(bands[0].second + 1, PointAtOffset(3).x - ScreenPoint(m_edit, {0, 0}).x + 1);
}

}  // namespace
}  // namespace edit_test
