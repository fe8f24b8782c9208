// Reading the folder list's file without blocking or unbounded memory, and
// writing it through a whole replacement.
#include "row_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_descriptor.h"
#include "file_kind.h"
#include "file_replacement.h"
#include "row_format.h"
#include "shown_path.h"

namespace folder_list {
namespace {

RowFileResult Failed(const char* what, const std::string& path, const std::string& reason) {
    return {false, std::string(what) + " " + ShownPath(path) + ": " + reason};
}

// At most `limit` + 1 bytes of the file, so that a larger file shows itself.
bool ReadAtMost(int fd, std::size_t limit, std::string& text) {
    text.resize(limit + 1);
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t read = ::read(fd, text.data() + got, text.size() - got);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return false;
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    text.resize(got);
    return true;
}

std::string TooLarge() { return "it is larger than " + std::to_string(kMaxFileBytes) + " bytes"; }

}  // namespace

RowFileResult ReadRowFile(const std::string& path, std::vector<std::string>& rows) {
    // A device or a pipe is refused before it is opened: opening some has
    // effects, and reading them may never end.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return Failed("Cannot open", path, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Failed("Cannot open", path, NotARegularFile(info.st_mode));
    // Whatever stands there by the time it is opened, the open does not wait.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) return Failed("Cannot open", path, std::strerror(errno));
    if (fstat(file.Get(), &info) != 0) return Failed("Cannot read", path, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Failed("Cannot open", path, NotARegularFile(info.st_mode));
    if (static_cast<std::size_t>(info.st_size) > kMaxFileBytes) return Failed("Cannot open", path, TooLarge());

    std::string text;
    if (!ReadAtMost(file.Get(), kMaxFileBytes, text)) return Failed("Cannot read", path, std::strerror(errno));
    if (text.size() > kMaxFileBytes) return Failed("Cannot open", path, TooLarge());  // It grew meanwhile.
    DecodedRows decoded = DecodeRows(text);
    if (!decoded.problem.empty()) return Failed("Cannot open", path, "not a folder list: " + decoded.problem);
    rows = std::move(decoded.rows);
    return {true, {}};
}

RowFileResult WriteRowFile(const std::string& path, const std::vector<std::string>& rows) {
    const EncodedRows encoded = EncodeRows(rows);
    if (!encoded.problem.empty()) return Failed("Cannot save", path, encoded.problem);
    const std::string problem = ReplaceFileContents(path, encoded.text);
    if (!problem.empty()) return Failed("Cannot save", path, problem);
    return {true, {}};
}

}  // namespace folder_list
