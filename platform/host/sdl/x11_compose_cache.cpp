#include "platform/host/sdl/x11_compose_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace host::sdl {
namespace {

inline constexpr const char* kVariable = "XCOMPOSECACHE";

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// Makes the folders of `path` that are missing, private to the user as the
// user's cache folders are; answers whether `path` is then a folder that the
// user owns and nobody else may write, which the X library checks too.
bool MakePrivateFolder(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

ComposeCacheSetting ComposeCacheSetting::FromEnvironment() {
    return {std::getenv("HOME"), std::getenv("XDG_CACHE_HOME"), std::getenv(kVariable), geteuid(),
            getuid() != geteuid() || getgid() != getegid()};
}

std::optional<std::string> ComposeCacheFolder(const ComposeCacheSetting& setting) {
    // An empty XCOMPOSECACHE is a choice too: it turns the cache off.
    if (setting.user == 0 || setting.privilegesChanged || setting.composeCache != nullptr) return std::nullopt;
    if (!IsAbsolute(setting.home)) return std::nullopt;
    const std::string home = setting.home;
    if (Exists(home + "/.compose-cache")) return std::nullopt;
    std::string folder =
        (IsAbsolute(setting.cacheHome) ? std::string(setting.cacheHome) : home + "/.cache") + "/slatline/compose";
    // The X library reads "folder=name" as a folder and a table's name.
    if (folder.find('=') != std::string::npos) return std::nullopt;
    return folder;
}

ComposeCacheScope::ComposeCacheScope(const std::optional<std::string>& folder) {
    if (!folder || std::getenv(kVariable) != nullptr || !MakePrivateFolder(*folder)) return;
    m_offered = setenv(kVariable, folder->c_str(), 1) == 0;
}

ComposeCacheScope::~ComposeCacheScope() {
    if (m_offered) unsetenv(kVariable);
}

}  // namespace host::sdl
