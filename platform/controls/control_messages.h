// Class names, styles, messages and notifications of the built-in controls.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/user/user.h"

// Holds the numbers through which a program and the built-in controls understand each other: a
// class name picks the control at creation, style bits shape it, messages ask something of it, and
// notification codes tell its parent what happened. A style value has meaning only together with
// its class: 0x0001 is BS_DEFPUSHBUTTON on a button, SS_CENTER on a static and LBS_NOTIFY on a
// list box. Notification codes are WORDs because they travel in the high word of WM_COMMAND's
// wParam, beside the control's id. The drag list differs: it reports through a record and a
// message registered by name.
inline constexpr LPCSTR WC_BUTTON = "BUTTON";
inline constexpr LPCSTR WC_STATIC = "STATIC";
inline constexpr LPCSTR WC_EDIT = "EDIT";
inline constexpr LPCSTR WC_LISTBOX = "LISTBOX";
inline constexpr LPCSTR WC_SCROLLBAR = "SCROLLBAR";
inline constexpr LPCSTR WC_TREEVIEW = "SysTreeView32";

// Registers every built-in class with the current window manager; the
// platform instance calls it when it starts.
void RegisterBuiltInControls();

// Button ---------------------------------------------------------------------------

inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
// The button types are numbers, not flags: BS_AUTOCHECKBOX (3) is not BS_DEFPUSHBUTTON with
// BS_CHECKBOX. Mask with BS_TYPEMASK and compare for equality.
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_CHECKBOX = 0x0002;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
inline constexpr DWORD BS_GROUPBOX = 0x0007;
inline constexpr DWORD BS_OWNERDRAW = 0x000B;
inline constexpr DWORD BS_TYPEMASK = 0x000F;
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr UINT BST_UNCHECKED = 0x0000;
inline constexpr UINT BST_CHECKED = 0x0001;
// The button states are separate bits that BM_GETSTATE returns together, so test them with &, not
// ==.
inline constexpr UINT BST_PUSHED = 0x0004;
inline constexpr UINT BST_FOCUS = 0x0008;
// Being 0, it leaves a click's wParam equal to the bare control id; the window handle in lParam
// tells the click from a menu command.
inline constexpr WORD BN_CLICKED = 0;

// Static ---------------------------------------------------------------------------

inline constexpr DWORD SS_LEFT = 0x0000;
// Also a number rather than a flag: SS_ICON (3) does not mean centred and right-aligned. The
// styles from SS_NOPREFIX on are bits to be added.
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_ICON = 0x0003;
inline constexpr DWORD SS_NOPREFIX = 0x0080;
inline constexpr DWORD SS_NOTIFY = 0x0100;
inline constexpr DWORD SS_SUNKEN = 0x1000;

// Edit -----------------------------------------------------------------------------

inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
// From here on the edit styles are single bits and combine freely: ES_MULTILINE with
// ES_AUTOVSCROLL is 0x0044.
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_UPPERCASE = 0x0008;
inline constexpr DWORD ES_LOWERCASE = 0x0010;
inline constexpr DWORD ES_PASSWORD = 0x0020;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;
inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
inline constexpr UINT EM_REPLACESEL = 0x00C2;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_CANUNDO = 0x00C6;
inline constexpr UINT EM_UNDO = 0x00C7;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_SETMARGINS = 0x00D3;
inline constexpr UINT EM_GETMARGINS = 0x00D4;
// The two margin flags combine: 0x0003 sets both sides in one EM_SETMARGINS, and a side whose flag
// is absent keeps its margin.
inline constexpr WPARAM EC_LEFTMARGIN = 0x0001;
inline constexpr WPARAM EC_RIGHTMARGIN = 0x0002;
inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
// Sent before the changed text is shown, while EN_CHANGE comes after, despite the order of their
// numbers.
inline constexpr WORD EN_UPDATE = 0x0400;

// List box -------------------------------------------------------------------------

