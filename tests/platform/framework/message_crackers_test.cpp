// Packing and unpacking the typed message payloads: every payload survives a
// round trip, and the raw words land where the window manager puts them.
#include <gtest/gtest.h>

#include "platform/controls/controls.h"
#include "platform/framework/message_crackers.h"

namespace {

using framework::Pack;
using framework::RawParams;

TEST(MessageCrackers, KeyParametersRoundTripThroughTheLowAndHighWords) {
    // The count goes into the low word and the flags into the high one: the second case packs to
    // 0xC1530003. Its top bit is set, as in the third case, so sign extension must not leak into
    // the unpacked fields.
    const framework::KeyParams cases[] = {{VK_F2, 1, 0x003C}, {VK_DELETE, 3, 0xC153}, {'A', 0xFFFF, 0xFFFF}};
    for (const auto& key : cases) {
        const RawParams raw = Pack(key);
        const framework::KeyParams back = framework::UnpackKey(raw);
        EXPECT_EQ(back.nChar, key.nChar);
        EXPECT_EQ(back.nRepCnt, key.nRepCnt);
        EXPECT_EQ(back.nFlags, key.nFlags);
        EXPECT_EQ(LOWORD(static_cast<DWORD_PTR>(raw.lParam)), key.nRepCnt);
    }
}

TEST(MessageCrackers, MousePointsKeepTheirSignBothWays) {
    // Coordinates travel as signed 16-bit words, so -32768 and 32767 are the ends of the range
    // that can survive.
    const framework::MouseParams cases[] = {
        {static_cast<UINT>(MK_LBUTTON), CPoint(5, 7)},
        {static_cast<UINT>(MK_SHIFT | MK_CONTROL), CPoint(-3, -32768)},
        {static_cast<UINT>(HTBORDER), CPoint(32767, -1)},
    };
    for (const auto& mouse : cases) {
        const framework::MouseParams back = framework::UnpackMouse(Pack(mouse));
        EXPECT_EQ(back.nFlags, mouse.nFlags);
        EXPECT_EQ(back.point.x, mouse.point.x);
        EXPECT_EQ(back.point.y, mouse.point.y);
    }
    // Starts from a hand-made word instead of Pack, so two matching mistakes could not cancel out:
    // 0xFFFE read as a signed 16-bit value is -2.
    EXPECT_EQ(framework::UnpackMouse({0, MAKELPARAM(0xFFFE, 10)}).point.x, -2);
}

TEST(MessageCrackers, SizeAndMoveRoundTrip) {
    const framework::SizeParams size{static_cast<UINT>(SIZE_MAXIMIZED), 640, 480};
    const framework::SizeParams sizeBack = framework::UnpackSize(Pack(size));
    EXPECT_EQ(sizeBack.nType, size.nType);
    EXPECT_EQ(sizeBack.cx, 640);
    EXPECT_EQ(sizeBack.cy, 480);

    const framework::MoveParams move{-20, 300};
    const framework::MoveParams moveBack = framework::UnpackMove(Pack(move));
    EXPECT_EQ(moveBack.x, -20);
    EXPECT_EQ(moveBack.y, 300);
}

TEST(MessageCrackers, HandlesTravelAsTheirDwordValue) {
    const HWND window = HWND::FromValue(0x00030007);
    const framework::FocusParams focus{window};
    EXPECT_EQ(Pack(focus).wParam, 0x00030007u);
    EXPECT_EQ(framework::UnpackFocus(Pack(focus)).other, window);
    // A zero word unpacks to the empty handle, which is how a focus message says that no other
    // window is involved.
    EXPECT_FALSE(framework::UnpackFocus({0, 0}).other);

    const framework::EraseParams erase{HDC::FromValue(0x00010002)};
    EXPECT_EQ(framework::UnpackErase(Pack(erase)).dc, erase.dc);
}

TEST(MessageCrackers, CommandsCarryIdCodeAndControl) {
    const framework::CommandParams cases[] = {
        {1003, 0, HWND()},
        {IDOK, BN_CLICKED, HWND::FromValue(0x00020011)},
        {2, EN_KILLFOCUS, HWND::FromValue(0x7FFF0001)},
        {0xFFFF, 0xFFFF, HWND()},
    };
    for (const auto& command : cases) {
        const RawParams raw = Pack(command);
        const framework::CommandParams back = framework::UnpackCommand(raw);
        EXPECT_EQ(back.id, command.id);
        EXPECT_EQ(back.code, command.code);
        EXPECT_EQ(back.control, command.control);
        // The id sits in the low word and the code in the high one: id 2 with EN_KILLFOCUS
        // (0x0200) gives 0x02000002. The last case fills both words, so a carry or sign extension
        // would show.
        EXPECT_EQ(raw.wParam, MAKEWPARAM(static_cast<WORD>(command.id), static_cast<WORD>(command.code)));
    }
}

TEST(MessageCrackers, TimerIdsKeepTheirFullWidth) {
    // The value needs 37 bits. Cut to 32 it would come back as 0x34567890, so where UINT_PTR has
    // 64 bits the test catches a narrowing cast.
    const framework::TimerParams timer{static_cast<UINT_PTR>(0x1234567890ull)};
    EXPECT_EQ(framework::UnpackTimer(Pack(timer)).id, timer.id);
}

}  // namespace
