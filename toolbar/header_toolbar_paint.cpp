// CHeaderToolbar: the button strip loaded at construction, and the paint,
// composed off-screen and copied to the window in one transfer.
#include <string>

#include "platform/shell/system_folders.h"
#include "res/button_strip.h"
#include "toolbar/header_toolbar.h"
#include "toolbar/temporary_file.h"

// The strip reaches the image loader through a file, which exists only while
// it loads: created exclusively under a unique name (a name another user
// planted is never opened), and removed on every path. Without the file or
// the picture the bar is built all the same, with no strip.
CHeaderToolbar::CHeaderToolbar() {
    char folder[MAX_PATH];
    const DWORD length = ::GetTempPathA(MAX_PATH, folder);
    if (length > 0 && length < MAX_PATH) {
        if (auto file = CTemporaryFile::Write(folder, button_strip::kFile)) {
            m_bmpStrip.Attach(::LoadImageA(HINSTANCE(), file->Path().c_str(), IMAGE_BITMAP, 0, 0,
                                           LR_LOADFROMFILE | LR_LOADMAP3DCOLORS));
        }
    }
    m_bPressed = FALSE;
    m_nHot = kNoButton;
    m_pList = nullptr;
    m_prcButtons = std::make_unique<RECT[]>(kButtons);
}

// Nearest-neighbour blocks: the strip stays as sharp as at 1.
void CHeaderToolbar::DrawBitmap(CDC* pDC, CBitmap* pBitmap, int x, int y, int cx, int cy, int nScale) {
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* replaced = memory.SelectObject(pBitmap);
    if (nScale == 1)
        pDC->BitBlt(x, y, cx, cy, &memory, 0, 0, SRCCOPY);
    else
        pDC->StretchBlt(x, y, cx * nScale, cy * nScale, &memory, 0, 0, cx, cy, SRCCOPY);
    memory.SelectObject(replaced);
    memory.DeleteDC();
}

// The frame runs one pixel outside the label's text on each side but the
// left, where the composition starts at the text.
void CHeaderToolbar::DrawLabelFocus(CDC& dc, const CString& label, const CRect& client) {
    CRect text(client);
    dc.DrawText(label, &text, DT_SINGLELINE | DT_CALCRECT);
    const int top = client.top + (client.Height() - text.Height()) / 2 - 1;
    CRect frame(client.left, top, text.right + 1, top + text.Height() + 2);
    frame.IntersectRect(&frame, &client);
    dc.DrawFocusRect(&frame);
}

void CHeaderToolbar::OnSetFocus(CWnd*) {
    Default();
    Invalidate(FALSE);
}

void CHeaderToolbar::OnKillFocus(CWnd*) {
    Default();
    Invalidate(FALSE);
}

// Everything is composed at x - 2 of where it shows: the label starts at
// window x 2 and the strip's 88 columns are the window's last ones, while
// the composition's last two columns are never shown and the window's first
// two are not painted. At a strip scale of 2 every one of these numbers
// doubles.
void CHeaderToolbar::OnPaint() {
    CPaintDC dc(this);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();
    const int scale = StripScale(dc);
    const int shift = 2 * scale;
    const int buttonWidth = kButtonWidth * scale;
    const int buttonHeight = kButtonHeight * scale;
    const int top = (height - buttonHeight) / 2;
    const int stripLeft = width - kStripWidth * scale - shift;

    CFont guiFont;
    guiFont.Attach(::GetStockObject(DEFAULT_GUI_FONT));
    CFont* replacedFont = memory.SelectObject(&guiFont);
    CBitmap offScreen;
    offScreen.CreateCompatibleBitmap(&dc, width, height);
    CBitmap* replacedBitmap = memory.SelectObject(&offScreen);

    {
        CBrush face;
        face.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
        memory.FillRect(&client, &face);
    }
    memory.SetBkMode(TRANSPARENT);
    memory.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    CString label;
    GetWindowText(label);
    memory.DrawText(label, &client, DT_VCENTER | DT_SINGLELINE);
    if (::GetFocus() == GetSafeHwnd()) DrawLabelFocus(memory, label, client);

    DrawBitmap(&memory, &m_bmpStrip, stripLeft, top, kStripWidth, kButtonHeight, scale);
    if (m_nHot != kNoButton) {
        const int left = stripLeft + buttonWidth * m_nHot;
        CRect edge(left, top, left + buttonWidth, top + buttonHeight);
        memory.DrawEdge(&edge, m_bPressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    dc.BitBlt(shift, 0, width - shift, height, &memory, 0, 0, SRCCOPY);

    memory.SelectObject(replacedBitmap);
    memory.SelectObject(replacedFont);
    offScreen.DeleteObject();
    guiFont.DeleteObject();  // A stock font: the platform keeps it.
    memory.DeleteDC();
}
