/*
 * Reads a table of folder permissions and checks a source tree's quoted includes against it. Parse
 * turns the text into a Table and gathers errors as it goes, so a faulty line doesn't stop the
 * rest from being read. Check walks the tree, turns each include it can find into a path from the
 * root, and asks Refusal for a reason to report. Refusal depends on Check having already
 * established that the including file has an owner in the table.
 */
#include "tools/include_rules/include_rules.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace include_rules {
namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The slash test keeps "tools2/a.h" out of "tools", which a bare prefix comparison would let in. A
// path equal to the folder is not inside it.
bool IsInside(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The longest folder of the table that holds `path`, or null.
const std::pair<const std::string, Folder>* Owner(const Table& table, const std::string& path) {
    const std::pair<const std::string, Folder>* owner = nullptr;
    for (const auto& entry : table.folders) {
        // Folders may nest: with both "tools" and "tools/scenario" in the table,
        // "tools/scenario/keys.h" belongs to the second, and the rules of "tools" do not apply to
        // it.
        if (IsInside(path, entry.first) && (!owner || entry.first.size() > owner->first.size())) owner = &entry;
    }
    return owner;
}

bool IsPublic(const Folder& folder, const std::string& inside) {
    // No set at all means the folder hides nothing, while a set that is present but empty, from a
    // public line without items, offers no header to the others.
    if (!folder.publicHeaders) return true;
    for (const std::string& header : *folder.publicHeaders) {
        if (header == inside) return true;
        if (header.ends_with("/*") && IsInside(inside, header.substr(0, header.size() - 2))) return true;
    }
    return false;
}

// Why `from` may not include `header`, or nothing when it may.
std::optional<std::string> Refusal(const Table& table, const std::string& from, const std::string& header) {
    const auto* user = Owner(table, from);
    const auto* owner = Owner(table, header);
    if (!owner) return "its folder is not in the table";
    // Both pointers lead into the same map, so equal addresses mean the same folder, which may
    // include its own private headers.
    if (user == owner) return std::nullopt;
    // `user` is used without a null test: Check reports a file without an owner and moves on
    // before it gets here.
    const Folder& rules = user->second;
    // Tested ahead of IsPublic, because a folder used whole also opens its private headers.
    if (rules.usesWhole.contains(owner->first)) return std::nullopt;
    const bool used = rules.usesEveryFolder || rules.uses.contains(owner->first);
    if (!used) return user->first + " may not use " + owner->first;
    // The extra 1 drops the slash: for the owner "toolbar", "toolbar/temporary_file.h" is looked
    // up as "temporary_file.h", the form the public lines use.
    if (!IsPublic(owner->second, header.substr(owner->first.size() + 1))) return "a private header of " + owner->first;
    return std::nullopt;
}

bool IsSkipped(const std::filesystem::path& folder) {
    const std::string name = folder.filename().string();
    return name.starts_with(".") || name.starts_with("build");
}

}  // namespace

ParseResult Parse(const std::string& text) {
    ParseResult result;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            if (!Words(line).empty()) result.errors.push_back("line " + std::to_string(number) + ": no ':'");
            continue;
        }
        std::vector<std::string> head = Words(line.substr(0, colon));
        const std::vector<std::string> items = Words(line.substr(colon + 1));
        // Two words are accepted here just when the first is "public"; "public: base" has one word
        // before the colon and so describes a folder of that name.
        const bool publicLine = head.size() == 2 && head[0] == "public";
        if (head.size() != 1 && !publicLine) {
            result.errors.push_back("line " + std::to_string(number) + ": one folder before ':'");
            continue;
        }
        // Indexing creates the entry, so a folder with no items still counts as known, and
        // repeated lines for one folder add to its uses.
        Folder& folder = result.table.folders[head.back()];
        if (publicLine) {
            // Unlike the uses, this set is replaced: a second public line for the same folder
            // discards the headers of the first.
            folder.publicHeaders.emplace(items.begin(), items.end());
            continue;
        }
        for (const std::string& item : items) {
            if (item == "*")
                folder.usesEveryFolder = true;
            else if (item.ends_with("/*"))
                folder.usesWhole.insert(item.substr(0, item.size() - 2));
            else
                folder.uses.insert(item);
        }
    }
    // Runs after the last line has been read, so a folder may use one that is described further
    // down.
    for (const auto& [name, folder] : result.table.folders) {
        for (const auto* used : {&folder.uses, &folder.usesWhole}) {
            for (const std::string& other : *used) {
                if (!result.table.folders.contains(other)) result.errors.push_back(name + " uses unknown " + other);
            }
        }
    }
    return result;
}

std::vector<Violation> Check(const Table& table, const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    static const std::regex kInclude(R"(^\s*#\s*include\s+"([^"]+)\")");
    std::vector<Violation> violations;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory()) {
            // Stops the descent into this folder; the iterator then goes on with its next sibling.
            if (IsSkipped(it->path())) it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        const std::string file = fs::relative(it->path(), root).generic_string();
        if (!Owner(table, file)) {
            violations.push_back({file, 0, "", "its folder is not in the table"});
            continue;
        }
        std::ifstream in(it->path());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, kInclude)) continue;
            // A name beside the file is the file's own folder; otherwise it is
            // from the root, and one found in neither is left to the compiler.
            const fs::path beside = it->path().parent_path() / match[1].str();
            // Ends up as a normalized path from the root, which Owner needs for its prefix
            // comparison: "../base/a.h" included from "toolbar" becomes "base/a.h".
            std::string header;
            if (fs::exists(beside))
                header = fs::relative(beside, root).lexically_normal().generic_string();
            else if (fs::exists(root / match[1].str()))
                header = fs::path(match[1].str()).lexically_normal().generic_string();
            else
                continue;
            if (auto why = Refusal(table, file, header)) violations.push_back({file, number, header, *why});
        }
    }
    return violations;
}

}  // namespace include_rules
