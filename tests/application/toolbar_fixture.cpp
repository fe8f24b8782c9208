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

ScopedSysColors::ScopedSysColors(std::vector<std::pair<int, COLORREF>> colours) {
    std::vector<COLORREF> wanted;
    for (const auto& [index, colour] : colours) {
        m_indexes.push_back(index);
        m_saved.push_back(GetSysColor(index));
        wanted.push_back(colour);
    }
    SetSysColors(static_cast<int>(m_indexes.size()), m_indexes.data(), wanted.data());
}

ScopedSysColors::~ScopedSysColors() {
    SetSysColors(static_cast<int>(m_indexes.size()), m_indexes.data(), m_saved.data());
}
