// The non-client area: the frame a window's styles ask for, read when used
// (borders, edges, caption with its close box, scroll-bar strips), its hit
// test, its painting, and the mouse on the caption and the close box.
#include "platform/user/nonclient.h"

#include <algorithm>
#include <cstring>

#include "platform/user/capture_loop.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/tree.h"
#include "platform/user/window_menu.h"

namespace user {

namespace {

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set. A plain non-zero
// test would give a caption to a window that has just a border.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

bool HasDialogFrame(const Window& window) {
    return (window.style & WS_DLGFRAME) || (window.exStyle & WS_EX_DLGMODALFRAME);
}

// The widest frame wins, and one horizontal metric serves all four sides. A captioned window
// carries WS_DLGFRAME, so without WS_THICKFRAME it gets the dialog frame's width, not the
// border's.
int OuterFrame(const Window& window) {
    if (window.iconic) return 0;
    if (window.style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
    if (HasDialogFrame(window)) return GetSystemMetrics(SM_CXDLGFRAME);
    return (window.style & WS_BORDER) ? GetSystemMetrics(SM_CXBORDER) : 0;
}

// The two edge styles add up. PaintEdges draws them in the same nesting, so both must change
// together.
int Edges(const Window& window) {
    if (window.iconic) return 0;
    int edges = 0;
    if (window.exStyle & WS_EX_CLIENTEDGE) edges += GetSystemMetrics(SM_CXEDGE);
    if (window.exStyle & WS_EX_STATICEDGE) edges += GetSystemMetrics(SM_CXBORDER);
    return edges;
}

void Inset(RECT& rect, int by) { InflateRect(&rect, -by, -by); }

// The width of the frame's lines: the whole part of the desktop's scale.
int Line() { return GetSystemMetrics(SM_CXBORDER); }

// A frame larger than its window leaves an inverted rectangle. It collapses to an empty one at its
// left or top: left 10 and right 4 become 10 and 10.
RECT Clamped(RECT rect) {
    if (rect.right < rect.left) rect.right = rect.left;
    if (rect.bottom < rect.top) rect.bottom = rect.top;
    return rect;
}

}  // namespace

bool IsDialogWindow(const Window& window) { return window.windowClass->name == WC_DIALOG; }

// Works inward from the window's edge: outer frame, caption, edges, vertical bar, horizontal bar,
// and the rest is the client area. Each step takes its strip from `inner`, so the order decides
// who owns a corner. Calculation, hit test and painting all call this, which keeps them in
// agreement.
FrameLayout LayoutFrame(const Window& window, const RECT& windowArea) {
    FrameLayout layout;
    RECT inner = windowArea;
    Inset(inner, OuterFrame(window));
    if (HasCaption(window.style) && !window.iconic) {
        // The caption's last line is the face-coloured line under it.
        const int height = GetSystemMetrics(SM_CYCAPTION);
        const int line = Line();
        layout.caption = {inner.left, inner.top, inner.right, inner.top + height - line};
        if (window.style & WS_SYSMENU) {
            layout.windowMenuBox = {inner.left, inner.top, inner.left + height, inner.top + height - line};
            // The box is centred in the caption without its last line. With a height of 19 and a
            // line of 1, the box is 14 and the gap 2, and 2 + 14 + 2 fills the 18 rows above the
            // face-coloured line.
            const int box = height - 5 * line;
            const int gap = 2 * line;
            layout.closeBox = {inner.right - gap - box, inner.top + gap, inner.right - gap, inner.top + gap + box};
        }
        inner.top += height;
    }
    Inset(inner, Edges(window));
    if ((window.style & WS_VSCROLL) && !window.iconic) {
        const int width = GetSystemMetrics(SM_CXVSCROLL);
        layout.verticalBar = Clamped({inner.right - width, inner.top, inner.right, inner.bottom});
        // Narrowing here, before the horizontal bar is placed, makes that bar stop at the vertical
        // one, which keeps the full height.
        inner.right -= width;
    }
    if ((window.style & WS_HSCROLL) && !window.iconic) {
        const int height = GetSystemMetrics(SM_CYHSCROLL);
        layout.horizontalBar = Clamped({inner.left, inner.bottom - height, inner.right, inner.bottom});
        inner.bottom -= height;
    }
    layout.client = Clamped(inner);
    return layout;
}

namespace {
// The styles LayoutFrame reads; the caption is covered by its two bits. A style that starts to
// shape the frame must be added here too, or FrameStylesChanged will not notice it.
inline constexpr DWORD kFrameStyles = WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_VSCROLL | WS_HSCROLL | WS_SYSMENU;
inline constexpr DWORD kFrameExStyles = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME;
}  // namespace

bool FrameStylesChanged(const Window& window) {
    return (window.style & kFrameStyles) != window.frameStyle ||
           (window.exStyle & kFrameExStyles) != window.frameExStyle;
}

void RecomputeClientRect(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window) return;
    // The styles are recorded before the message goes out, so a change the window procedure makes
    // while answering still counts as a change afterwards.
    window->frameStyle = window->style & kFrameStyles;
    window->frameExStyle = window->exStyle & kFrameExStyles;
    RECT rect = window->rect;
    // The rectangle goes in as the window's and comes back as the client's, in the same
    // coordinates. The window's own procedure may answer with something other than NcCalcSize.
    SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rect));
    // The procedure may have destroyed the window, so the old pointer must not be used.
    if (!(window = LookUp(hwnd))) return;
    // The client rectangle is stored relative to the window's corner: a left of 103 in a window at
    // 100 becomes 3. The subtraction is done in long long, since the procedure may return extreme
    // values that would overflow an int.
    const long long left = window->rect.left, top = window->rect.top;
    window->client = Clamped({SaturatedInt(rect.left - left), SaturatedInt(rect.top - top),
                              SaturatedInt(rect.right - left), SaturatedInt(rect.bottom - top)});
}

