// Matching messages against table entries, and calling an entry's handler
// through its cracker.
#include "platform/framework/message_dispatch.h"

#include <algorithm>
#include <deque>

#include "platform/framework/cmd_target.h"
#include "platform/framework/dc.h"
#include "platform/framework/wnd.h"

namespace framework {
namespace {

// Finds the table entry for a message and calls its handler. Messages that only fixed entries can
// match are looked up in a FixedIndex, built once for each chain; the others go through
// MatchEntry, which tests the entries one by one with the ordinary or the reflected matcher. Both
// ways prefer the derived class's entry over its base's. InvokeEntry then unpacks the parameters
// through the cracker stored in the entry.
bool IsCommand(const MessageEntry& entry, UINT message, RawParams raw) {
    const CommandParams command = UnpackCommand(raw);
    return message == WM_COMMAND && command.code == entry.code &&
           (entry.kind != EntryKind::Command || command.id == entry.id);
}

bool IsNotify(const MessageEntry& entry, UINT message, RawParams raw) {
    // lParam is a header pointer only for WM_NOTIFY, so it is not interpreted for other messages.
    // Reflected entries skip the id test, since the control is receiving its own notification.
    const NMHDR* header = message == WM_NOTIFY ? UnpackNotify(raw) : nullptr;
    return header && header->code == entry.code && (entry.kind != EntryKind::Notify || header->idFrom == entry.id);
}

bool MatchesOrdinary(const MessageEntry& entry, UINT message, RawParams raw) {
    switch (entry.kind) {
        case EntryKind::Message:
            return entry.message == message;
        case EntryKind::Registered:
            // The number is read at each match because it may be assigned after the table is
            // built; the zero test keeps an unset number from matching message 0.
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

FixedIndex::FixedIndex(const MessageMap* map) {
    // Walking from the derived class to the root puts the entries in search order, which the steps
    // below rely on.
    for (; map; map = map->base) {
        for (std::size_t i = 0; i < map->count; ++i) {
            const MessageEntry& entry = map->entries[i];
            if (entry.kind != EntryKind::Message) continue;
            m_entries.emplace_back(entry.message, &entry);
            // Numbers from WM_USER up have no bit; Find searches for them directly.
            if (entry.message < m_listed.size()) m_listed.set(entry.message);
        }
    }
    // The sort must be stable: if a class and its base both handle WM_SIZE, the class's entry
    // stays first and is the one std::unique keeps.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Slot& a, const Slot& b) { return a.first < b.first; });
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                [](const Slot& a, const Slot& b) { return a.first == b.first; }),
                    m_entries.end());
}

const MessageEntry* FixedIndex::Search(UINT message) const {
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), message,
                                        [](const Slot& slot, UINT number) { return slot.first < number; });
    // lower_bound may stop at a larger number: with slots 5 and 15, a search for 10 lands on 15,
    // so equality must be tested.
    return found != m_entries.end() && found->first == message ? found->second : nullptr;
}

const FixedIndex& BuildIndex(const MessageMap* map) {
    static std::deque<FixedIndex> indexes;  // Never moves what it holds.
    map->fixedIndex = &indexes.emplace_back(map);
    return *map->fixedIndex;
}

const MessageEntry* MatchEntry(const MessageMap* map, Lookup lookup, UINT message, RawParams raw) {
    const auto matches = lookup == Lookup::Ordinary ? MatchesOrdinary : MatchesReflected;
    for (; map; map = map->base) {
        for (std::size_t i = 0; i < map->count; ++i) {
            if (matches(map->entries[i], message, raw)) return &map->entries[i];
        }
    }
    return nullptr;
}

// Defined here so that message_map.h can manage with forward declarations of CWnd and CDC.
CWnd* WindowObjectFromHandle(HWND hWnd) { return CWnd::FromHandle(hWnd); }
CDC* DcObjectFromHandle(HDC hDC) { return CDC::FromHandle(hDC); }

// The handler was stored as a member of CCmdTarget, so target must really be an object of the
// handler's class, as it is when the entry comes from the target's own chain.
LRESULT InvokeEntry(const MessageEntry& entry, CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
    return std::visit([&](const auto& bound) { return bound.Call(target, {wParam, lParam}); }, entry.handler);
}

}  // namespace framework
