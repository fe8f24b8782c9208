// The window manager's public interface: the classic calls the controls, the
// framework and the application make. Everything here acts on the current
// platform instance (platform/user/instance.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/base/types.h"
#include "platform/gdi/gdi.h"
#include "platform/user/messages.h"
#include "platform/user/styles.h"

#pragma GCC visibility push(default)

// Records ----------------------------------------------------------------------

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
// A link of a window's procedure chain: called with the id and reference data
// it was installed with; DefSubclassProc passes a message on to the next link.
using SUBCLASSPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM, UINT_PTR idSubclass, DWORD_PTR refData);
using SubclassFilter = bool (*)(UINT message);

struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};
using LPMSG = MSG*;

struct CREATESTRUCTA {
    LPVOID lpCreateParams = nullptr;
    HINSTANCE hInstance;
    HMENU hMenu;  // For a child window: its control id.
    HWND hwndParent;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using CREATESTRUCT = CREATESTRUCTA;
using LPCREATESTRUCT = CREATESTRUCTA*;

struct WNDCLASSA {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;  // A brush, or a system colour index + 1.
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase = FALSE;
    RECT rcPaint;
};

struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
using LPNMHDR = NMHDR*;

// Owner-draw records.
inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;

struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    DWORD_PTR itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;  // (UINT)-1 for an empty list.
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    DWORD_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// Dialog templates are typed records (no byte stream): the resource module
// holds them as constexpr data with UTF-8 text.
struct DialogItemTemplate {
    DWORD helpId = 0;
    DWORD exStyle = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;  // Dialog units.
    DWORD id = 0;
    LPCSTR className = nullptr;  // "BUTTON", "LISTBOX", "EDIT", "STATIC", ...
    LPCSTR text = "";
};

struct DialogTemplate {
    DWORD helpId = 0;
    DWORD exStyle = 0;
    DWORD style = 0;
    short x = 0, y = 0, cx = 0, cy = 0;  // Dialog units.
    LPCSTR menu = nullptr;
    LPCSTR windowClass = nullptr;
    LPCSTR caption = "";
    WORD pointSize = 8;
    WORD weight = 0;
    BYTE italic = 0;
    BYTE charset = 1;
    LPCSTR typeface = "MS Sans Serif";
    const DialogItemTemplate* items = nullptr;
    int itemCount = 0;
};
using LPCDLGTEMPLATE = const DialogTemplate*;

// Integer resource names, as the classic interface spells them.
inline LPCSTR MAKEINTRESOURCE(UINT id) { return reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(id)); }
inline bool IS_INTRESOURCE(LPCSTR name) { return (reinterpret_cast<UINT_PTR>(name) >> 16) == 0; }
inline const LPCSTR RT_ICON = MAKEINTRESOURCE(3);
inline const LPCSTR RT_DIALOG = MAKEINTRESOURCE(5);
inline const LPCSTR RT_GROUP_ICON = MAKEINTRESOURCE(14);
inline const LPCSTR RT_VERSION = MAKEINTRESOURCE(16);
// The standard cursors, for LoadCursorA with no module.
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCE(32515);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCE(32516);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCE(32645);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCE(32646);
inline const LPCSTR IDC_NO = MAKEINTRESOURCE(32648);
inline const LPCSTR IDC_HAND = MAKEINTRESOURCE(32649);
inline const LPCSTR IDC_APPSTARTING = MAKEINTRESOURCE(32650);
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);

// Window classes, creation and destruction --------------------------------------

WORD RegisterClassA(const WNDCLASSA* windowClass);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, WNDCLASSA* out);
int GetClassNameA(HWND hwnd, LPSTR buffer, int capacity);

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param);
// Children are destroyed first (WM_DESTROY reaches a parent before its children,
// WM_NCDESTROY after them), the focus and capture leave the window first.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

