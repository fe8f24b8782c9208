// Reading and atomically writing the folder list's file.
#include "row_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace folder_list {
namespace {

RowFileResult Failed(const std::string& what, const std::string& path, int error) {
    return {false, what + " " + path + ": " + std::strerror(error)};
}

// Closes the descriptor and removes the file it names unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pathTemplate) : m_path(std::move(pathTemplate)) {
        // mkstemp overwrites the X's in place, so m_path then holds the real name; on failure the
        // descriptor is -1.
        m_fd = mkstemp(m_path.data());
    }
    // Runs on the early returns of WriteRowFile too, so a failed write leaves no temporary file
    // behind.
    ~TemporaryFile() {
        if (m_fd >= 0) close(m_fd);
        if (!m_released) unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return m_fd; }
    const std::string& Path() const { return m_path; }
    // Closes the file; false (errno set) when the data may not have been written.
    bool Close() {
        const int fd = m_fd;
        // Cleared before the close, so the destructor never closes the same number twice, even
        // when close reports an error.
        m_fd = -1;
        return close(fd) == 0;
    }
    // For use after the rename: the temporary name no longer exists, so there is nothing left to
    // remove.
    void Release() { m_released = true; }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_released = false;
};

bool WriteAll(int fd, const std::string& data) {
    const char* next = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // write may take only part of the data: if it takes 4 bytes of 10, the next turn starts at
        // byte 4 with 6 left. A call interrupted by a signal is repeated.
        const ssize_t written = write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// "folders.txt" gives ".", "/a.txt" gives "/", and "/home/lists/a.txt" gives "/home/lists".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The new file gets the old one's permissions, or a new file's usual ones.
bool TakePermissions(int fd, const std::string& path) {
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) return fchmod(fd, old.st_mode & 07777) == 0;
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 a new
    // file gets 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return fchmod(fd, 0666 & ~mask) == 0;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

RowFileResult ReadRowFile(const std::string& path, std::vector<std::string>& rows) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Failed("Cannot open", path, errno);
    std::vector<std::string> read;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) read.push_back(line);
    }
    // getline also stops at the end of the file; only bad() tells a read error from that. The rows
    // are handed over after this check, so a failure leaves the caller's list alone.
    if (file.bad()) return Failed("Cannot read", path, errno);
    rows = std::move(read);
    return {true, {}};
}

RowFileResult WriteRowFile(const std::string& path, const std::vector<std::string>& rows) {
    std::string data;
    for (const std::string& row : rows) data += row + '\n';

    // Beside the target, because rename cannot move a file to another file system.
    TemporaryFile file(path + ".XXXXXX");
    if (file.Descriptor() < 0) return Failed("Cannot create a file beside", path, errno);
    // The order counts: the data must be on disk before the rename, or a crash could leave the
    // name on an incomplete file. The chain stops at the first failure, whose errno is reported.
    if (!TakePermissions(file.Descriptor(), path) || !WriteAll(file.Descriptor(), data) ||
        fsync(file.Descriptor()) != 0 || !file.Close()) {
        return Failed("Cannot write", file.Path(), errno);
    }
    if (rename(file.Path().c_str(), path.c_str()) != 0) return Failed("Cannot replace", path, errno);
    file.Release();
    SyncFolder(FolderOf(path));
    return {true, {}};
}

}  // namespace folder_list
