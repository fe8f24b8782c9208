// The demo's version record carries the project's one version, 1.0.0.1, in
// its numbers and in its strings.
#include <gtest/gtest.h>

#include <string>

#include "platform/user/resources.h"
#include "slatline_version.h"

namespace {

TEST(VersionRecord, FollowsTheProjectVersion) {
    const user::VersionRecord* record = user::FindVersionRecord(1);
    ASSERT_TRUE(record);
    const WORD expected[4] = {1, 0, 0, 1};
    for (int part = 0; part < 4; ++part) {
        EXPECT_EQ(record->fileVersion[part], expected[part]) << part;
        EXPECT_EQ(record->productVersion[part], expected[part]) << part;
    }
    EXPECT_STREQ(slatline::kVersionText, "1.0.0.1");
    // Counts the matching strings, because a record lacking both keys would otherwise pass without
    // a single comparison.
    int found = 0;
    for (int i = 0; i < record->stringCount; ++i) {
        const std::string key = record->strings[i].key;
        if (key == "FileVersion" || key == "ProductVersion") {
            EXPECT_STREQ(record->strings[i].value, "1.0.0.1") << key;
            ++found;
        }
    }
    EXPECT_EQ(found, 2);
}

}  // namespace