// The procedure chain. A window's class procedure is the bottom link; links
// installed later run first; any link can be removed wherever it stands.
BOOL SetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData);
// The same for a link that only the messages `wants` accepts reach: every
// other message passes it by as if it had handed the message on unchanged,
// which spares a link that handles a few messages a call for all the rest.
// `wants` answers by the message number alone: it is asked once for each
// number below WM_USER when the link is set, and at delivery above it.
BOOL SetFilteredWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData, SubclassFilter wants);

// What the input method is composing for the keyboard focus (its preedit,
// not yet the window's text), with the composition's cursor in bytes from
// its start: copied into `buffer` (truncated between characters, always
// ended) and answered as its length; 0 when nothing is being composed.
int GetCompositionTextA(char* buffer, int capacity, int* cursor);
BOOL GetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR* refData);
BOOL RemoveWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id);
// Passes the message the current link is handling to the next link down.
LRESULT DefSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A one-shot link installed on the next window this thread creates, before it
// receives WM_NCCREATE: how the framework sees a window's very first messages.
void SetCreationSubclass(SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData);

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Window tree and attributes ------------------------------------------------------

HWND GetParent(HWND hwnd);  // The parent of a child, the owner of a popup.
HWND SetParent(HWND child, HWND newParent);
HWND GetAncestor(HWND hwnd, UINT flags);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetTopWindow(HWND parent);
HWND GetDesktopWindow();
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetDlgItem(HWND dialog, int id);  // Direct children only.
int GetDlgCtrlID(HWND hwnd);
HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName);
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint);
HWND WindowFromPoint(POINT screenPoint);

LONG GetWindowLongA(HWND hwnd, int index);
LONG SetWindowLongA(HWND hwnd, int index, LONG value);
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
BOOL SetPropA(HWND hwnd, LPCSTR name, LPVOID value);
LPVOID GetPropA(HWND hwnd, LPCSTR name);
LPVOID RemovePropA(HWND hwnd, LPCSTR name);

BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int capacity);
int GetWindowTextLengthA(HWND hwnd);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int capacity);

BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// Geometry ------------------------------------------------------------------------

BOOL GetWindowRect(HWND hwnd, RECT* screenRect);
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL ShowWindow(HWND hwnd, int command);
// Visible: this window and every ancestor have WS_VISIBLE.
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

// Messages ------------------------------------------------------------------------

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Blocks until a message arrives (painting and timers are generated when the
// queue is empty); FALSE for WM_QUIT.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
BOOL WaitMessage();
// The cursor position of the message last read from the queue, screen
// coordinates packed as x in the low and y in the high 16 bits.
DWORD GetMessagePos();
LONG GetMessageTime();
// Same number for the same name, from 0xC000 up; usable before main.
UINT RegisterWindowMessageA(LPCSTR name);
BOOL InSendMessage();

// Focus, activation, capture, keyboard -------------------------------------------

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);
SHORT GetKeyState(int virtualKey);  // High bit set while the key is down.
SHORT GetAsyncKeyState(int virtualKey);
// Shows `cursor` (null hides the pointer) and answers the one shown before.
// A window sets it when asked with WM_SETCURSOR, which DefWindowProcA answers
// with the class cursor over the client area and the arrow elsewhere.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// One of the standard cursors (IDC_ARROW ...) when `instance` is null; null
// for any other name.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);

inline constexpr DWORD TME_HOVER = 0x00000001;
inline constexpr DWORD TME_LEAVE = 0x00000002;
inline constexpr DWORD TME_NONCLIENT = 0x00000010;
inline constexpr DWORD TME_QUERY = 0x40000000;
inline constexpr DWORD TME_CANCEL = 0x80000000;
struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack;
    DWORD dwHoverTime = 0;
};
// TME_LEAVE: posts WM_MOUSELEAVE to hwndTrack once the pointer leaves its
// client area (with TME_NONCLIENT: WM_NCMOUSELEAVE once it leaves its
// non-client area), also when it leaves the program's windows altogether; at
// once when it is not there now. One request at a time; a message ends it.
// TME_CANCEL ends the request for hwndTrack; TME_QUERY fills in the one that
// runs. TME_HOVER is not served (FALSE).
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);
// Follows the mouse with the capture held: TRUE once it leaves the
// SM_CXDRAG x SM_CYDRAG rectangle centred on the point, FALSE when the button
// is released (or Escape pressed) first.
BOOL DragDetect(HWND hwnd, POINT screenPoint);

