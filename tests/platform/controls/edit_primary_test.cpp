// The primary selection: what the user selects in an edit is offered as it,
// and the middle button pastes it where it is pressed.
#include "tests/platform/controls/edit_fixture.h"

namespace edit_test {
namespace {

using Selected = std::pair<DWORD, DWORD>;

TEST_F(EditTest, WhatTheUserSelectsIsOfferedAsThePrimarySelection) {
    MakeEdit(ES_AUTOHSCROLL, "/usr/local/share");
    Host().MouseDown(host::MouseButton::Left, PointAtOffset(1));
    RunUntilIdle();
    Host().MouseMove(PointAtOffset(4));
    RunUntilIdle();
    EXPECT_EQ(Host().PrimarySelectionText(), "");  // Offered once the drag ends.
    Host().MouseUp(host::MouseButton::Left, PointAtOffset(4));
    RunUntilIdle();
    EXPECT_EQ(Host().PrimarySelectionText(), "usr");

    Host().AdvanceTime(GetDoubleClickTime() + 1);
    Host().DoubleClick(PointAtOffset(7));
    RunUntilIdle();
    EXPECT_EQ(Host().PrimarySelectionText(), "local");

    Host().Key(VK_END, host::kShift);
    RunUntilIdle();
    EXPECT_EQ(Host().PrimarySelectionText(), "local/share");

    Host().Key('A', host::kControl);
    RunUntilIdle();
    EXPECT_EQ(Host().PrimarySelectionText(), "/usr/local/share");

    // A selection the program makes is not the user's.
    Send(EM_SETSEL, 0, 4);
    RunUntilIdle();
    EXPECT_EQ(Host().PrimarySelectionText(), "/usr/local/share");
}

TEST_F(EditTest, TheMiddleButtonPastesThePrimarySelectionAtThePointer) {
    MakeEdit(ES_AUTOHSCROLL, "/usr/share");
    Host().SetPrimarySelectionText("/local");
    Host().Click(PointAtOffset(4), host::MouseButton::Middle);
    RunUntilIdle();
    EXPECT_EQ(Text(), "/usr/local/share");
    EXPECT_EQ(GetFocus(), m_edit);
    EXPECT_EQ(Selection(), Selected(10, 10));  // The caret after the pasted text.
    EXPECT_EQ(Codes(), std::vector<WORD>({EN_SETFOCUS, EN_CHANGE}));

    Host().Key('Z', host::kControl);  // One step undoes the paste.
    RunUntilIdle();
    EXPECT_EQ(Text(), "/usr/share");
}

TEST_F(EditTest, TheMiddleButtonLeavesAReadOnlyEditOrAnEmptySelectionAlone) {
    MakeEdit(ES_AUTOHSCROLL | ES_READONLY, "/usr/share");
    Host().SetPrimarySelectionText("/local");
    Host().Click(PointAtOffset(4), host::MouseButton::Middle);
    RunUntilIdle();
    EXPECT_EQ(Text(), "/usr/share");

    Send(EM_SETREADONLY, FALSE);
    Host().SetPrimarySelectionText("");
    Host().AdvanceTime(GetDoubleClickTime() + 1);
    Host().Click(PointAtOffset(4), host::MouseButton::Middle);
    RunUntilIdle();
    EXPECT_EQ(Text(), "/usr/share");
}

}  // namespace
}  // namespace edit_test
