// Encoding, decoding and naming of item id lists.
#include "platform/shell/item_ids.h"

#include <cstring>

#include "platform/base/utf8.h"

namespace shell {
namespace {

// Packs steps of the namespace into a flat byte list and unpacks them again, then derives paths
// and names from the unpacked steps. An item is a two-byte count that includes itself, a kind byte
// and the name; a place adds a zero byte and its path. A zero count ends the list. Append and
// Decode must agree on this layout, while PathOf and DisplayNameOf see only decoded items.
inline constexpr std::size_t kCountBytes = sizeof(USHORT);

// Copied rather than read through a pointer, since items may have odd lengths and leave the next
// count unaligned.
USHORT CountAt(const BYTE* at) {
    USHORT count;
    std::memcpy(&count, at, sizeof(count));
    return count;
}

std::size_t ListSize(LPCITEMIDLIST list) {
    const BYTE* bytes = reinterpret_cast<const BYTE*>(list);
    // A single child "ab" has count 2 + 1 + 2 = 5, so the loop stops at 5 and the list takes 7
    // bytes with its terminator.
    std::size_t size = 0;
    while (const USHORT count = CountAt(bytes + size)) size += count;
    return size + kCountBytes;
}

}  // namespace

IdBytes EmptyList() { return IdBytes(kCountBytes, 0); }

IdBytes Append(const IdBytes& list, const ItemId& item) {
    std::string payload(1, static_cast<char>(item.kind));
    payload += item.name;
    // Decode splits at the first zero byte, so a place's name must not contain one.
    if (item.kind == ItemKind::Place) {
        payload += '\0';
        payload += item.path;
    }
    const std::size_t count = kCountBytes + payload.size();
    // Drops the old terminator, so `list` must hold at least that: start from EmptyList(), not
    // from an empty vector.
    IdBytes out(list.begin(), list.end() - kCountBytes);
    const USHORT count16 = static_cast<USHORT>(count);
    out.insert(out.end(), reinterpret_cast<const BYTE*>(&count16), reinterpret_cast<const BYTE*>(&count16) + 2);
    out.insert(out.end(), payload.begin(), payload.end());
    out.insert(out.end(), kCountBytes, 0);
    return out;
}

std::vector<ItemId> Decode(LPCITEMIDLIST list) {
    std::vector<ItemId> items;
    if (!list) return items;
    const BYTE* at = reinterpret_cast<const BYTE*>(list);
    while (const USHORT count = CountAt(at)) {
        // A count of 1 would make the length below wrap round, and 2 would leave an empty payload,
        // on which substr(1) throws.
        if (count <= kCountBytes) break;  // Not one of ours: the list ends here.
        const std::string payload(reinterpret_cast<const char*>(at + kCountBytes), count - kCountBytes);
        ItemId item;
        item.kind = static_cast<ItemKind>(payload[0]);
        const std::string rest = payload.substr(1);
        if (item.kind == ItemKind::Place) {
            const std::size_t zero = rest.find('\0');
            item.name = rest.substr(0, zero);
            item.path = zero == std::string::npos ? std::string() : rest.substr(zero + 1);
        } else {
            item.name = rest;
        }
        items.push_back(std::move(item));
        at += count;
    }
    return items;
}

IdBytes BytesOf(LPCITEMIDLIST list) {
    if (!list) return EmptyList();
    const BYTE* bytes = reinterpret_cast<const BYTE*>(list);
    return IdBytes(bytes, bytes + ListSize(list));
}

LPITEMIDLIST ToTaskMemory(const IdBytes& bytes) {
    LPMALLOC allocator = nullptr;
    if (SHGetMalloc(&allocator) != S_OK) return nullptr;
    void* block = allocator->Alloc(bytes.size());
    // The block outlives this reference to the allocator; it passes to the caller.
    allocator->Release();
    if (block) std::memcpy(block, bytes.data(), bytes.size());
    return static_cast<LPITEMIDLIST>(block);
}

// A place restarts the path and a child extends it: Computer, place "/", child "usr" gives "/usr".
// A child with no path before it has none either.
std::optional<std::string> PathOf(const std::vector<ItemId>& items) {
    std::optional<std::string> path;
    for (const ItemId& item : items) {
        switch (item.kind) {
            case ItemKind::Place:
                path = item.path;
                break;
            case ItemKind::Computer:
                path.reset();
                break;
            case ItemKind::Child:
                if (!path) return std::nullopt;
                if (path->empty() || path->back() != '/') *path += '/';
                *path += item.name;
                break;
            default:
                return std::nullopt;
        }
    }
    return path;
}

std::string ShownName(const std::string& name) { return utf8::Sanitised(name); }

std::string DisplayNameOf(const std::vector<ItemId>& items) {
    if (items.empty()) return "Desktop";
    return items.back().kind == ItemKind::Computer ? "Computer" : ShownName(items.back().name);
}

}  // namespace shell
