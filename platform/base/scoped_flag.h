// A flag raised for the life of a scope and put back as it was afterwards,
// for "this object is the one changing it" states.
#pragma once

#include <utility>

#pragma GCC visibility push(default)

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag), m_previous(std::exchange(flag, true)) {}
    ~ScopedFlag() { m_flag = m_previous; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

#pragma GCC visibility pop
