// Under callgrind started with --collect-atstart=no, collection is on for
// the life of one of these only, and what it counted is dumped on its own,
// named; one without a name adds to the next that has one. Outside
// callgrind the requests cost nothing.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

namespace bench {

class CountedByCallgrind {
public:
    explicit CountedByCallgrind(const char* name) : m_name(name) { Toggle(); }
    ~CountedByCallgrind() {
        Toggle();
#ifdef CALLGRIND_DUMP_STATS_AT
        if (m_name != nullptr) CALLGRIND_DUMP_STATS_AT(m_name);
#endif
    }
    CountedByCallgrind(const CountedByCallgrind&) = delete;
    CountedByCallgrind& operator=(const CountedByCallgrind&) = delete;

private:
    static void Toggle() {
#ifdef CALLGRIND_TOGGLE_COLLECT
        CALLGRIND_TOGGLE_COLLECT;
#endif
    }
    const char* m_name;
};

}  // namespace bench
