// The caption toolbar's test fixture.
#include "tests/application/toolbar_fixture.h"

void ToolbarTest::MakeToolbar(int width, int height, const char* text) {
    // Below the list, where the parent has room; the static edge takes one pixel on each side.
    const HWND caption = CreateWindowExA(WS_EX_STATICEDGE, WC_BUTTON, text, kCaptionStyle, kListRect.left,
                                         kListRect.bottom + 8, width + 2, height + 2, m_parent.GetSafeHwnd(),
                                         HMENU::FromValue(kCaptionId), HINSTANCE(), nullptr);
    ASSERT_TRUE(caption);
    ASSERT_TRUE(m_toolbar.SubclassDlgItem(kCaptionId, &m_parent));
    m_toolbar.m_pList = &m_list;
    RunUntilIdle();
}
