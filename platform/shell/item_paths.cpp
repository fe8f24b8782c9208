// Special folders and paths of item id lists.
#include "platform/shell/namespace.h"

// Converts both ways between shell lists and plain values: a folder number becomes a list in task
// memory, and a list becomes a path in the caller's buffer. Outputs are cleared before the work,
// so failures leave them null or empty.
HRESULT SHGetSpecialFolderLocation(HWND, int folder, LPITEMIDLIST* out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    const std::optional<shell::IdBytes> list = shell::SpecialFolder(folder);
    if (!list) return E_INVALIDARG;
    *out = shell::ToTaskMemory(*list);
    return *out ? S_OK : E_FAIL;
}

BOOL SHGetPathFromIDListA(LPCITEMIDLIST list, LPSTR path) { return SHGetPathFromIDListEx(list, path, MAX_PATH, 0); }

BOOL SHGetPathFromIDListEx(LPCITEMIDLIST list, LPSTR path, DWORD capacity, int flags) {
    if (!path || capacity == 0) return FALSE;
    path[0] = '\0';
    if (!list || flags != 0) return FALSE;
    const std::optional<std::string> found = shell::PathOf(shell::Decode(list));
    // The extra 1 is the terminating zero: "/usr" fits a capacity of 5, not 4.
    if (!found || found->size() + 1 > capacity) return FALSE;
    found->copy(path, found->size());
    path[found->size()] = '\0';
    return TRUE;
}
