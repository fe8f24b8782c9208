// Resource and control ids of the demo.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT IDD_DEMO_DIALOG = 102;
inline constexpr UINT IDR_MAINFRAME = 128;
inline constexpr UINT IDC_DIRLIST = 1000;
inline constexpr UINT IDC_ADDITEM = 1003;
inline constexpr UINT IDC_DIRCAPTION = 1009;
