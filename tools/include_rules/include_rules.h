// The include rule: which folder's files may include which headers, read from
// a table, and a check of every quoted #include of a source tree against it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace include_rules {

// One folder of the table: what it may include, and, when it keeps some
// headers to itself, the ones it offers to the others.
struct Folder {
    std::set<std::string> uses;                          // Folders whose public headers it may include.
    std::set<std::string> usesWhole;                     // Folders whose every header it may include (their tests).
    bool usesEveryFolder = false;                        // "*": every folder's public headers.
    std::optional<std::set<std::string>> publicHeaders;  // Paths inside the folder; a "dir/*" entry covers dir.
};

struct Table {
    std::map<std::string, Folder> folders;  // By path from the root, "" never.
};

struct ParseResult {
    Table table;
    std::vector<std::string> errors;  // "line N: why".
};

// The table's text: lines "FOLDER: USED..." and "public FOLDER: HEADER...";
// '#' starts a comment. A used folder ending in "/*" may be included whole.
ParseResult Parse(const std::string& text);

struct Violation {
    std::string file;  // Path from the root.
    int line = 0;
    std::string included;
    std::string why;
};

// Checks every .h and .cpp under `root` (leaving out hidden folders and those
// whose name starts with "build"). A file outside every folder of the table
// is a violation too, so that a new folder is placed in it.
std::vector<Violation> Check(const Table& table, const std::filesystem::path& root);

}  // namespace include_rules
