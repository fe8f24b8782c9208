// The tool-tip control (class TOOLTIPS_CLASS, "tooltips_class32"): a popup
// top-level window that never activates and shows a short text below the
// pointer when it rests on one of the tool rectangles it was given. Its
// styles, messages, records and notifications.
//
// What it does, step by step, with the mouse messages of a tool's window
// (seen through the subclass chain with TTF_SUBCLASS, or relayed with
// TTM_RELAYEVENT):
//   1. A move onto a tool (re)starts the initial delay; a move onto another
//      tool while a tip shows hides it and waits the (shorter) reshow delay.
//   2. When the delay ends with the pointer still on the tool, the text is
//      the tool's own or, for LPSTR_TEXTCALLBACKA, asked of the tool's window
//      with WM_NOTIFY TTN_NEEDTEXTA; an empty text shows nothing. The tip
//      shows below the pointer, kept on the screen (above the pointer when
//      there is no room below), and hides again after the autopop delay.
//   3. A move off every tool, the pointer leaving the tool's window, or a
//      button pressed hides the tip; after a press or an autopop the tool
//      shows no tip again until the pointer has been off it.
//   4. An inactive control (TTM_ACTIVATE FALSE) shows nothing.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/handle.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

inline constexpr LPCSTR TOOLTIPS_CLASS = "tooltips_class32";

inline constexpr UINT TTF_IDISHWND = 0x0001;
inline constexpr UINT TTF_CENTERTIP = 0x0002;
inline constexpr UINT TTF_SUBCLASS = 0x0010;
inline constexpr UINT TTF_TRANSPARENT = 0x0100;
inline constexpr DWORD TTS_ALWAYSTIP = 0x01;
inline constexpr DWORD TTS_NOPREFIX = 0x02;

inline constexpr UINT TTM_ACTIVATE = WM_USER + 1;      // wParam: TRUE to show tips, FALSE to hide and show none.
inline constexpr UINT TTM_SETDELAYTIME = WM_USER + 3;  // wParam: TTDT_; lParam: milliseconds, -1 for the default.
inline constexpr UINT TTM_ADDTOOLA = WM_USER + 4;      // lParam: TOOLINFOA. TRUE when added.
inline constexpr UINT TTM_DELTOOLA = WM_USER + 5;      // lParam: TOOLINFOA naming hwnd and uId.
inline constexpr UINT TTM_NEWTOOLRECTA = WM_USER + 6;  // lParam: TOOLINFOA naming hwnd and uId, with the new rect.
inline constexpr UINT TTM_RELAYEVENT = WM_USER + 7;    // lParam: the MSG of a tool window's mouse message.
inline constexpr UINT TTM_GETTOOLCOUNT = WM_USER + 13;
inline constexpr UINT TTM_POP = WM_USER + 28;  // Hides the tip that shows.

inline constexpr WPARAM TTDT_AUTOMATIC = 0;  // All three from the initial delay given (reshow 1/5, autopop 10 times).
inline constexpr WPARAM TTDT_RESHOW = 1;
inline constexpr WPARAM TTDT_AUTOPOP = 2;
inline constexpr WPARAM TTDT_INITIAL = 3;

inline const LPSTR LPSTR_TEXTCALLBACKA = reinterpret_cast<LPSTR>(static_cast<INT_PTR>(-1));
inline const LPSTR LPSTR_TEXTCALLBACK = LPSTR_TEXTCALLBACKA;
inline constexpr UINT TTN_FIRST = static_cast<UINT>(-520);
inline constexpr UINT TTN_NEEDTEXTA = static_cast<UINT>(-520);
inline constexpr UINT TTN_SHOW = static_cast<UINT>(-521);
inline constexpr UINT TTN_POP = static_cast<UINT>(-522);

// A tool: a rectangle in the client coordinates of `hwnd`, named by (hwnd, uId).
struct TOOLINFOA {
    UINT cbSize = sizeof(TOOLINFOA);
    UINT uFlags = 0;
    HWND hwnd;
    UINT_PTR uId = 0;
    RECT rect;
    HINSTANCE hinst;
    LPSTR lpszText = nullptr;  // The text, or LPSTR_TEXTCALLBACKA to ask for it each time.
    LPARAM lParam = 0;
};
using TOOLINFO = TOOLINFOA;

// TTN_NEEDTEXTA's record: hdr.idFrom is the tool's uId. The answer is written
// into szText, or lpszText (which points at szText when sent) is pointed at
// another string.
struct NMTTDISPINFOA {
    NMHDR hdr;
    LPSTR lpszText = nullptr;
    char szText[80] = {};
    HINSTANCE hinst;
    UINT uFlags = 0;
    LPARAM lParam = 0;
};

#pragma GCC visibility pop
