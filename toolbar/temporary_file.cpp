// The temporary file: mkstemp's exclusive creation, a whole write, removal.
#include "toolbar/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// A single write may take fewer bytes than it was offered, so the span shrinks by what went
// through until nothing is left; empty input succeeds without a call.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<CTemporaryFile> CTemporaryFile::Write(const std::string& folder, std::span<const std::uint8_t> bytes) {
    std::string pattern = folder + "slatline-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    CTemporaryFile file(std::string(name.data()));  // Removed on every path from here.
    const bool written = WriteAll(fd, bytes);
    // close comes first in the condition so that the descriptor is released even after a failed
    // write; an error from either returns nothing, and the local object unlinks the name.
    if (::close(fd) != 0 || !written) return std::nullopt;
    return file;
}

CTemporaryFile::~CTemporaryFile() {
    if (!m_path.empty()) ::unlink(m_path.c_str());
}
