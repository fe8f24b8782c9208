// The message log's spy link and its views of what it recorded.
#include "tests/support/message_log.h"

#include <algorithm>
#include <cstdio>

namespace testing_support {

namespace {
// Messages are captured by one static subclass procedure that serves all logs. The log's address
// travels as the link's reference data, and the window handle then finds the label in `m_watched`.
// The views only filter or format `m_entries`, which keeps the order of arrival.
inline constexpr UINT_PTR kSpyId = 0x5E1F;
}  // namespace

MessageLog::~MessageLog() {
    // The links carry this object's address, so they have to come off before it is gone.
    for (const Watched& watched : m_watched) RemoveWindowSubclass(watched.hwnd, &MessageLog::Spy, kSpyId);
}

void MessageLog::Watch(HWND hwnd, std::string label) {
    // Listed before the link is installed, so that Spy finds this label and does not fall back on
    // `m_nextLabel`.
    m_watched.push_back({hwnd, std::move(label)});
    SetWindowSubclass(hwnd, &MessageLog::Spy, kSpyId, reinterpret_cast<DWORD_PTR>(this));
}

void MessageLog::WatchNextCreated(std::string label) {
    // There is no handle to list yet; Spy adds the window under this label when its first message
    // comes.
    m_nextLabel = std::move(label);
    SetCreationSubclass(&MessageLog::Spy, kSpyId, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT MessageLog::Spy(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
    auto* log = reinterpret_cast<MessageLog*>(refData);
    auto it =
        std::find_if(log->m_watched.begin(), log->m_watched.end(), [&](const Watched& w) { return w.hwnd == hwnd; });
    if (it == log->m_watched.end()) {
        // The first message of a window watched from its creation.
        log->m_watched.push_back({hwnd, log->m_nextLabel});
        // push_back may move the vector's storage, so the iterator is taken anew.
        it = log->m_watched.end() - 1;
    }
    // Recorded before passing on, so messages sent while this one is handled come after it in the
    // log.
    log->m_entries.push_back({hwnd, it->label, message, wParam, lParam});
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

std::vector<std::string> MessageLog::Sequence(std::initializer_list<UINT> only) const {
    std::vector<std::string> out;
    for (const LoggedMessage& entry : m_entries) {
        if (only.size() && std::find(only.begin(), only.end(), entry.message) == only.end()) continue;
        out.push_back(entry.label + ":" + MessageName(entry.message));
    }
    return out;
}

std::vector<LoggedMessage> MessageLog::Only(UINT message) const {
    std::vector<LoggedMessage> out;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(out),
                 [&](const LoggedMessage& e) { return e.message == message; });
    return out;
}

int MessageLog::Count(UINT message) const { return static_cast<int>(Only(message).size()); }

std::string MessageLog::Dump() const {
    std::string out = "message log:\n";
    char line[160];
    for (const LoggedMessage& entry : m_entries) {
        // snprintf cuts a line at 159 characters, so a very long label can cost the values and the
        // newline after it.
        std::snprintf(line, sizeof line, "  %s %s wParam=0x%llx lParam=0x%llx\n", entry.label.c_str(),
                      MessageName(entry.message).c_str(), static_cast<unsigned long long>(entry.wParam),
                      static_cast<unsigned long long>(entry.lParam));
        out += line;
    }
    return out;
}

}  // namespace testing_support
