// The order a person expects of folder names: case-insensitive, with runs of
// digits compared by their numbers ("file2" before "file10"), and a list of
// folders put in that order as it is taken, its first rows soonest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/shell/item_ids.h"

namespace shell {

struct Folder {
    IdBytes id;                  // The whole list, from the desktop down.
    std::string displayName;     // Valid UTF-8.
    bool mayHaveFolders = true;  // False for a link back up its own path, which would loop.
};

// Case-insensitive, with runs of digits compared by their numbers.
bool NaturalLess(std::string_view a, std::string_view b);
// A key whose plain byte order is NaturalLess's order: made once per name,
// so that sorting many compares bytes only.
std::string NaturalKey(std::string_view name);

// Folders handed out in order, a batch at a time. Sorted by their names,
// the first batch costs a partial sort of all of them and a sort of the
// batch; the rest are sorted once, when the first of them is taken. Each
// name's key is made once.
class FolderList {
public:
    FolderList() = default;
    // `folders` in the order given, or in the natural order of their names.
    FolderList(std::vector<Folder> folders, bool sortByName);

    std::size_t Size() const { return m_folders.size(); }
    bool Done() const { return m_next == m_folders.size(); }
    // The next `count` folders in order, fewer at the end.
    std::vector<Folder> TakeNext(std::size_t count);

private:
    std::vector<Folder> m_folders;
    std::vector<std::pair<std::string, std::uint32_t>> m_keys;  // Empty when the order is given.
    std::size_t m_ordered = 0;                                  // Of m_keys, at the front, in order.
    std::size_t m_next = 0;
};

}  // namespace shell
