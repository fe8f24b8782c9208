// A file of bytes in the temporary folder that lives for one scope.
//
// The file is created exclusively under a name made unique when it is
// created (never an existing name, never through a link another user
// planted), readable by its owner only, and removed when the object goes. A
// failure to create or write it leaves nothing behind.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

class CTemporaryFile {
public:
    // Gives the part of a name after "slatline-"; asked again while the
    // names it gives are taken.
    using NameSource = std::function<std::string()>;

    // The bytes written to a new file in `folder` (ending in '/'), or nothing
    // when the file cannot be created or written whole. The names are random.
    static std::optional<CTemporaryFile> Write(const std::string& folder, std::span<const std::uint8_t> bytes);
    // The same with the names that `names` gives, so that a test knows them.
    static std::optional<CTemporaryFile> Write(const std::string& folder, std::span<const std::uint8_t> bytes,
                                               const NameSource& names);

    CTemporaryFile(CTemporaryFile&& other) noexcept : m_path(std::move(other.m_path)) { other.m_path.clear(); }
    CTemporaryFile& operator=(CTemporaryFile&&) = delete;
    CTemporaryFile(const CTemporaryFile&) = delete;
    CTemporaryFile& operator=(const CTemporaryFile&) = delete;
    ~CTemporaryFile();

    const std::string& Path() const { return m_path; }

private:
    explicit CTemporaryFile(std::string path) : m_path(std::move(path)) {}
    std::string m_path;
};
