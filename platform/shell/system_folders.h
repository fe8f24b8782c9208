// The system's well-known folders as this platform has them: the system root
// (/usr), the system library folder (/usr/lib) and the temporary folder
// (TMPDIR or /tmp, with a trailing separator).
#pragma once

#include "platform/base/types.h"

#pragma GCC visibility push(default)

// Each copies the path with its terminating zero into buffer and answers its
// length. When the buffer is too small it is left unchanged and the answer is
// the size needed, terminating zero included.
UINT GetWindowsDirectoryA(LPSTR buffer, UINT capacity);
UINT GetSystemDirectoryA(LPSTR buffer, UINT capacity);
DWORD GetTempPathA(DWORD capacity, LPSTR buffer);

#pragma GCC visibility pop
