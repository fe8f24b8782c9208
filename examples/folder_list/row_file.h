// The folder list's file: one row a line, UTF-8, "\n" after each line.
#pragma once

#include <string>
#include <vector>

namespace folder_list {

struct RowFileResult {
    bool ok = false;
    std::string error;  // Why it failed, for the status line; empty on success.
};

// Reads the rows of `path` into `rows`: each line without its line end ("\n"
// or "\r\n"), empty lines left out. On failure `rows` is left as it was.
RowFileResult ReadRowFile(const std::string& path, std::vector<std::string>& rows);

// Writes `rows` to `path` as a whole or not at all: into a new file beside it,
// flushed to disk, then renamed over the old one. On failure the old file is
// untouched and no new file stays behind.
RowFileResult WriteRowFile(const std::string& path, const std::vector<std::string>& rows);

}  // namespace folder_list
