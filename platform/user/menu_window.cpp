// The menu window: its class, the rows' layout kept on the work area, and
// painting each row as normal, highlighted, unavailable or a separator.
#include "platform/user/menu_window.h"

#include <algorithm>

namespace user {

namespace {

// Shows a menu's items in a popup window opened without taking the activation. The constructor
// measures the texts, keeps one rectangle per item in m_rows, then creates, connects and shows the
// window; the window procedure gets back to the object through the window's user data. The items
// are not copied: painting and hit testing look the menu up by its handle again and pair items
// with stored rows by index, so both stop at the shorter of the two lists.
constexpr LPCSTR kMenuClass = "#32768";
// Sizes at scale 1, taken times the desktop's pixels per inch over 96 as the
// menu's font is.
constexpr int kSideMargin = 18;  // Either side of an item's text; on the left, room for a mark.
// Added once in all, not for each side: DT_VCENTER splits it, so at scale 1 a text gets about 3
// pixels above and 3 below.
constexpr int kRowPadding = 6;   // Above and below the text.
constexpr int kSeparatorHeight = 8;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;

HFONT MenuFont() { return GdiHandleCast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// MulDiv rounds to the nearest pixel: a margin of 18 becomes 27 at 144 pixels per inch.
int AtScale(HDC dc, int pixels) { return MulDiv(pixels, GetDeviceCaps(dc, LOGPIXELSY), 96); }

// The raised edge around the rows.
int Frame() { return GetSystemMetrics(SM_CXEDGE); }

LRESULT MenuWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_ERASEBKGND:
            // Claims the background as erased, since Paint fills the whole client area itself.
            return 1;
        case WM_GETOBJECT:
            // The user data is zero until the constructor sets it and again once the destructor
            // clears it, so messages sent while the window is created or destroyed find no view.
            if (auto* view = reinterpret_cast<MenuWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA))) {
                return AnswerAccessible(view->Description(), lParam);
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            // BeginPaint and EndPaint run even with no view: they validate the window, and without
            // them WM_PAINT would keep coming.
            const HDC dc = BeginPaint(hwnd, &paint);
            if (auto* view = reinterpret_cast<const MenuWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA))) {
                view->Paint(dc);
            }
            EndPaint(hwnd, &paint);
            return 0;
        }
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

void EnsureMenuClass() {
    WNDCLASSA existing;
    if (GetClassInfoA(HINSTANCE(), kMenuClass, &existing)) return;
    WNDCLASSA wc;
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = &MenuWindowProc;
    wc.hCursor = LoadCursorA(HINSTANCE(), IDC_ARROW);
    wc.lpszClassName = kMenuClass;
    RegisterClassA(&wc);
}

// Opens towards the other side of the point where the work area ends, and
// stays inside it when the menu is larger than the room on either side.
int KeptOn(int start, int size, int areaStart, int areaEnd) {
    // With an area of 0 to 1000 and a size of 200, a start of 900 would end at 1100, so the menu
    // flips to 700 and ends at the point.
    if (start + size > areaEnd) start -= size;
    // The start of the area wins over its end: a menu larger than the area begins at areaStart and
    // runs over the far side.
    return std::max(areaStart, std::min(start, areaEnd - size));
}

}  // namespace

MenuWindow::MenuWindow(HMENU menu, HWND owner, POINT screen) : m_menu(menu) {
    EnsureMenuClass();
    const HDC measure = GetDC(HWND());
    const HGDIOBJ oldFont = SelectObject(measure, MenuFont());
    TEXTMETRICA metrics;
    GetTextMetricsA(measure, &metrics);
    const int rowHeight = metrics.tmHeight + AtScale(measure, kRowPadding);
    const int separatorHeight = AtScale(measure, kSeparatorHeight);
    const int sideMargin = AtScale(measure, kSideMargin);
    const int frame = Frame();
    int width = 0;
    int y = frame;
    for (const MenuItem& item : Items()) {
        const bool separator = item.flags & MF_SEPARATOR;
        const int height = separator ? separatorHeight : rowHeight;
        // The right edge stays 0 until the widest text is known. With a frame of 2, a row height
        // of 19 and a separator of 8, item, separator, item get the tops 2, 21 and 29, and y ends
        // at 48.
        m_rows.push_back({frame, y, 0, y + height});
        y += height;
        if (separator) continue;
        RECT extent{0, 0, 0, 0};
        // Measures without drawing, in the font and format Paint uses; a difference between the
        // two would cut texts off or leave the width wrong.
        DrawTextA(measure, item.text.c_str(), -1, &extent, kTextFormat | DT_CALCRECT);
        width = std::max<int>(width, extent.right);
    }
    SelectObject(measure, oldFont);
    ReleaseDC(HWND(), measure);

    const SIZE size{width + 2 * sideMargin + 2 * frame, y + frame};
    for (RECT& row : m_rows) row.right = size.cx - frame;
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int x = KeptOn(screen.x, size.cx, work.left, work.right);
    const int top = KeptOn(screen.y, size.cy, work.top, work.bottom);
    m_hwnd = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kMenuClass, "", WS_POPUP, x, top, size.cx, size.cy,
                             owner, HMENU(), HINSTANCE(), nullptr);
    // Made before the user data is set, because WM_GETOBJECT dereferences it as soon as the window
    // procedure finds the view.
    m_accessible = std::make_unique<MenuAccessible>(m_hwnd, *this);
    SetWindowLongPtrA(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(m_hwnd, SW_SHOWNOACTIVATE);
}