inline constexpr DWORD LBS_NOTIFY = 0x0001;
// The list box styles are all single bits, so sorted and notifying together is 0x0003.
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_NOREDRAW = 0x0004;
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
// Matters for owner-drawn lists: without it the list keeps the caller's value for a row instead of
// a copy of its text.
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_USETABSTOPS = 0x0080;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr DWORD LBS_MULTICOLUMN = 0x0200;
inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
inline constexpr DWORD LBS_NODATA = 0x2000;
inline constexpr DWORD LBS_NOSEL = 0x4000;

inline constexpr LRESULT LB_OKAY = 0;
// Indexes and counts start at 0, so a negative answer cannot be mistaken for one. LB_GETITEMDATA
// returns the row's own value, however, so a stored -1 looks the same as this error.
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;
inline constexpr UINT LB_ADDSTRING = 0x0180;
inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_SELITEMRANGEEX = 0x0183;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
// For lists that allow several selected rows; LB_SETCURSEL and LB_GETCURSEL serve those with a
// single selection.
inline constexpr UINT LB_SETSEL = 0x0185;
inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETSEL = 0x0187;
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_SELECTSTRING = 0x018C;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_FINDSTRING = 0x018F;
inline constexpr UINT LB_GETSELCOUNT = 0x0190;
inline constexpr UINT LB_GETSELITEMS = 0x0191;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
inline constexpr UINT LB_GETITEMRECT = 0x0198;
inline constexpr UINT LB_GETITEMDATA = 0x0199;
inline constexpr UINT LB_SETITEMDATA = 0x019A;
inline constexpr UINT LB_SELITEMRANGE = 0x019B;
inline constexpr UINT LB_SETANCHORINDEX = 0x019C;
inline constexpr UINT LB_GETANCHORINDEX = 0x019D;
inline constexpr UINT LB_SETCARETINDEX = 0x019E;
inline constexpr UINT LB_GETCARETINDEX = 0x019F;
inline constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
inline constexpr UINT LB_ITEMFROMPOINT = 0x01A9;

// The cast makes -2 into 0xFFFE, which is what HIWORD(wParam) yields; compared as a plain int -2
// it would never match.
inline constexpr WORD LBN_ERRSPACE = static_cast<WORD>(-2);
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
inline constexpr WORD LBN_SELCANCEL = 3;
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;

// Drag list ------------------------------------------------------------------------

inline constexpr LPCSTR DRAGLISTMSGSTRING = "commctrl_DragListMsg";
// The four codes from here are values of DRAGLISTINFO::uNotification, not window messages. The
// message number itself comes from registering DRAGLISTMSGSTRING, so it is known only at run time
// and cannot be a case label.
inline constexpr UINT DL_BEGINDRAG = 0x0485;
inline constexpr UINT DL_DRAGGING = 0x0486;
inline constexpr UINT DL_DROPPED = 0x0487;
inline constexpr UINT DL_CANCELDRAG = 0x0488;
// The DL_ values from here are the parent's answers while a drag goes on, and choose the cursor; 0
// says the parent has set the cursor itself.
inline constexpr LRESULT DL_CURSORSET = 0;
inline constexpr LRESULT DL_STOPCURSOR = 1;
inline constexpr LRESULT DL_COPYCURSOR = 2;
inline constexpr LRESULT DL_MOVECURSOR = 3;
// What the drag-list message carries to the parent. Its point can go straight to LBItemFromPt,
// which also takes screen coordinates.
struct DRAGLISTINFO {
    UINT uNotification = 0;
    HWND hWnd;
    POINT ptCursor;  // Screen coordinates.
};
using LPDRAGLISTINFO = DRAGLISTINFO*;
// Makes a list box a drag list: it sends the drag-list message to its parent.
BOOL MakeDragList(HWND listBox);
// The row under a screen point, -1 for none; with autoScroll the list scrolls
// when the point lies above or below it.
int LBItemFromPt(HWND listBox, POINT screenPoint, BOOL autoScroll);
// Draws the platform's insertion arrow beside a row of a drag list.
void DrawInsert(HWND parent, HWND listBox, int item);

#include "platform/controls/tool_tip.h"
