// The well-known folder queries.
#include "platform/shell/system_folders.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Answers the system folder queries, all through this one copy step. It reports a length on
// success and a needed size otherwise: "/usr" gives 4 with a capacity of 5, but 5 with a capacity
// of 4.
UINT CopyPath(const std::string& path, LPSTR buffer, UINT capacity) {
    const UINT needed = static_cast<UINT>(path.size() + 1);
    if (!buffer || capacity < needed) return needed;
    std::memcpy(buffer, path.c_str(), needed);
    return needed - 1;
}

std::string TemporaryFolder() {
    const char* fromEnvironment = std::getenv("TMPDIR");
    std::string path = fromEnvironment && *fromEnvironment ? fromEnvironment : "/tmp";
    // The path is never empty here, so back() is valid.
    if (path.back() != '/') path += '/';
    return path;
}

}  // namespace

UINT GetWindowsDirectoryA(LPSTR buffer, UINT capacity) { return CopyPath("/usr", buffer, capacity); }

UINT GetSystemDirectoryA(LPSTR buffer, UINT capacity) { return CopyPath("/usr/lib", buffer, capacity); }

DWORD GetTempPathA(DWORD capacity, LPSTR buffer) { return CopyPath(TemporaryFolder(), buffer, capacity); }
