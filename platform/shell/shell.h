// The shell: its task allocator, item id lists naming places of its
// namespace (a virtual desktop over the real file system), special folders,
// paths of items, and the folder-browse dialog.
#pragma once

#include <cstddef>

#include "platform/user/user.h"

#pragma GCC visibility push(default)

using HRESULT = LONG;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// The task allocator: the memory of every item id list the shell hands out
// comes from it and goes back through Free. Reference-counted; the shell
// keeps it alive whatever the count.
class IMalloc {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual void* Alloc(std::size_t size) = 0;
    virtual void* Realloc(void* block, std::size_t size) = 0;
    // Null is left alone. A block that is not live (freed already, or never
    // handed out by the allocator) is a fault: a build with assertions stops
    // the program, naming it; any other build leaves it alone.
    virtual void Free(void* block) = 0;

protected:
    ~IMalloc() = default;
};
using LPMALLOC = IMalloc*;

// Hands out the task allocator with one more reference; E_FAIL and null
// while it is out of reach.
HRESULT SHGetMalloc(LPMALLOC* out);

namespace shell {
// Blocks of the task allocator not yet freed: tests see leaks with it.
std::size_t LiveTaskBlocks();
// Frees and reallocations of blocks that were not live, left alone.
std::size_t BadTaskBlocks();
// While one lives, SHGetMalloc fails, as where the system has no memory left
// to give: tests see what the allocator's users do without it.
class TaskAllocatorOutage {
public:
    TaskAllocatorOutage();
    ~TaskAllocatorOutage();
    TaskAllocatorOutage(const TaskAllocatorOutage&) = delete;
    TaskAllocatorOutage& operator=(const TaskAllocatorOutage&) = delete;
};
}  // namespace shell

// An item id list: item ids one after another, each led by its byte count
// (the count included), ended by a count of 0. The empty list names the
// desktop, the namespace's root.
struct SHITEMID {
    USHORT cb = 0;
    BYTE abID[1] = {};
};
struct ITEMIDLIST {
    SHITEMID mkid;
};
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

inline constexpr int CSIDL_DESKTOP = 0x0000;
inline constexpr int CSIDL_PERSONAL = 0x0005;  // The user's documents.
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
inline constexpr int CSIDL_DRIVES = 0x0011;   // "Computer": the file system and the volumes.
inline constexpr int CSIDL_PROFILE = 0x0028;  // The user's home folder.

// The list of a special folder, from the task allocator; for a number it does
// not know, or a folder that does not exist, E_INVALIDARG and a null list.
HRESULT SHGetSpecialFolderLocation(HWND owner, int folder, LPITEMIDLIST* out);
// The item's file-system path into a buffer of MAX_PATH bytes; FALSE and an
// empty buffer for an item without a path or whose path does not fit.
BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path);
// The same into a buffer of `capacity` bytes; flags must be 0.
BOOL SHGetPathFromIDListEx(LPCITEMIDLIST list, LPSTR path, DWORD capacity, int flags);

// The folder-browse dialog ---------------------------------------------------------

using BFFCALLBACK = int (*)(HWND dialog, UINT message, LPARAM lParam, LPARAM data);

struct BROWSEINFOA {
    HWND hwndOwner;
    LPCITEMIDLIST pidlRoot = nullptr;  // Null: the desktop.
    LPSTR pszDisplayName = nullptr;    // MAX_PATH bytes: the chosen item's name.
    LPCSTR lpszTitle = nullptr;
    UINT ulFlags = 0;
    BFFCALLBACK lpfn = nullptr;
    LPARAM lParam = 0;
    int iImage = 0;
};
using BROWSEINFO = BROWSEINFOA;
using LPBROWSEINFO = BROWSEINFOA*;

inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr UINT BIF_STATUSTEXT = 0x0004;

// To the callback.
inline constexpr UINT BFFM_INITIALIZED = 1;
inline constexpr UINT BFFM_SELCHANGED = 2;
// To the dialog.
inline constexpr UINT BFFM_SETSTATUSTEXTA = WM_USER + 100;
inline constexpr UINT BFFM_ENABLEOK = WM_USER + 101;
inline constexpr UINT BFFM_SETSELECTIONA = WM_USER + 102;

// Runs the modal folder-browse dialog; the chosen item's list (from the task
// allocator, the caller frees it) or null when the user cancelled.
LPITEMIDLIST SHBrowseForFolderA(const BROWSEINFOA* info);

#pragma GCC visibility pop
