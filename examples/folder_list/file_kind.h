// The reason a path that is not a regular file is neither read nor
// replaced, for the status line.
#pragma once

#include <sys/types.h>

#include <string>

namespace folder_list {

// "it is a folder", "it is a named pipe (FIFO)", ... for a file of `mode`
// that is not a regular file; empty for a regular one.
std::string NotARegularFile(mode_t mode);

}  // namespace folder_list
