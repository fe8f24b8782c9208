// A path as the status line shows it: short enough that what is said about
// it stays in sight.
#pragma once

#include <cstddef>
#include <string>

namespace folder_list {

inline constexpr std::size_t kMaxShownPathBytes = 40;

// `path` itself when it is at most kMaxShownPathBytes long; otherwise "..."
// and its end, which names the file, cut between characters.
std::string ShownPath(const std::string& path);

}  // namespace folder_list
