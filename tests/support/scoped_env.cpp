/*
 * Saves a copy of a variable's old value before changing it and restores it on destruction, where
 * null stands for unset, not for empty.
 */
#include "tests/support/scoped_env.h"

#include <cstdlib>

namespace testing_support {

namespace {

void Assign(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

}  // namespace

// Only the pointer to `name` is kept, so that string has to outlive the object.
ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    Assign(name, value);
}

ScopedEnv::~ScopedEnv() { Assign(m_name, m_old ? m_old->c_str() : nullptr); }

}  // namespace testing_support
