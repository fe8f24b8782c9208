// Matching messages against table entries, and calling an entry's handler
// through its cracker.
#include "platform/framework/message_dispatch.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <utility>
#include <vector>

#include "platform/framework/cmd_target.h"
#include "platform/framework/dc.h"
#include "platform/framework/wnd.h"

namespace framework {
namespace {

bool IsCommand(const MessageEntry& entry, UINT message, RawParams raw) {
    const CommandParams command = UnpackCommand(raw);
    return message == WM_COMMAND && command.code == entry.code &&
           (entry.kind != EntryKind::Command || command.id == entry.id);
}

bool IsNotify(const MessageEntry& entry, UINT message, RawParams raw) {
    const NMHDR* header = message == WM_NOTIFY ? UnpackNotify(raw) : nullptr;
    return header && header->code == entry.code && (entry.kind != EntryKind::Notify || header->idFrom == entry.id);
}

bool MatchesOrdinary(const MessageEntry& entry, UINT message, RawParams raw) {
    switch (entry.kind) {
        case EntryKind::Message:
            return entry.message == message;
        case EntryKind::Registered:
            return entry.registered && *entry.registered != 0 && *entry.registered == message;
        case EntryKind::Command:
            return IsCommand(entry, message, raw);
        case EntryKind::Notify:
            return IsNotify(entry, message, raw);
        case EntryKind::ReflectedCommand:
        case EntryKind::ReflectedNotify:
            return false;
    }
    return false;
}

bool MatchesReflected(const MessageEntry& entry, UINT message, RawParams raw) {
    switch (entry.kind) {
        case EntryKind::ReflectedCommand:
            return IsCommand(entry, message, raw);
        case EntryKind::ReflectedNotify:
            return IsNotify(entry, message, raw);
        default:
            return false;
    }
}

}  // namespace

// A chain's fixed-message entries by message number, the first of each
// number in search order. Tables are static, so each chain's index is built
// once, at its first lookup, and serves every message that only a fixed
// entry can match. Most messages a window receives have no entry: below
// WM_USER a bit per number answers those without a search.
class FixedIndex {
public:
    explicit FixedIndex(const MessageMap* map) {
        for (; map; map = map->base) {
            for (std::size_t i = 0; i < map->count; ++i) {
                const MessageEntry& entry = map->entries[i];
                if (entry.kind != EntryKind::Message) continue;
                m_entries.emplace_back(entry.message, &entry);
                if (entry.message < m_listed.size()) m_listed.set(entry.message);
            }
        }
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Slot& a, const Slot& b) { return a.first < b.first; });
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                    [](const Slot& a, const Slot& b) { return a.first == b.first; }),
                        m_entries.end());
    }

    const MessageEntry* Find(UINT message) const {
        if (message < m_listed.size() && !m_listed.test(message)) return nullptr;
        const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), message,
                                            [](const Slot& slot, UINT number) { return slot.first < number; });
        return found != m_entries.end() && found->first == message ? found->second : nullptr;
    }

private:
    using Slot = std::pair<UINT, const MessageEntry*>;
    std::vector<Slot> m_entries;
    std::bitset<WM_USER> m_listed;
};

namespace {

const FixedIndex& IndexOf(const MessageMap* map) {
    if (!map->fixedIndex) {
        static std::deque<FixedIndex> indexes;  // Never moves what it holds.
        map->fixedIndex = &indexes.emplace_back(map);
    }
    return *map->fixedIndex;
}

// Commands, notifications and registered messages depend on more than the
// message number (parameters, numbers assigned at run time); every other
// message can match fixed entries only.
bool OnlyFixedEntriesMatch(UINT message) {
    return message != WM_COMMAND && message != WM_NOTIFY &&
           (message < WM_REGISTERED_FIRST || message > WM_REGISTERED_LAST);
}

}  // namespace

CWnd* WindowObjectFromHandle(HWND hWnd) { return CWnd::FromHandle(hWnd); }
CDC* DcObjectFromHandle(HDC hDC) { return CDC::FromHandle(hDC); }

const MessageEntry* FindEntry(const MessageMap* map, Lookup lookup, UINT message, RawParams raw) {
    if (map && OnlyFixedEntriesMatch(message)) {
        return lookup == Lookup::Ordinary ? IndexOf(map).Find(message) : nullptr;
    }
    const auto matches = lookup == Lookup::Ordinary ? MatchesOrdinary : MatchesReflected;
    for (; map; map = map->base) {
        for (std::size_t i = 0; i < map->count; ++i) {
            if (matches(map->entries[i], message, raw)) return &map->entries[i];
        }
    }
    return nullptr;
}

LRESULT InvokeEntry(const MessageEntry& entry, CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
    return std::visit([&](const auto& bound) { return bound.Call(target, {wParam, lParam}); }, entry.handler);
}

}  // namespace framework
