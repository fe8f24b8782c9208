// CHeaderToolbar: the caption bar above the list, turned into a small
// toolbar. The window's text is the label on the left; four image buttons on
// the right (New, Delete, Move Up, Move Down) act on the list m_pList points
// to, with a raised edge on the hot button, a sunken one while pressed, and
// each button's name in a tool tip.
//
// The toolbar takes over an existing window (the dialog's caption button) by
// subclassing; what it passes on goes to that window's own procedure.
//
// The class spans a few files by concern: header_toolbar.cpp (construction,
// layout, hit testing, the mouse and the commands), header_toolbar_paint.cpp
// (the off-screen paint and the button strip), header_toolbar_tips.cpp (the
// tool tips), header_toolbar_accessible.cpp (what it says to assistive
// technology).
#pragma once

#include <memory>

#include "platform/framework/framework.h"
#include "platform/user/accessible.h"

#pragma GCC visibility push(default)

class CSlatline;

class CHeaderToolbar : public CWnd {
public:
    // Loads the button strip (through a temporary file, removed before the
    // constructor returns); without it the bar is built all the same.
    CHeaderToolbar();
    ~CHeaderToolbar() override;
    CHeaderToolbar(const CHeaderToolbar&) = delete;
    CHeaderToolbar& operator=(const CHeaderToolbar&) = delete;

    // The list the buttons act on; not owned. While null, no command runs.
    CSlatline* m_pList;

    // Copies cx x cy pixels of pBitmap from its (0, 0) to pDC at (x, y),
    // each pixel as an nScale x nScale block.
    static void DrawBitmap(CDC* pDC, CBitmap* pBitmap, int x, int y, int cx, int cy, int nScale = 1);
    // Copies the name of button nButton (0 to 3) into lpszText, which holds
    // at least 10 bytes; another index leaves the buffer as it is.
    static void GetToolTipText(UINT nButton, LPSTR lpszText);

protected:
    // What the bar says of itself to assistive technology
    // (header_toolbar_accessible.cpp), made when first asked.
    class CAccessible : public user::WindowAccessible {
    public:
        explicit CAccessible(CHeaderToolbar& toolbar);
        user::AccessibleRole Role(user::AccessibleItem item) const override;
        std::string Name(user::AccessibleItem item) const override;
        std::uint32_t States(user::AccessibleItem item) const override;
        RECT Bounds(user::AccessibleItem item) const override;
        std::vector<user::AccessibleItem> Items(user::AccessibleItem parent) const override;
        std::vector<std::string> Actions(user::AccessibleItem item) const override;
        bool DoAction(user::AccessibleItem item, int index) override;
        std::vector<HWND> LabelFor(user::AccessibleItem item) const override;

    private:
        CHeaderToolbar& m_toolbar;
    };

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    void OnMouseLeave();
    LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The bar is a tab stop: a focus frame around the label shows that it
    // has the keyboard, which works none of its buttons.
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);

    // The whole multiple the strip and its buttons are drawn at on the
    // desktop `dc` draws on: its pixels per inch over 96, at least 1.
    static int StripScale(const CDC& dc);
    // The button under a client point, 0 to 3, or kNoButton.
    int HitTest(CPoint point);
    void InvalidateButton(int nButton, BOOL bUpdate);
    // Makes nButton (or kNoButton) the hot one, repainting the old and the new.
    void ShowHot(int nButton);
    void TrackLeave();
    void DrawLabelFocus(CDC& dc, const CString& label, const CRect& client);
    void DoButtonCommand(int nButton);
    void CreateToolTips();

public:
    static constexpr int kButtons = 4;
    static constexpr int kNoButton = kButtons;  // The index of "no button" wherever one is held.
    static constexpr int kButtonWidth = 22;     // At a strip scale of 1.
    static constexpr int kButtonHeight = 20;
    static constexpr int kStripWidth = kButtons * kButtonWidth;

protected:
    CBitmap m_bmpStrip;
    int m_nHot;
    BOOL m_bPressed;
    std::unique_ptr<RECT[]> m_prcButtons;  // The four button rectangles, client coordinates.
    CToolTipCtrl m_wndToolTip;
    std::unique_ptr<CAccessible> m_pAccessible;

    SLATLINE_DECLARE_MESSAGE_TABLE()
};

#pragma GCC visibility pop
