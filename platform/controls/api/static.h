// The static control (labels and icons): its class name and styles.
#pragma once

#include "platform/user/user.h"

#pragma GCC visibility push(default)

inline constexpr LPCSTR WC_STATIC = "STATIC";

inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_ICON = 0x0003;
inline constexpr DWORD SS_NOPREFIX = 0x0080;
inline constexpr DWORD SS_NOTIFY = 0x0100;
inline constexpr DWORD SS_SUNKEN = 0x1000;

#pragma GCC visibility pop
