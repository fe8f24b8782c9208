// The folder list's file (its format in row_format.h): read only from a
// regular file and within the format's limits, written whole or not at all.
#pragma once

#include <string>
#include <vector>

namespace folder_list {

struct RowFileResult {
    bool ok = false;
    // Why it failed, for the status line, naming the user's file (its end
    // when the path is long); empty on success.
    std::string error;
};

// Reads the rows of `path` into `rows`. Only a regular file is read (a
// folder, a named pipe or a device is refused without being read from), and
// only one within kMaxFileBytes whose lines the format takes. On failure
// `rows` is left as it was.
RowFileResult ReadRowFile(const std::string& path, std::vector<std::string>& rows);

// Writes `rows` to `path` whole or not at all (file_replacement.h), or
// refuses them when the file could not give them back as they are. On
// failure the old file is untouched and no new file stays behind.
RowFileResult WriteRowFile(const std::string& path, const std::vector<std::string>& rows);

}  // namespace folder_list
