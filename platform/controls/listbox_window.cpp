// The list box's window class: registration (its object follows the
// control-object pattern, control_object.h), the routing switch, and the window-state handlers
// (font, redraw, focus, enable) and notifications.
#include <utility>

#include "platform/controls/listbox.h"
#include "platform/controls/object_class.h"

namespace controls::listbox {
namespace {

// Dispatches the messages of a list box window and holds the handlers that change its state as a
// window. Route unpacks wParam and lParam and hands each message to one handler; what it doesn't
// list goes to DefWindowProcA. Style bits are read from the window at each use, while font, focus
// and redraw state live in members that the geometry code shares. Handlers update those members
// first, then invalidate or notify the parent.
int Index(WPARAM wParam) { return static_cast<int>(wParam); }
int Index(LPARAM lParam) { return static_cast<int>(lParam); }
LPCSTR Text(LPARAM lParam) { return reinterpret_cast<LPCSTR>(lParam); }

}  // namespace

void RegisterListBoxClass() {
    // CS_DBLCLKS makes a second quick press arrive as WM_LBUTTONDBLCLK; without it
    // OnButtonDoubleClick would never be reached.
    RegisterObjectClass<ListBox>(
        {.name = WC_LISTBOX, .style = CS_DBLCLKS, .background = SysColorBrushValue(COLOR_WINDOW)});
}

LRESULT ListBox::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case LB_ADDSTRING:
            return OnAddString(lParam);
        case LB_INSERTSTRING:
            return OnInsertString(Index(wParam), lParam);
        case LB_DELETESTRING:
            return OnDeleteString(Index(wParam));
        case LB_RESETCONTENT:
            return OnResetContent();
        case LB_GETCOUNT:
            return OnGetCount();
        case LB_GETTEXT:
            return OnGetText(Index(wParam), reinterpret_cast<LPSTR>(lParam));
        case LB_GETTEXTLEN:
            return OnGetTextLength(Index(wParam));
        case LB_GETITEMDATA:
            return OnGetItemData(Index(wParam));
        case LB_SETITEMDATA:
            return OnSetItemData(Index(wParam), lParam);
        case LB_FINDSTRING:
            return OnFindString(Index(wParam), Text(lParam), Match::Prefix);
        case LB_FINDSTRINGEXACT:
            return OnFindString(Index(wParam), Text(lParam), Match::Exact);
        case LB_SELECTSTRING:
            return OnSelectString(Index(wParam), Text(lParam));
        case LB_GETCURSEL:
            return OnGetCurSel();
        case LB_SETCURSEL:
            return OnSetCurSel(Index(wParam));
        case LB_SETSEL:
            // The flag is in wParam and the row in lParam, the reverse of the messages that take
            // their row from wParam.
            return OnSetSel(static_cast<BOOL>(wParam), Index(lParam));
        case LB_GETSEL:
            return OnGetSel(Index(wParam));
        case LB_GETSELCOUNT:
            return OnGetSelCount();
        case LB_GETSELITEMS:
            return OnGetSelItems(Index(wParam), reinterpret_cast<int*>(lParam));
        case LB_SELITEMRANGE:
            // Both rows share lParam, 16 bits each, so rows above 65535 can only be reached
            // through LB_SELITEMRANGEEX.
            return OnSelItemRange(static_cast<BOOL>(wParam), LOWORD(lParam), HIWORD(lParam));
        case LB_SELITEMRANGEEX:
            return OnSelItemRangeEx(Index(wParam), Index(lParam));
        case LB_GETCARETINDEX:
            return OnGetCaretIndex();
        case LB_SETCARETINDEX:
            return OnSetCaretIndex(Index(wParam));
        case LB_GETANCHORINDEX:
            return OnGetAnchorIndex();
        case LB_SETANCHORINDEX:
            return OnSetAnchorIndex(Index(wParam));
        case LB_GETTOPINDEX:
            return OnGetTopIndex();
        case LB_SETTOPINDEX:
            return OnSetTopIndex(Index(wParam));
        case LB_GETITEMRECT:
            return OnGetItemRect(Index(wParam), reinterpret_cast<RECT*>(lParam));
        case LB_GETITEMHEIGHT:
            return OnGetItemHeight();
        case LB_SETITEMHEIGHT:
            // Only the low word counts, so a height of -1 arrives as 65535 and is refused as above
            // the limit. The row in wParam is ignored because all rows share one height.
            return OnSetItemHeight(static_cast<int>(LOWORD(lParam)));
        case LB_ITEMFROMPOINT:
            return OnItemFromPoint(CPoint(lParam));
        case kAutoScrollMessage:
            // The sign of wParam is the direction: negative moves the top one row up, anything
            // else one row down.
            return OnAutoScroll(Index(wParam));
        case WM_VSCROLL:
            // Only the code is passed on; a thumb position is read from the scroll bar, since the
            // one in the high word has just 16 bits.
            return m_scroll.OnVScroll(LOWORD(wParam));
        case WM_MOUSEWHEEL:
            return m_scroll.OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        case WM_NCCALCSIZE:
        case WM_WINDOWPOSCHANGED:
            // Drops the cached client height so that the next use reads it again; the default
            // handling still runs, and for WM_WINDOWPOSCHANGED it is what sends WM_SIZE.
            m_scroll.ClientChanged();
            return DefWindowProcA(m_hwnd, message, wParam, lParam);
        case WM_SIZE:
            return OnSize();
        case WM_KEYDOWN:
            return OnKeyDown(static_cast<UINT>(wParam));
        case WM_CHAR:
            return OnChar(static_cast<UINT>(wParam));
        case WM_LBUTTONDOWN:
            return OnButtonDown(CPoint(lParam), wParam);
        case WM_LBUTTONDBLCLK:
            return OnButtonDoubleClick(CPoint(lParam), wParam);
        case WM_MOUSEMOVE:
            return OnMouseMove(CPoint(lParam));
        case WM_LBUTTONUP:
            return OnButtonUp();
        case WM_CANCELMODE:
            return OnCancelMode();
        case WM_CAPTURECHANGED:
            return OnCaptureChanged();
        case WM_PAINT:
            return OnPaint();
        case WM_SETFONT:
            return OnSetFont(HandleFromDword<HFONT>(static_cast<DWORD>(wParam)), LOWORD(lParam));
        case WM_GETFONT:
            return OnGetFont();
        case WM_SETREDRAW:
            return OnSetRedraw(wParam, lParam);
        case WM_SETFOCUS:
            return OnSetFocus(wParam, lParam);
        case WM_KILLFOCUS:
            return OnKillFocus(wParam, lParam);
        case WM_ENABLE:
            return OnEnable(wParam, lParam);
        case WM_GETDLGCODE:
            return OnGetDlgCode();
        case WM_GETOBJECT:
            return user::AnswerAccessible(m_accessible, lParam);
        default:
            return DefWindowProcA(m_hwnd, message, wParam, lParam);
    }
}

