// Resource and control ids of the folder list example.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT IDD_FOLDER_LIST = 200;
inline constexpr UINT IDC_FOLDERS = 1000;
inline constexpr UINT IDC_FILE = 1001;
inline constexpr UINT IDC_OPEN = 1002;
inline constexpr UINT IDC_SAVE = 1003;
inline constexpr UINT IDC_STATUS = 1004;

inline constexpr UINT IDD_REPLACE_QUESTION = 201;
inline constexpr UINT IDC_QUESTION = 1005;
