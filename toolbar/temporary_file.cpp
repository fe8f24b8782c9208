// The temporary file: an exclusive creation under a fresh name, a whole
// write, removal.
#include "toolbar/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace {

// As many names as a folder full of other users' files may take.
constexpr int kAttempts = 100;

std::string RandomName() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name(6, '\0');
    for (char& letter : name) letter = kLetters[pick(random)];
    return name;
}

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
    return Write(folder, bytes, RandomName);
}

std::optional<CTemporaryFile> CTemporaryFile::Write(const std::string& folder, std::span<const std::uint8_t> bytes,
                                                    const NameSource& names) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string path = folder + "slatline-" + names();
        // O_EXCL fails on any name that exists, a link included, and follows nothing.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return std::nullopt;
        CTemporaryFile file(std::move(path));  // Removed on every path from here.
        const bool written = WriteAll(fd, bytes);
        if (::close(fd) != 0 || !written) return std::nullopt;
        return file;
    }
    return std::nullopt;
}

CTemporaryFile::~CTemporaryFile() {
    if (!m_path.empty()) ::unlink(m_path.c_str());
}
