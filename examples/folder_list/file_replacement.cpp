// Replacing a file whole through a temporary beside it: where the file is,
// what may be replaced, the temporary's life, and the rename.
#include "file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

#include "file_descriptor.h"
#include "file_kind.h"

namespace folder_list {
namespace {

constexpr std::size_t kRandomLength = 6;
// As many names as a folder full of other files may take.
constexpr int kAttempts = 100;
constexpr const char* kOwnDescriptors = "/proc/self/fd";
// The kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

std::string Reason(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The file that `path` names once its last component's links are followed;
// the folders on the way are the kernel's to follow. Empty (errno set) on a
// loop or an unreadable link.
std::string FollowLinks(std::string path) {
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return {};
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    errno = ELOOP;
    return {};
}

// Our prefix and a random part, as long whatever the file is called.
std::string TemporaryName() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kRandomLength; ++i) name += kLetters[pick(random)];
    return name;
}

bool IsTemporaryName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + kRandomLength &&
           name.substr(0, kTemporaryPrefix.size()) == kTemporaryPrefix;
}

// A new file in a folder, locked while it is open so that no other save
// takes it for a stale one. It has no name until GiveName() gives it one, where
// the file system allows; it is removed when it goes, unless Release()d.
class Temporary {
public:
    explicit Temporary(int folder) : m_folder(folder) {
        // An unnamed file is given its name through /proc, without which it
        // could never have one.
        if (access(kOwnDescriptors, X_OK) == 0) {
            m_fd = FileDescriptor(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        }
        if (!m_fd.IsOpen()) CreateNamed();
        // A file system without locks still saves; only its cleaning is left out.
        if (m_fd.IsOpen()) flock(m_fd.Get(), LOCK_EX);
    }
    ~Temporary() {
        if (!m_name.empty() && !m_released) unlinkat(m_folder, m_name.c_str(), 0);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int Descriptor() const { return m_fd.Get(); }
    const std::string& Name() const { return m_name; }
    // Gives the unnamed file a name beside the file; false (errno set) when
    // it cannot have one.
    bool GiveName() {
        if (!m_name.empty()) return true;
        const std::string self = std::string(kOwnDescriptors) + "/" + std::to_string(m_fd.Get());
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            std::string name = TemporaryName();
            if (linkat(AT_FDCWD, self.c_str(), m_folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                m_name = std::move(name);
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }
    // The file now has its final name: it stays.
    void Release() { m_released = true; }

private:
    void CreateNamed() {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            std::string name = TemporaryName();
            m_fd = FileDescriptor(
                openat(m_folder, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (m_fd.IsOpen()) {
                m_name = std::move(name);
                return;
            }
            if (errno != EEXIST) return;
        }
    }

    int m_folder;
    FileDescriptor m_fd;
    std::string m_name;  // Empty while the file has no name.
    bool m_released = false;
};

// Removes the temporaries of ours in `folder` that no save holds any more:
// those a killed save left. Nothing else is touched.
void RemoveStaleTemporaries(int folder) {
    DIR* listing = fdopendir(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing) return;
    while (const dirent* entry = readdir(listing)) {
        if (!IsTemporaryName(entry->d_name)) continue;
        const FileDescriptor file(openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {
        }, named{};
        if (!file.IsOpen() || fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_uid != geteuid() || flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        // Still the file that was locked, not one put under the name since.
        if (fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == opened.st_ino &&
            named.st_dev == opened.st_dev) {
            unlinkat(folder, entry->d_name, 0);
        }
    }
    closedir(listing);
}

// Why the file may not be written; empty when it may. A file that no one
// may write is read-only for root too.
std::string ReadOnly(int folder, const std::string& name, const struct stat& info) {
    if ((info.st_mode & 0222) == 0) return "it is read-only";
    if (faccessat(folder, name.c_str(), W_OK, AT_EACCESS) == 0) return {};
    return errno == EACCES ? "it is read-only" : Reason(errno);
}

// The new file takes the old one's owner and group (before its mode, which
// a change of owner may clear), or a new file's usual permissions.
std::string TakeOwnerAndMode(int fd, const struct stat* old) {
    if (!old) {
        const mode_t mask = umask(0);
        umask(mask);
        return fchmod(fd, 0666 & ~mask) == 0 ? std::string() : Reason(errno);
    }
    struct stat made {};
    if (fstat(fd, &made) != 0) return Reason(errno);
    if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) && fchown(fd, old->st_uid, old->st_gid) != 0) {
        return "its owner and group cannot be kept (" + Reason(errno) + ")";
    }
    return fchmod(fd, old->st_mode & 07777) == 0 ? std::string() : Reason(errno);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string ReplaceFileContents(const std::string& path, std::string_view data) {
    const std::string target = FollowLinks(path);
    if (target.empty()) return Reason(errno);
    const std::string name = NameOf(target);
    const FileDescriptor folder(open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) return Reason(errno);

    struct stat old {};
    const bool exists = fstatat(folder.Get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) return Reason(errno);
    if (exists && !S_ISREG(old.st_mode)) return NotARegularFile(old.st_mode);
    if (exists) {
        if (std::string readOnly = ReadOnly(folder.Get(), name, old); !readOnly.empty()) return readOnly;
    }

    RemoveStaleTemporaries(folder.Get());
    Temporary temporary(folder.Get());
    if (temporary.Descriptor() < 0) return "its folder takes no new file (" + Reason(errno) + ")";
    const std::string kept = TakeOwnerAndMode(temporary.Descriptor(), exists ? &old : nullptr);
    if (!kept.empty()) return kept;
    if (!WriteAll(temporary.Descriptor(), data) || fsync(temporary.Descriptor()) != 0) return Reason(errno);
    if (!temporary.GiveName()) return "its folder takes no new file (" + Reason(errno) + ")";
    if (renameat(folder.Get(), temporary.Name().c_str(), folder.Get(), name.c_str()) != 0) return Reason(errno);
    temporary.Release();
    fsync(folder.Get());  // Makes the rename itself durable; a folder that cannot be synced changes nothing.
    return {};
}

}  // namespace folder_list