LRESULT NcCalcSize(HWND hwnd, RECT* rect) {
    Window* window = LookUp(hwnd);
    if (!window || !rect) return 0;
    // LayoutFrame gets an area starting at 0,0, and the result is moved back. With a one-pixel
    // border, {100,50,300,200} becomes {0,0,200,150}, then {1,1,199,149}, and ends as
    // {101,51,299,199}.
    RECT area = {0, 0, SaturatedInt(static_cast<long long>(rect->right) - rect->left),
                 SaturatedInt(static_cast<long long>(rect->bottom) - rect->top)};
    RECT client = LayoutFrame(*window, area).client;
    OffsetRect(&client, rect->left, rect->top);
    *rect = client;
    return 0;
}

RECT CaptionDragArea(const Window& window) {
    const FrameLayout layout = LayoutFrame(window, WindowArea(window));
    RECT area = layout.caption;
    if (IsRectEmpty(&area)) return {};
    if (!IsRectEmpty(&layout.windowMenuBox)) area.left = std::max(area.left, layout.windowMenuBox.right);
    if (!IsRectEmpty(&layout.closeBox)) area.right = std::min(area.right, layout.closeBox.left);
    // In a narrow window the two boxes overlap and the area inverts. For a caption from 0 to 30
    // and 19 high, with a line of 1, the menu box ends at 19 and the close box starts at 14, so
    // nothing is left to drag.
    return IsRectEmpty(&area) ? RECT{} : area;
}

LRESULT NcHitTest(HWND hwnd, POINT screen) {
    Window* window = LookUp(hwnd);
    if (!window) return HTNOWHERE;
    const POINT origin = WindowOriginOnScreen(*window);
    const POINT local = {screen.x - origin.x, screen.y - origin.y};
    const RECT area = WindowArea(*window);
    if (!PtInRect(&area, local)) return HTNOWHERE;
    // The stored client rectangle is tested, not a fresh layout, so a client area chosen by the
    // window's own WM_NCCALCSIZE answer counts.
    if (PtInRect(&window->client, local)) return HTCLIENT;
    const FrameLayout layout = LayoutFrame(*window, area);
    // Both boxes lie inside the caption, so they are tested before it. On a child window the menu
    // box falls through and counts as caption.
    if (PtInRect(&layout.closeBox, local)) return HTCLOSE;
    if (PtInRect(&layout.windowMenuBox, local) && !window->IsChild()) return HTSYSMENU;
    if (PtInRect(&layout.caption, local)) return HTCAPTION;
    if (PtInRect(&layout.verticalBar, local) || PtInRect(&layout.horizontalBar, local)) {
        const LRESULT bar = scroll_bars::HitTest(hwnd, local);
        if (bar != HTNOWHERE) return bar;
    }
    return HTBORDER;
}

