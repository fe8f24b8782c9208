// The registry of the program's resource records: filled by registrar
// objects at static initialisation, so it is a function-local static.
#include "platform/user/resources.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>
#include <vector>

namespace user {
namespace {

// Keys compare by pointer value, which works because the RT_ constants are small integers cast to
// LPCSTR, not text. The record is borrowed and has lost its static type, so the type key alone
// says what it may be cast back to.
struct Entry {
    LPCSTR type;
    UINT id;
    const void* record;
};

std::vector<Entry>& Registry() {
    // Built inside the first registrar's constructor, so it is destroyed after every static
    // registrar and their destructors can still erase from it.
    static std::vector<Entry> entries;
    return entries;
}

auto FindEntry(LPCSTR type, UINT id) {
    auto& entries = Registry();
    return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.type == type && e.id == id; });
}

void Add(LPCSTR type, UINT id, const void* record) {
    assert(FindEntry(type, id) == Registry().end() && "resource id registered twice");
    Registry().push_back(Entry{type, id, record});
}

// The cast is unchecked: Record must be the type the constructors below pair with this RT_
// constant.
template <class Record>
const Record* Find(LPCSTR type, UINT id) {
    auto it = FindEntry(type, id);
    return it == Registry().end() ? nullptr : static_cast<const Record*>(it->record);
}

}  // namespace

ResourceRegistrar::ResourceRegistrar(UINT id, const DialogTemplate& dialogTemplate) : m_type(RT_DIALOG), m_id(id) {
    Add(m_type, m_id, &dialogTemplate);
}

ResourceRegistrar::ResourceRegistrar(const IconGroup& icon) : m_type(RT_GROUP_ICON), m_id(icon.id) {
    Add(m_type, m_id, &icon);
}

ResourceRegistrar::ResourceRegistrar(const VersionRecord& version) : m_type(RT_VERSION), m_id(version.id) {
    Add(m_type, m_id, &version);
}

ResourceRegistrar::~ResourceRegistrar() {
    auto it = FindEntry(m_type, m_id);
    if (it != Registry().end()) Registry().erase(it);
}

const DialogTemplate* FindDialogTemplate(UINT id) { return Find<DialogTemplate>(RT_DIALOG, id); }
const IconGroup* FindIconGroup(UINT id) { return Find<IconGroup>(RT_GROUP_ICON, id); }
const VersionRecord* FindVersionRecord(UINT id) { return Find<VersionRecord>(RT_VERSION, id); }

UINT ResourceId(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return static_cast<UINT>(reinterpret_cast<UINT_PTR>(name));
    if (name[0] != '#') return 0;
    UINT id = 0;
    const char* end = name + std::strlen(name);
    // The whole rest must be a decimal UINT: "#123" gives 123, while "#", "#12x" and a number too
    // large for UINT give 0.
    auto [last, error] = std::from_chars(name + 1, end, id);
    return error == std::errc() && last == end ? id : 0;
}

bool HasResource(LPCSTR name, LPCSTR type) {
    // A textual type would be compared by address in FindEntry, so it is turned away first.
    if (!IS_INTRESOURCE(type)) return false;
    const UINT id = ResourceId(name);
    return id != 0 && FindEntry(type, id) != Registry().end();
}

}  // namespace user
