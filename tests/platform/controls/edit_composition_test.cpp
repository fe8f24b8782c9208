// An input method composing into the edit: the composition shows at the
// caret, underlined, without changing the text until it is committed; the
// candidate window goes beside the caret; and a key that ends a composition
// (a space after a transliterated word) types its own text after the commit
// it causes, though the host reports that text first.
#include <string>

#include "tests/platform/controls/edit_fixture.h"

namespace edit_test {
namespace {

using Selected = std::pair<DWORD, DWORD>;

class EditComposition : public EditTest {
protected:
    // The right end of the edit's ink.
    int InkRight() const { return InkOf(ScreenColour(COLOR_WINDOW)).right; }
};

TEST_F(EditComposition, ShowsUnderlinedAtTheCaretUntilItIsCommitted) {
    MakeFocusedEdit(ES_AUTOHSCROLL, "ab");
    Send(EM_SETSEL, 2, 2);
    RunUntilIdle();
    const int before = InkRight();
    const POINT caret = controls::EditTestApi(m_edit).CaretPoint();

    Host().Compose("नमस", 6);  // "नम" then the cursor, then "स".
    RunUntilIdle();
    EXPECT_EQ(Text(), "ab") << "nothing is typed while composing";
    EXPECT_EQ(Selection(), Selected(2, 2));
    EXPECT_GT(InkRight(), before + 10) << "the composition shows";
    const POINT composing = controls::EditTestApi(m_edit).CaretPoint();
    EXPECT_GT(composing.x, caret.x) << "the caret stands at the composition's cursor";
    // The underline: ink on the row just above the line's bottom under the composition.
    const int underlineRow =
        controls::EditTestApi(m_edit).CaretPoint().y + controls::EditTestApi(m_edit).LineHeight() - 1;
    int underlined = 0;
    for (int x = caret.x; x < composing.x; ++x) {
        underlined += ScreenPixel(m_edit, {x, underlineRow}) == ScreenColour(COLOR_WINDOWTEXT);
    }
    EXPECT_EQ(underlined, composing.x - caret.x);

    // The candidate window's place: the caret, on the top-level's surface.
    const auto [surface, area] = Host().TextInputArea();
    EXPECT_NE(surface, 0u);
    const POINT onScreen = ScreenPoint(m_edit, composing);
    RECT parent;
    GetWindowRect(m_parent, &parent);
    EXPECT_EQ(area.left, onScreen.x - parent.left);
    EXPECT_EQ(area.top, onScreen.y - parent.top);

    Host().Type("नमस");     // The commit,
    Host().Compose("", 0);  // then the composition ends.
    RunUntilIdle();
    EXPECT_EQ(Text(), "abनमस");
    EXPECT_EQ(Selection(), Selected(11, 11)) << "the caret after the committed text";
}

// "namaste" composed, then Space: the host reports the space (the key's own
// text) before the commit of "नमस्ते" that the space caused.
TEST_F(EditComposition, AKeyThatEndsItTypesAfterItsCommit) {
    MakeFocusedEdit(ES_AUTOHSCROLL);
    for (const char* step : {"न", "नम", "नमस्", "नमस्ते"}) {
        Host().KeyDown('A');  // A letter the input method takes.
        Host().Compose(step, std::string(step).size());
        Host().KeyUp('A');
    }
    Host().KeyDown(VK_SPACE);
    Host().Type(" ");       // The key's own text, first,
    Host().Type("नमस्ते");    // then the commit the key caused,
    Host().Compose("", 0);  // and the composition's end.
    Host().KeyUp(VK_SPACE);
    RunUntilIdle();
    EXPECT_EQ(Text(), "नमस्ते ");
    // Without a composition a key's text is typed as it comes.
    Host().KeyDown('B');
    Host().Type("b");
    Host().KeyUp('B');
    RunUntilIdle();
    EXPECT_EQ(Text(), "नमस्ते b");
}

}  // namespace
}  // namespace edit_test