LRESULT NcActivate(HWND hwnd, bool active) {
    Window* window = LookUp(hwnd);
    if (!window) return FALSE;
    // The state is kept even while the window is hidden, so a later paint shows the right colour.
    // Painting itself waits for the pending frame.
    window->captionActive = active;
    if (HasCaption(window->style) && IsShown(*window) && IsRedrawOn(*window)) window->framePending = true;
    return TRUE;
}

namespace {

// A raised edge, then lines of the face colour out to the frame's width.
void PaintOuterFrame(const Window& window, HDC dc, RECT& rect) {
    if (window.iconic) return;
    const int line = Line();
    if (window.style & WS_THICKFRAME || HasDialogFrame(window)) {
        DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT | BF_ADJUST);
        // The raised edge has used two lines. A frame 4 wide with a line of 1 leaves 2, so two
        // rings of face colour follow, and `rect` ends at the frame's inner side.
        const int rest = OuterFrame(window) - 2 * line;
        for (int i = 0; i < rest; i += line) {
            FrameRect(dc, &rect, GetSysColorBrush(COLOR_3DFACE));
            Inset(rect, line);
        }
    } else if (window.style & WS_BORDER) {
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
        Inset(rect, line);
    }
}

// Held down, the box is sunken and its cross one line down and right, as a
// pushed button's caption. The cross is two lines thick.
void PaintCloseBox(HDC dc, RECT box, bool pushed) {
    FillRect(dc, &box, GetSysColorBrush(COLOR_3DFACE));
    RECT edge = box;
    DrawEdge(dc, &edge, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const int line = Line();
    // Face and edge are already drawn, so this shifts just the cross.
    if (pushed) OffsetRect(&box, line, line);
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
    HGDIOBJ old = SelectObject(dc, pen);
    const int inset = 4 * line;
    // Each pass draws both diagonals one pixel further right. LineTo leaves out its end point,
    // hence the -1 on the second diagonal: in a box from 0 to 14 with an inset of 4, both cover
    // columns 4 to 9 on the first pass.
    for (int thick = 0; thick < 2 * line; ++thick) {
        MoveToEx(dc, box.left + inset + thick, box.top + inset, nullptr);
        LineTo(dc, box.right - inset + thick, box.bottom - inset);
        MoveToEx(dc, box.right - inset - 1 + thick, box.top + inset, nullptr);
        LineTo(dc, box.left + inset - 1 + thick, box.bottom - inset);
    }
    // A pen still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(pen);
}

void PaintCaption(const Window& window, HDC dc, const FrameLayout& layout) {
    if (IsRectEmpty(&layout.caption)) return;
    const bool active = window.captionActive;
    FillRect(dc, &layout.caption, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    // The layout's caption ends one line early; this fills that line, so the whole caption height
    // is painted.
    RECT line = {layout.caption.left, layout.caption.bottom, layout.caption.right, layout.caption.bottom + Line()};
    FillRect(dc, &line, GetSysColorBrush(COLOR_3DFACE));
    RECT text = layout.caption;
    text.left += 4 * Line();
    if (!IsRectEmpty(&layout.closeBox)) text.right = layout.closeBox.left - 2 * Line();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawTextA(dc, window.text.c_str(), static_cast<int>(window.text.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (!IsRectEmpty(&layout.closeBox)) PaintCloseBox(dc, layout.closeBox, window.closeBoxPushed);
}

void PaintEdges(const Window& window, HDC dc, RECT rect) {
    if (window.exStyle & WS_EX_CLIENTEDGE) DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (window.exStyle & WS_EX_STATICEDGE) DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

// The square where a vertical and a horizontal bar meet.
void PaintSizeCorner(HDC dc, const FrameLayout& layout) {
    if (IsRectEmpty(&layout.verticalBar) || IsRectEmpty(&layout.horizontalBar)) return;
    RECT corner = {layout.verticalBar.left, layout.horizontalBar.top, layout.verticalBar.right,
                   layout.horizontalBar.bottom};
    FillRect(dc, &corner, GetSysColorBrush(COLOR_3DFACE));
}

}  // namespace

void NcPaint(HWND hwnd) {
    Window* window = LookUp(hwnd);
    if (!window) return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    const RECT area = WindowArea(*window);
    const FrameLayout layout = LayoutFrame(*window, area);
    RECT rect = area;
    PaintOuterFrame(*window, dc, rect);
    // PaintOuterFrame has already shrunk `rect`. Moving its top below the caption and its line
    // puts the edges where LayoutFrame placed them.
    if (!IsRectEmpty(&layout.caption)) {
        PaintCaption(*window, dc, layout);
        rect.top = layout.caption.bottom + Line();
    }
    PaintEdges(*window, dc, rect);
    PaintSizeCorner(dc, layout);
    if (window->style & (WS_VSCROLL | WS_HSCROLL)) scroll_bars::Paint(hwnd, dc);
    ReleaseDC(hwnd, dc);
}

namespace {

void ShowCloseBoxPushed(HWND hwnd, bool pushed) {
    Window* window = LookUp(hwnd);
    // Stopping when nothing changed keeps each mouse move over the box from asking for another
    // frame paint.
    if (!window || window->closeBoxPushed == pushed) return;
    window->closeBoxPushed = pushed;
    if (IsShown(*window) && IsRedrawOn(*window)) window->framePending = true;
}

// The close box looks pushed while the pointer holds it, and acts when the
// button is released over it; Escape or a lost capture lets it go.
void TrackCloseBox(HWND hwnd) {
    bool inside = true;
    ShowCloseBoxPushed(hwnd, true);
    const bool released = TrackMouse(hwnd, [&](const MSG& msg) {
        inside = NcHitTest(hwnd, msg.pt) == HTCLOSE;
        ShowCloseBoxPushed(hwnd, inside);
        return msg.message != WM_LBUTTONUP;
    });
    ShowCloseBoxPushed(hwnd, false);
    // The loop dispatches no guarantee that the window survives, hence the check. Closing goes
    // through WM_SYSCOMMAND, so the window's procedure can handle it.
    if (released && inside && IsWindow(hwnd)) SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(0, 0));
}

// Dragging the caption moves the window with the mouse; Escape or a lost
// capture puts it back where the drag began.
void TrackCaptionDrag(HWND hwnd, POINT start) {
    RECT startRect;
    GetWindowRect(hwnd, &startRect);
    const auto moveTo = [&](int x, int y) {
        SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const bool released = TrackMouse(hwnd, [&](const MSG& msg) {
        // The position comes from the drag's start, not from the last move, so errors cannot add
        // up. A window at 100 pressed at 120 stands at 130 when the pointer is at 150.
        moveTo(startRect.left + msg.pt.x - start.x, startRect.top + msg.pt.y - start.y);
        return msg.message != WM_LBUTTONUP;
    });
    if (!released && IsWindow(hwnd)) moveTo(startRect.left, startRect.top);
}

}  // namespace

LRESULT NcLeftButtonDown(HWND hwnd, LRESULT hitTest, POINT screen) {
    Window* window = LookUp(hwnd);
    if (!window) return 0;
    switch (hitTest) {
        case HTCLOSE:
            TrackCloseBox(hwnd);
            break;
        case HTCAPTION:
            // The drag works in screen coordinates, while SetWindowPos takes a child's position
            // relative to its parent, so children are left out.
            if (!window->IsChild()) TrackCaptionDrag(hwnd, screen);
            break;
        case HTSYSMENU:
            ShowWindowMenu(hwnd);
            break;
        case HTVSCROLL:
        case HTHSCROLL:
            scroll_bars::TrackPress(hwnd, hitTest, screen);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace user