DWORD ListBox::Style() const { return static_cast<DWORD>(GetWindowLongA(m_hwnd, GWL_STYLE)); }

Mode ListBox::SelectionMode() const {
    const DWORD style = Style();
    // Extended is tested first, so it wins when both style bits are set.
    if (style & LBS_EXTENDEDSEL) return Mode::Extended;
    if (style & LBS_MULTIPLESEL) return Mode::Multiple;
    return Mode::Single;
}

bool ListBox::IsOwnerDrawn() const { return IsOwnerDrawn(Style()); }

bool ListBox::IsOwnerDrawn(DWORD style) { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

// SendMessageA returns only after the parent has handled the code, and that handler may call back
// into this list, so callers finish their own changes first.
void ListBox::Notify(WORD code) {
    if ((Style() & LBS_NOTIFY) == 0) return;
    const HWND parent = GetParent(m_hwnd);
    if (!parent) return;
    const WORD id = static_cast<WORD>(GetDlgCtrlID(m_hwnd));
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, code), static_cast<LPARAM>(HandleToDword(m_hwnd)));
}

LRESULT ListBox::OnSetFont(HFONT font, BOOL redraw) {
    m_font = font;
    // A height set by LB_SETITEMHEIGHT or given by the owner survives a font change; a height
    // taken from the font is measured again at the next use.
    if (!m_heightFixed && !IsOwnerDrawn()) m_itemHeight.reset();
    // A new row height changes how many rows fit. With 10 rows in 100 pixels, going from 20 to 10
    // pixels a row raises the page from 5 to 10, so a top row of 5 must return to 0.
    m_scroll.KeepTopInRange();
    if (redraw) InvalidateAll();
    return 0;
}

LRESULT ListBox::OnGetFont() const { return static_cast<LRESULT>(HandleToDword(m_font)); }

// Turning drawing off keeps a picture of the visible rows; turning it back
// on invalidates the rows that differ from it, so exactly the changes show.
LRESULT ListBox::OnSetRedraw(WPARAM wParam, LPARAM lParam) {
    const bool on = wParam != 0;
    // Only the change from on to off takes the picture; a repeated off keeps the first one, which
    // is what the screen still shows.
    if (!on && m_redraw) m_redrawSnapshot = TakeRedrawSnapshot();
    m_redraw = on;
    DefWindowProcA(m_hwnd, WM_SETREDRAW, wParam, lParam);
    if (on && m_redrawSnapshot) {
        const RedrawSnapshot before = std::move(*m_redrawSnapshot);
        // A moved-from optional still holds a value, so without the reset the next turn-on would
        // compare against an emptied picture.
        m_redrawSnapshot.reset();
        // While drawing was off the bar's values were set without repainting it.
        m_scroll.SyncScrollBar();
        ShowRedrawChanges(before);
    }
    return 0;
}

LRESULT ListBox::OnSetFocus(WPARAM, LPARAM) {
    // Set before ShowRow and Notify, so both run with the new focus state.
    m_focused = true;
    ShowRow(m_selection.FocusRow(m_rows), DrawAction::Focus);
    Notify(LBN_SETFOCUS);
    return 0;
}

LRESULT ListBox::OnKillFocus(WPARAM, LPARAM) {
    m_focused = false;
    EndTracking();
    ShowRow(m_selection.FocusRow(m_rows), DrawAction::Focus);
    Notify(LBN_KILLFOCUS);
    return 0;
}

LRESULT ListBox::OnEnable(WPARAM, LPARAM) {
    // Does nothing while drawing is off.
    InvalidateAll();
    return 0;
}

}  // namespace controls::listbox
