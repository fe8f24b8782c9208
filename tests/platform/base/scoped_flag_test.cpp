// The scoped flag: raised for its scope, and put back as it was, so that a
// nested scope leaves the outer one's flag raised.
#include "platform/base/scoped_flag.h"

#include <gtest/gtest.h>

namespace {

TEST(ScopedFlag, PutsBackWhatItFoundAlsoWhenNested) {
    bool flag = false;
    {
        const ScopedFlag outer(flag);
        EXPECT_TRUE(flag);
        {
            const ScopedFlag inner(flag);
            EXPECT_TRUE(flag);
        }
        EXPECT_TRUE(flag) << "the inner scope lowered the outer one's flag";
    }
    EXPECT_FALSE(flag);
}

}  // namespace
