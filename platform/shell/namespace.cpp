// The namespace over the real file system.
#include "platform/shell/namespace.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/shell/user_folders.h"

namespace shell {
namespace {

// Answers what lies below an id list by decoding it and reading the file system afresh on every
// call, with no state kept between calls. The empty list yields the desktop's places, the Computer
// yields the root and the mounted volumes, and other lists go through their path to a directory
// scan. ListFoldersInOrder and HasFolders share IsListedEntry, so a scanned folder is said to have
// children by the same test that lists them. The path helpers compare text alone and expect
// absolute paths without a trailing slash.
struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using OpenDir = std::unique_ptr<DIR, DirCloser>;

// HOME unset, empty or not naming a folder counts as no home; the desktop then offers the Computer
// alone.
std::optional<std::string> HomeFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home || !IsFolderPath(home)) return std::nullopt;
    return std::string(home);
}

std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

// Without a slash, npos + 1 wraps to 0 and the whole string is the name. "/" gives an empty name,
// so the root is named by hand in ComputerFolders.
std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Resolves every link on the way; none when the path cannot be resolved, as with a broken link.
std::optional<std::string> RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return std::nullopt;
    return std::string(resolved);
}

// Mount points decode spaces and the like from octal escapes (\040).
std::string UnescapeMountPoint(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // For "\040" the three digits are read as octal, 32, a space. The jump of 3 and the loop's
        // own step pass all four characters; a backslash too near the end is kept as it is.
        if (field[i] == '\\' && i + 3 < field.size() && std::isdigit(static_cast<unsigned char>(field[i + 1]))) {
            out += static_cast<char>(std::strtol(field.substr(i + 1, 3).c_str(), nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// Volumes a person mounted: those under the usual mount folders.
std::vector<std::string> MountedVolumes() {
    std::vector<std::string> volumes;
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, rest;
    // Splitting at white space works because spaces inside a mount point are escaped; getline then
    // drops the line's other fields.
    while (mounts >> device >> point && std::getline(mounts, rest)) {
        const std::string path = UnescapeMountPoint(point);
        for (const char* under : {"/media/", "/mnt/", "/run/media/"}) {
            // The trailing slash in each prefix leaves out the mount folder itself, such as
            // "/mnt".
            if (path.rfind(under, 0) == 0 && IsFolderPath(path)) volumes.push_back(path);
        }
    }
    // Sorted first because unique drops only neighbouring duplicates, and a folder mounted over
    // twice is listed twice.
    std::sort(volumes.begin(), volumes.end());
    volumes.erase(std::unique(volumes.begin(), volumes.end()), volumes.end());
    return volumes;
}

// The id keeps the name's raw bytes; only the shown name is made valid UTF-8.
Folder PlaceFolder(const IdBytes& parent, std::string name, std::string path) {
    const ItemId item{ItemKind::Place, std::move(name), std::move(path)};
    return {Append(parent, item), ShownName(item.name)};
}

std::vector<Folder> DesktopFolders() {
    std::vector<Folder> folders;
    const IdBytes root = EmptyList();
    if (const auto home = HomeFolder()) {
        folders.push_back(PlaceFolder(root, "Home", *home));
        // The user's well-known folders that exist, under the names the desktop gives them.
        for (const std::string& path : UserFolderPaths(*home)) {
            if (IsFolderPath(path)) folders.push_back(PlaceFolder(root, LastName(path), path));
        }
    }
    folders.push_back({Append(root, ItemId{ItemKind::Computer, "", ""}), "Computer"});
    return folders;
}

std::vector<Folder> ComputerFolders(const IdBytes& computer) {
    std::vector<Folder> folders{PlaceFolder(computer, "File System", "/")};
    for (const std::string& volume : MountedVolumes()) {
        folders.push_back(PlaceFolder(computer, LastName(volume), volume));
    }
    return folders;
}

bool IsListedEntry(const std::string& folder, const dirent& entry) {
    const std::string name = entry.d_name;
    // Leaves out hidden folders, and with them "." and "..", which would make the tree endless.
    if (name.empty() || name[0] == '.') return false;
    if (entry.d_type == DT_DIR) return true;
    // Some file systems report no type, so those entries are looked up like links; a known
    // directory is spared the stat call.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
    return IsFolderPath(Joined(folder, name));  // Follows a link to where it leads.
}

// Comes in directory order, unsorted; a folder that cannot be opened gives an empty result, like
// one without sub-folders.
std::vector<Folder> SubFolders(const IdBytes& parent, const std::string& folder) {
    std::vector<Folder> folders;
    const OpenDir dir(opendir(folder.c_str()));
    if (!dir) return folders;
    const std::optional<std::string> real = RealPath(folder);
    while (const dirent* entry = readdir(dir.get())) {
        if (!IsListedEntry(folder, *entry)) continue;
        const ItemId item{ItemKind::Child, entry->d_name, ""};
        Folder child{Append(parent, item), ShownName(item.name)};
        if (entry->d_type != DT_DIR && real) {
            const std::optional<std::string> target = RealPath(Joined(folder, entry->d_name));
            // A link back to this folder or one above it is listed but not expandable, or the tree
            // could be opened for ever: in /a/b, a link to /a is such a case, as /a/b lies inside
            // /a.
            child.mayHaveFolders = !target || !IsInside(*real, *target);
        }
        folders.push_back(std::move(child));
    }
    return folders;
}

}  // namespace

// The character after the shared prefix must be a slash, so "/home/ab" is not inside "/home/a". A
// path counts as inside itself.
bool IsInside(const std::string& inner, const std::string& outer) {
    if (outer == "/") return true;
    return inner == outer ||
           (inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 && inner[outer.size()] == '/');
}

// Works on the text alone, links unresolved: "//home//u/" becomes "/home/u" and "///" becomes "/".
std::optional<std::string> NormalFolderPath(std::string_view path) {
    if (path.empty() || path.front() != '/') return std::nullopt;
    std::string normal;
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t start = path.find_first_not_of('/', at);
        if (start == std::string_view::npos) break;
        // The last name has no slash after it; min turns npos into the path's end.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        if (name == "." || name == "..") return std::nullopt;
        normal += '/';
        normal += name;
        at = end;
    }
    return normal.empty() ? std::string("/") : normal;
}

bool IsFolderPath(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The desktop's and the Computer's folders come in their own order; a
// folder's sub-folders in the natural order of their names.
FolderList ListFoldersInOrder(const IdBytes& parent) {
    const std::vector<ItemId> items = Decode(AsList(parent));
    if (items.empty()) return FolderList(DesktopFolders(), false);
    if (items.back().kind == ItemKind::Computer) return FolderList(ComputerFolders(parent), false);
    const std::optional<std::string> path = PathOf(items);
    return FolderList(path ? SubFolders(parent, *path) : std::vector<Folder>(), true);
}

std::vector<Folder> ListFolders(const IdBytes& parent) {
    // Takes everything in one batch, for callers that have no use for a list handed out in parts.
    FolderList list = ListFoldersInOrder(parent);
    return list.TakeNext(list.Size());
}

bool HasFolders(const IdBytes& parent) {
    const std::vector<ItemId> items = Decode(AsList(parent));
    // True without a look at the disk: the desktop always holds the Computer, and the Computer the
    // file system's root.
    if (items.empty() || items.back().kind == ItemKind::Computer) return true;
    const std::optional<std::string> path = PathOf(items);
    if (!path) return false;
    const OpenDir dir(opendir(path->c_str()));
    if (!dir) return false;
    while (const dirent* entry = readdir(dir.get())) {
        // Stops at the first match, so asking about a large folder is usually cheaper than listing
        // it.
        if (IsListedEntry(*path, *entry)) return true;
    }
    return false;
}

// Builds the same items as DesktopFolders, name and path alike. The browse dialog finds a list in
// its tree by comparing bytes, so a name changed in one place must change in the other. None when
// the folder is missing or the id is not handled here.
std::optional<IdBytes> SpecialFolder(int csidl) {
    const IdBytes root = EmptyList();
    const std::optional<std::string> home = HomeFolder();
    switch (csidl) {
        case CSIDL_DESKTOP:
            return root;
        case CSIDL_DRIVES:
            return Append(root, ItemId{ItemKind::Computer, "", ""});
        case CSIDL_PROFILE:
            if (home) return Append(root, ItemId{ItemKind::Place, "Home", *home});
            return std::nullopt;
        case CSIDL_PERSONAL:
        case CSIDL_DESKTOPDIRECTORY: {
            const UserFolder folder = csidl == CSIDL_PERSONAL ? UserFolder::Documents : UserFolder::Desktop;
            const std::optional<std::string> path = home ? UserFolderPath(folder, *home) : std::nullopt;
            if (path && IsFolderPath(*path)) return Append(root, ItemId{ItemKind::Place, LastName(*path), *path});
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace shell
