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
#include "platform/shell/natural_order.h"

namespace shell {

// The folders under a list's place, sorted as a person expects. Hidden (dot)
// folders are left out; a folder that cannot be read has none.
std::vector<Folder> ListFolders(const IdBytes& parent);
// The same, put in order as they are taken (natural_order.h).
FolderList ListFoldersInOrder(const IdBytes& parent);
// Whether the place holds at least one folder that ListFolders would list.
bool HasFolders(const IdBytes& parent);
// The list of a special folder number, none when it is unknown or missing.
std::optional<IdBytes> SpecialFolder(int csidl);
bool IsFolderPath(const std::string& path);
// An absolute path with each run of separators as one and no separator at
// the end ("/usr//lib/" is "/usr/lib"); none for a relative path or one
// that steps through "." or "..", which names no place of the tree as written.
std::optional<std::string> NormalFolderPath(std::string_view path);
// Whether the folder `inner` lies inside `outer` (or is it).
bool IsInside(const std::string& inner, const std::string& outer);

}  // namespace shell
