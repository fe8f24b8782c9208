// Finding the entry of a message in a chain of message tables. Every message
// a window receives asks, so the way of a fixed message is inline: one look
// at the chain's index.
#pragma once

#include <bitset>
#include <utility>
#include <vector>

#include "platform/framework/message_crackers.h"
#include "platform/framework/message_map.h"

namespace framework {

enum class Lookup {
    Ordinary,   // Messages, registered messages, commands and notifications sent to the object itself.
    Reflected,  // Notifications the object's parent reflects back to it.
};

// A chain's fixed-message entries by message number, the first of each
// number in search order. Tables are static, so each chain's index is built
// once, at its first lookup, and serves every message that only a fixed
// entry can match. Most messages a window receives have no entry: below
// WM_USER a bit per number answers those without a search.
class FixedIndex {
public:
    explicit FixedIndex(const MessageMap* map);

    const MessageEntry* Find(UINT message) const {
        if (message < m_listed.size() && !m_listed.test(message)) return nullptr;
        return Search(message);
    }

private:
    using Slot = std::pair<UINT, const MessageEntry*>;
    const MessageEntry* Search(UINT message) const;

    std::vector<Slot> m_entries;
    std::bitset<WM_USER> m_listed;
};

// Commands, notifications and registered messages depend on more than the
// message number (parameters, numbers assigned at run time); every other
// message can match fixed entries only.
inline bool OnlyFixedEntriesMatch(UINT message) {
    return message != WM_COMMAND && message != WM_NOTIFY &&
           (message < WM_REGISTERED_FIRST || message > WM_REGISTERED_LAST);
}

// The index of the chain that starts at `map`, built at the chain's first
// lookup and kept on the table.
const FixedIndex& BuildIndex(const MessageMap* map);
inline const FixedIndex& IndexOf(const MessageMap* map) { return map->fixedIndex ? *map->fixedIndex : BuildIndex(map); }
// The first entry matching the message, trying every table of the chain in
// turn: the way of the messages a fixed entry cannot match.
const MessageEntry* MatchEntry(const MessageMap* map, Lookup lookup, UINT message, RawParams raw);

// The first entry matching the message, from `map` towards the root; null
// when none does.
inline const MessageEntry* FindEntry(const MessageMap* map, Lookup lookup, UINT message, RawParams raw) {
    if (!map || !OnlyFixedEntriesMatch(message)) return MatchEntry(map, lookup, message, raw);
    if (lookup != Lookup::Ordinary) return nullptr;
    return IndexOf(map).Find(message);
}

// Whether no entry of the chain that starts at `map` can match the message:
// a fixed message that the chain's index does not list. One look for most
// messages, so a window's object answers them without searching at all.
inline bool NoEntryMatches(const MessageMap* map, UINT message) {
    if (!map || !OnlyFixedEntriesMatch(message)) return false;
    return !IndexOf(map).Find(message);
}

}  // namespace framework
