// The end of a long path, for the status line.
#include "shown_path.h"

namespace folder_list {

std::string ShownPath(const std::string& path) {
    if (path.size() <= kMaxShownPathBytes) return path;
    constexpr std::string_view kEllipsis = "...";
    std::size_t start = path.size() - (kMaxShownPathBytes - kEllipsis.size());
    // Never from the middle of a UTF-8 character: its continuation bytes are 10xxxxxx.
    while (start < path.size() && (static_cast<unsigned char>(path[start]) & 0xC0) == 0x80) ++start;
    return std::string(kEllipsis) + path.substr(start);
}

}  // namespace folder_list