MenuWindow::~MenuWindow() {
    // DestroyMenu can have destroyed the window already while this object lives on.
    if (!IsWindow(m_hwnd)) return;
    SetWindowLongPtrA(m_hwnd, GWLP_USERDATA, 0);
    DestroyWindow(m_hwnd);
}

const Menu* MenuWindow::TheMenu() const {
    WindowManager* manager = Manager();
    return manager ? manager->Menus().Find(m_menu) : nullptr;
}

const std::vector<MenuItem>& MenuWindow::Items() const {
    // Gives callers an empty list to refer to when the menu is gone, so they need no null check.
    static const std::vector<MenuItem> kNone;
    const Menu* menu = TheMenu();
    return menu ? menu->items : kNone;
}

bool MenuWindow::Contains(POINT screen) const {
    RECT rect;
    return GetWindowRect(m_hwnd, &rect) && PtInRect(&rect, screen);
}

int MenuWindow::RowAt(POINT screen) const {
    POINT client = screen;
    if (!Contains(screen) || !ScreenToClient(m_hwnd, &client)) return -1;
    // The menu may have lost its items (destroyed, say) since it was laid out.
    const auto& items = Items();
    for (std::size_t row = 0; row < m_rows.size() && row < items.size(); ++row) {
        // PtInRect leaves out the bottom edge, so a point on the line between two rows belongs to
        // the lower one. Grayed rows are returned too; Selectable tells them apart.
        if (PtInRect(&m_rows[row], client)) return items[row].flags & MF_SEPARATOR ? -1 : static_cast<int>(row);
    }
    return -1;
}

bool MenuWindow::Selectable(int row) const {
    const auto& items = Items();
    return row >= 0 && static_cast<std::size_t>(row) < items.size() &&
           !(items[static_cast<std::size_t>(row)].flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
}

int MenuWindow::NextSelectable(int row, int step) const {
    const int count = static_cast<int>(Items().size());
    if (count == 0) return -1;
    // With no current row, the start lies just outside the list: of 4 items, step +1 tries row 0
    // first and step -1 tries row 3.
    int candidate = row < 0 ? (step > 0 ? -1 : count) : row;
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the remainder from being negative: from row 0 of 4, step -1 gives -1,
        // then 3. The last candidate tried is the starting row itself.
        candidate = ((candidate + step) % count + count) % count;
        if (Selectable(candidate)) return candidate;
    }
    return -1;
}

// A reader follows the highlight as it follows the focus.
void MenuWindow::SetHot(int row) {
    // Pointer moves within one row neither repaint the menu nor announce the row again.
    if (row == m_hot) return;
    m_hot = row;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    if (row >= 0) NotifyAccessible(AccessibleEvent::Focused, m_hwnd, row);
}

void MenuWindow::Paint(HDC dc) const {
    RECT client;
    GetClientRect(m_hwnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
    RECT frame = client;
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
    const HGDIOBJ oldFont = SelectObject(dc, MenuFont());
    SetBkMode(dc, TRANSPARENT);
    const int line = GetSystemMetrics(SM_CXBORDER);
    const auto& items = Items();
    for (std::size_t row = 0; row < items.size() && row < m_rows.size(); ++row) {
        const MenuItem& item = items[row];
        RECT rect = m_rows[row];
        if (item.flags & MF_SEPARATOR) {
            // Two lines high around the row's middle: for a row from 21 to 29 and a line of 1, the
            // groove runs from 24 to 26.
            RECT etched{rect.left + line, (rect.top + rect.bottom) / 2 - line, rect.right - line, 0};
            etched.bottom = etched.top + 2 * line;
            DrawEdge(dc, &etched, EDGE_ETCHED, BF_TOP);
            continue;
        }
        const bool hot = static_cast<int>(row) == m_hot;
        if (hot) FillRect(dc, &rect, GetSysColorBrush(COLOR_HIGHLIGHT));
        const bool unavailable = item.flags & (MF_GRAYED | MF_DISABLED);
        // Unavailable wins over highlighted, so a grayed row keeps its gray text even on the
        // highlight.
        SetTextColor(dc, GetSysColor(unavailable ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        rect.left += AtScale(dc, kSideMargin);
        DrawTextA(dc, item.text.c_str(), -1, &rect, kTextFormat);
    }
    SelectObject(dc, oldFont);
}

}  // namespace user
