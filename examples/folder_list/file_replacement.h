// Replacing a file's contents whole. The new contents go into a temporary
// file in the file's folder, are flushed to disk and take the file's place
// in one rename, so the file holds either the old contents or the new.
//
// A symbolic link is followed: its target is replaced and the link stays.
// What is there must be a regular file that may be written (a file without
// any write permission counts as read-only, also for root); it keeps its
// owner, group and mode. The temporary has no name while it is written
// where the file system allows (O_TMPFILE), is held locked while it exists,
// and a temporary of ours that a killed save left behind (named, unlocked)
// is removed by the next save into that folder.
#pragma once

#include <string>
#include <string_view>

namespace folder_list {

// The prefix of our temporaries' names, which are as long whatever the
// file's name is, so any name the file system takes can be replaced.
inline constexpr std::string_view kTemporaryPrefix = ".folder-list-";

// Replaces the contents of `path` with `data`, or makes the file. Answers
// why it could not (the end of a sentence about `path`); empty on success.
// On failure the file is left as it was and no temporary stays behind.
std::string ReplaceFileContents(const std::string& path, std::string_view data);

}  // namespace folder_list
