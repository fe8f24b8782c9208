// A file of bytes in the temporary folder that lives for one scope.
//
// The file is created exclusively under a name made unique when it is
// created (never an existing name, never through a link another user
// planted), readable by its owner only, and removed when the object goes. A
// failure to create or write it leaves nothing behind.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

class CTemporaryFile {
public:
    // The bytes written to a new file in `folder` (ending in '/'), or nothing
    // when the file cannot be created or written whole.
    static std::optional<CTemporaryFile> Write(const std::string& folder, std::span<const std::uint8_t> bytes);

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
