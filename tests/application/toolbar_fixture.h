// The caption toolbar's test fixture: the list fixture's parent and list,
// with the caption button beside the list (an owner-drawn button with a static
// edge, as the demo's template makes it) taken over by a CHeaderToolbar that
// acts on the list.
#pragma once

#include <utility>
#include <vector>

#include "tests/application/list_fixture.h"
#include "toolbar/header_toolbar.h"

// Reaches the toolbar's protected state for assertions.
class ToolbarProbe : public CHeaderToolbar {
public:
    using CHeaderToolbar::HitTest;
    using CHeaderToolbar::OnNotify;
    int Hot() const { return m_nHot; }
    BOOL Pressed() const { return m_bPressed; }
    RECT Button(int i) const { return m_prcButtons[i]; }
    CBitmap& Strip() { return m_bmpStrip; }
    HWND ToolTipWindow() const { return m_wndToolTip.GetSafeHwnd(); }
};

// System colours changed for a scope; the old ones come back after it.
class ScopedSysColors {
public:
    explicit ScopedSysColors(std::vector<std::pair<int, COLORREF>> colours);
    ~ScopedSysColors();
    ScopedSysColors(const ScopedSysColors&) = delete;
    ScopedSysColors& operator=(const ScopedSysColors&) = delete;

private:
    std::vector<int> m_indexes;
    std::vector<COLORREF> m_saved;
};

class ToolbarTest : public ListTest {
protected:
    static constexpr int kCaptionId = 1009;
    static constexpr DWORD kCaptionStyle = 0x5001000B;  // A visible owner-drawn tab stop.

    // The caption button over the list with a client area of width x height,
    // taken over by the toolbar, which is given the list.
    void MakeToolbar(int width = 300, int height = 20, const char* text = "Directories:");

    POINT ToolbarScreenPoint(POINT client) const { return ScreenPoint(m_toolbar.GetSafeHwnd(), client); }
    void MoveTo(POINT client) { MouseMove(m_toolbar.GetSafeHwnd(), client); }
    void Press(POINT client) { MouseDown(m_toolbar.GetSafeHwnd(), client); }
    void Release(POINT client) { MouseUp(m_toolbar.GetSafeHwnd(), client); }
    void ClickButton(int button) {
        const RECT r = m_toolbar.Button(button);
        const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        MoveTo(centre);
        Press(centre);
        Release(centre);
    }
    // The presented pixel at a client point of the toolbar.
    std::uint32_t ToolbarPixel(int x, int y) const { return m_host.ScreenPixel(ToolbarScreenPoint({x, y})); }

    ToolbarProbe m_toolbar;
};