// Painting ------------------------------------------------------------------------

inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_UPDATENOW = 0x0100;
inline constexpr UINT RDW_ERASENOW = 0x0200;
inline constexpr UINT RDW_FRAME = 0x0400;

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
HDC GetDC(HWND hwnd);        // Client area, clipped to the visible region.
HDC GetWindowDC(HWND hwnd);  // Whole window, non-client area included.
int ReleaseDC(HWND hwnd, HDC dc);
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);  // Null rect: the whole client area.
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip);

// Timers --------------------------------------------------------------------------

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
DWORD GetTickCount();  // The host's clock (virtual on the headless host).

// Caret ---------------------------------------------------------------------------

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* point);
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
UINT GetCaretBlinkTime();
inline constexpr UINT INFINITE = 0xFFFFFFFF;
// The caret's blink interval; INFINITE keeps it steadily visible.
BOOL SetCaretBlinkTime(UINT ms);

// Dialogs -------------------------------------------------------------------------

HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND owner, DLGPROC proc,
                                LPARAM initParam);
INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND owner, DLGPROC proc,
                                LPARAM initParam);
// Marks the dialog finished and hides it; its own modal loop ends it and
// destroys its windows once control is back in that loop.
BOOL EndDialog(HWND dialog, INT_PTR result);
// Tab, Shift+Tab, Enter, Escape and mnemonic handling for a dialog's message.
BOOL IsDialogMessageA(HWND dialog, MSG* msg);
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
BOOL MapDialogRect(HWND dialog, RECT* rect);
LONG GetDialogBaseUnits();
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);

// The window manager's class name of dialogs.
inline constexpr LPCSTR WC_DIALOG = "#32770";

// System metrics and colours ----------------------------------------------------

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
inline constexpr int SM_CYVTHUMB = 9;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXCURSOR = 13;
inline constexpr int SM_CYCURSOR = 14;
inline constexpr int SM_CYVSCROLL = 20;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;
inline constexpr int SM_CXDRAG = 68;
inline constexpr int SM_CYDRAG = 69;
int GetSystemMetrics(int index);
// A second press of the same button on the same window (of a CS_DBLCLKS
// class) within this time and inside the SM_CXDOUBLECLK x SM_CYDOUBLECLK
// rectangle centred on the first press is a double-click.
UINT GetDoubleClickTime();
// SPI_GETWORKAREA fills the RECT that `parameter` points to with the part of
// the screen left to windows (without the desktop's panels); other actions
// answer FALSE.
inline constexpr UINT SPI_GETWORKAREA = 0x0030;
BOOL SystemParametersInfoA(UINT action, UINT uiParam, void* parameter, UINT winIni);

// Icons and resources -------------------------------------------------------------

HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HINSTANCE GetModuleHandleA(LPCSTR name);  // Null name: the program's own module.

// Scroll bars ----------------------------------------------------------------------

inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr WORD SB_LINEUP = 0;
inline constexpr WORD SB_LINEDOWN = 1;
inline constexpr WORD SB_PAGEUP = 2;
inline constexpr WORD SB_PAGEDOWN = 3;
inline constexpr WORD SB_THUMBPOSITION = 4;
inline constexpr WORD SB_THUMBTRACK = 5;
inline constexpr WORD SB_TOP = 6;
inline constexpr WORD SB_BOTTOM = 7;
inline constexpr WORD SB_ENDSCROLL = 8;
// The same codes for a horizontal bar.
inline constexpr WORD SB_LINELEFT = SB_LINEUP;
inline constexpr WORD SB_LINERIGHT = SB_LINEDOWN;
inline constexpr WORD SB_PAGELEFT = SB_PAGEUP;
inline constexpr WORD SB_PAGERIGHT = SB_PAGEDOWN;
inline constexpr WORD SB_LEFT = SB_TOP;
inline constexpr WORD SB_RIGHT = SB_BOTTOM;
inline constexpr UINT SIF_RANGE = 0x0001;
inline constexpr UINT SIF_PAGE = 0x0002;
inline constexpr UINT SIF_POS = 0x0004;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
inline constexpr UINT SIF_TRACKPOS = 0x0010;
inline constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
// Scroll bars drawn in a window's non-client area (WS_VSCROLL / WS_HSCROLL);
// the window gets WM_VSCROLL / WM_HSCROLL when the user works them.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int position, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
inline constexpr UINT ESB_ENABLE_BOTH = 0;
inline constexpr UINT ESB_DISABLE_BOTH = 3;
BOOL EnableScrollBar(HWND hwnd, int bar, UINT arrows);

// Menus ---------------------------------------------------------------------------

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

// A popup menu: items in order, each a text with an optional &-mnemonic and a
// command id, or a separator. Menus are handles of their own; a menu lives
// until DestroyMenu.
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);  // (UINT)-1 for a separator or no such item.
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int capacity, UINT flags);
// The item's MF_ flags, (UINT)-1 when there is none. Items are named by
// command (MF_BYCOMMAND) or by position (MF_BYPOSITION).
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// MF_ENABLED, MF_GRAYED or MF_DISABLED; answers the previous state, or
// (UINT)-1 when the item does not exist.
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Shows the menu at the screen point, kept on the work area, as a popup that
// never takes the activation or the focus, and runs its own loop until the
// user chooses an item (Enter, a mnemonic, a click) or dismisses it
// (Escape, a click elsewhere, the program losing the keyboard). `owner` is
// sent WM_INITMENUPOPUP first. With TPM_RETURNCMD answers the command chosen
// (0 for none); otherwise posts it to the owner (WM_COMMAND, WM_SYSCOMMAND
// for the window menu) unless TPM_NONOTIFY, and answers whether one was.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* ignored);
// The window menu of a top-level window: Move, Minimize and Restore as its
// styles allow, and Close; made on the first call, it goes with the window.
// Alt+Space and a press on the caption's left end open it; its commands
// arrive as WM_SYSCOMMAND. `revert` is not served (the menu is never changed).
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

// Beep and clipboard --------------------------------------------------------------

BOOL MessageBeep(UINT type);

namespace user {
// The host's clipboard as UTF-8 text (empty when it holds none).
std::string GetClipboardText();
// Whether the clipboard offers text, without fetching it.
bool HasClipboardText();
// False when the clipboard could not take the text.
bool SetClipboardText(std::string_view text);
// The host's primary selection (the text last selected, which the middle
// button pastes) as UTF-8; empty where the display has none.
std::string GetPrimarySelectionText();
void SetPrimarySelectionText(std::string_view text);
}  // namespace user

// For the other layers -----------------------------------------------------------

namespace user {
// The message being delivered right now to `hwnd`, or to any window when it
// is null: the innermost one when sends nest, with the time and cursor
// position of the message last read from the queue. Null when none is. The
// pointer holds while that message is being delivered, however deeply sends
// nest meanwhile. CWnd::GetCurrentMessage and Default.
const MSG* CurrentMessage(HWND hwnd = HWND());
// The host surface of a top-level window (0 for a child or a stale handle):
// for tests and tools that read a window's presented pixels from the host.
std::uint32_t HostSurfaceOf(HWND topLevel);
}  // namespace user

#pragma GCC visibility pop
