// The user-directories file: lines of NAME="VALUE", VALUE "$HOME/..." or an
// absolute path, with \" and \\ escaped; '#' starts a comment.
#include "platform/shell/user_folders.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>

namespace shell {
namespace {

// Finds where the user's desktop, documents and similar folders are, taking the user-directories
// file first and built-in names second. ReadFile turns the usable lines of that file into a map
// from key to path, with ValuePath unquoting each value. PathOf then settles one row of kKnown
// against the map. Nothing is kept between calls, so each public call reads the file again and
// sees edits made since.
struct Known {
    UserFolder folder;
    const char* key;
    const char* defaultName;
};
// Needs a row for each UserFolder, since UserFolderPath uses the row it finds without checking,
// and the rows give UserFolderPaths its order.
constexpr std::array<Known, 6> kKnown{{
    {UserFolder::Desktop, "XDG_DESKTOP_DIR", "Desktop"},
    {UserFolder::Documents, "XDG_DOCUMENTS_DIR", "Documents"},
    {UserFolder::Downloads, "XDG_DOWNLOAD_DIR", "Downloads"},
    {UserFolder::Music, "XDG_MUSIC_DIR", "Music"},
    {UserFolder::Pictures, "XDG_PICTURES_DIR", "Pictures"},
    {UserFolder::Videos, "XDG_VIDEOS_DIR", "Videos"},
}};

// Keeps a lone "/", so the root does not become an empty path.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string FilePath(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is to be ignored.
    const std::string folder = config && config[0] == '/' ? config : home + "/.config";
    return folder + "/user-dirs.dirs";
}

// The quoted value's path, none when it is neither "$HOME..." nor absolute.
std::optional<std::string> ValuePath(const std::string& quoted, const std::string& home) {
    // The size test rejects a lone quote, which would otherwise pass as both the opening and the
    // closing one.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        // The bound keeps the closing quote from being taken as the escaped character.
        if (quoted[i] == '\\' && i + 2 < quoted.size()) ++i;
        value += quoted[i];
    }
    // Position 5 is just past "$HOME": with home "/home/u", "$HOME/Music" gives "/home/u/Music".
    // "$HOMES" matches neither test and has no path.
    if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) return WithoutTrailingSlash(home + value.substr(5));
    if (value.rfind('/', 0) == 0) return WithoutTrailingSlash(value);
    return std::nullopt;
}

// The file's settings, key to path.
std::map<std::string, std::string> ReadFile(const std::string& home) {
    std::map<std::string, std::string> settings;
    // A file that does not open ends the loop at once, and the empty map leaves each folder at its
    // default.
    std::ifstream file(FilePath(home));
    std::string line;
    while (std::getline(file, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::size_t equals = line.find('=', start);
        if (equals == std::string::npos) continue;
        const std::size_t end = line.find_last_not_of(" \t\r");
        // For A="/x" equals is 1 and end is 5, so the four characters after '=' are taken, quotes
        // included.
        if (auto path = ValuePath(line.substr(equals + 1, end - equals), home)) {
            // A later usable line for the same key replaces the earlier one.
            settings[line.substr(start, equals - start)] = *path;
        }
    }
    return settings;
}

std::optional<std::string> PathOf(const Known& known, const std::map<std::string, std::string>& settings,
                                  const std::string& home) {
    const auto set = settings.find(known.key);
    if (set == settings.end()) return home + '/' + known.defaultName;
    // Both sides have lost their trailing separators, so "$HOME/" counts as turned off just as
    // "$HOME" does.
    if (set->second == WithoutTrailingSlash(home)) return std::nullopt;  // Turned off.
    return set->second;
}

}  // namespace

std::optional<std::string> UserFolderPath(UserFolder folder, const std::string& home) {
    const auto known = std::find_if(kKnown.begin(), kKnown.end(), [&](const Known& k) { return k.folder == folder; });
    return PathOf(*known, ReadFile(home), home);
}

std::vector<std::string> UserFolderPaths(const std::string& home) {
    // One read serves all the folders.
    const std::map<std::string, std::string> settings = ReadFile(home);
    std::vector<std::string> paths;
    for (const Known& known : kKnown) {
        const std::optional<std::string> path = PathOf(known, settings, home);
        if (path && std::find(paths.begin(), paths.end(), *path) == paths.end()) paths.push_back(*path);
    }
    return paths;
}

}  // namespace shell
