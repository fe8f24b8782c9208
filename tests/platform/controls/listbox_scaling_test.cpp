// What a repaint of a long list costs, counted rather than timed: the rows it
// draws and the glyphs it rasterises follow what is on the screen, not the
// row count.
#include <gtest/gtest.h>

#include "platform/gdi/engine.h"
#include "tests/platform/controls/listbox_fixture.h"

namespace listbox_test {
namespace {

inline constexpr DWORD kLongList = WS_VSCROLL | LBS_NOINTEGRALHEIGHT;

void Repaint(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
}

TEST_F(ListBoxTest, ARepaintDrawsTheVisibleRowsAtAnyRowCount) {
    for (const int rows : {100, 100000}) {
        MakeList(kLongList | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, rows, 5 * kOwnerRowHeight);
        Send(LB_SETTOPINDEX, static_cast<WPARAM>(rows / 2));
        Idle();
        ClearLog();
        Repaint(m_list);
        ASSERT_EQ(Draws().size(), 5u) << rows << " rows";
        EXPECT_EQ(Draws().front().itemID, static_cast<UINT>(rows / 2)) << rows << " rows";
    }
}

TEST_F(ListBoxTest, ARepaintOfUnchangedTextRasterisesNoGlyph) {
    for (const int rows : {100, 100000}) {
        MakeList(kLongList, rows);
        Send(LB_SETTOPINDEX, static_cast<WPARAM>(rows / 2));
        Idle();  // The first paint of these rows renders the glyphs they need.
        const std::size_t rendered = gdi::Engine::Current().GlyphsRendered();
        Repaint(m_list);
        EXPECT_EQ(gdi::Engine::Current().GlyphsRendered(), rendered) << rows << " rows";
    }
}

}  // namespace
}  // namespace listbox_test
