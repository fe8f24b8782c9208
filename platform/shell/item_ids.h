// Our item ids and the lists made of them. An item id is one step in the
// namespace: a place (a named folder with a path of its own: the home
// folder, the file system's root, a volume), the "Computer" (no path), or a
// child folder (a name below the step before it). Lists are kept as their
// bytes; the task allocator gets a copy when one is handed out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/shell/shell.h"

namespace shell {

enum class ItemKind : BYTE { Place = 1, Computer = 2, Child = 3 };

struct ItemId {
    ItemKind kind = ItemKind::Child;
    std::string name;  // The bytes as the file system has them; may be invalid UTF-8.
    std::string path;  // A place's own path.
};

// A list's bytes, the terminating zero count included.
using IdBytes = std::vector<BYTE>;

IdBytes EmptyList();
IdBytes Append(const IdBytes& list, const ItemId& item);
std::vector<ItemId> Decode(LPCITEMIDLIST list);
inline LPCITEMIDLIST AsList(const IdBytes& bytes) { return reinterpret_cast<LPCITEMIDLIST>(bytes.data()); }
IdBytes BytesOf(LPCITEMIDLIST list);
// A copy in task-allocator memory; null when it has none left.
LPITEMIDLIST ToTaskMemory(const IdBytes& bytes);

// The file-system path of the place a list names; none for the desktop and
// the Computer.
std::optional<std::string> PathOf(const std::vector<ItemId>& items);
inline std::optional<std::string> PathOf(const IdBytes& list) { return PathOf(Decode(AsList(list))); }
// What a person sees for the last step: its name with every invalid UTF-8
// sequence shown as U+FFFD; "Desktop" for the empty list.
std::string DisplayNameOf(const std::vector<ItemId>& items);
// A name as shown: invalid UTF-8 sequences as U+FFFD.
std::string ShownName(const std::string& name);

}  // namespace shell
