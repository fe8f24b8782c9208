// The namespace a person on this desktop expects: the desktop at the root,
// under it the home folder, its well-known folders that exist and the
// Computer; under the Computer the file system from "/" and the mounted
// volumes; under every folder with a path its sub-folders, read when asked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/item_ids.h"

namespace shell {

struct Folder {
    IdBytes id;                  // The whole list, from the desktop down.
    std::string displayName;     // Valid UTF-8.
    bool mayHaveFolders = true;  // False for a link back up its own path, which would loop.
};

// The folders under a list's place, sorted as a person expects. Hidden (dot)
// folders are left out; a folder that cannot be read has none.
std::vector<Folder> ListFolders(const IdBytes& parent);
// Whether the place holds at least one folder that ListFolders would list.
bool HasFolders(const IdBytes& parent);
// The list of a special folder number, none when it is unknown or missing.
std::optional<IdBytes> SpecialFolder(int csidl);
bool IsFolderPath(const std::string& path);
// Whether the folder `inner` lies inside `outer` (or is it).
bool IsInside(const std::string& inner, const std::string& outer);
// Case-insensitive, with runs of digits compared by their numbers.
bool NaturalLess(std::string_view a, std::string_view b);
// A key whose plain byte order is NaturalLess's order: made once per name,
// so that sorting many compares bytes only.
std::string NaturalKey(std::string_view name);
// `folders` in the natural order of their shown names.
std::vector<Folder> SortedNaturally(std::vector<Folder> folders);

}  // namespace shell
