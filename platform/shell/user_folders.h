// The user's well-known folders as the desktop names them. The desktop keeps
// them in the XDG user-directories file ($XDG_CONFIG_HOME/user-dirs.dirs, or
// ~/.config/user-dirs.dirs), written in the user's language ("Bureau",
// "Dokumente"); without the file, or for a folder it leaves out, the folder
// is the file's default under the home folder ("Desktop", "Documents").
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell {

enum class UserFolder { Desktop, Documents, Downloads, Music, Pictures, Videos };

// The folder's path, none when the file turns it off (names the home folder
// itself for it). Whether the folder exists is not asked.
std::optional<std::string> UserFolderPath(UserFolder folder, const std::string& home);
// The paths of all of them, in the order of UserFolder, those turned off and
// those that name a folder already listed left out.
std::vector<std::string> UserFolderPaths(const std::string& home);

}  // namespace shell
