// The demo's version record carries the project's one version, the one
// CMake's project() names, in its numbers and in its strings.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/user/resources.h"
#include "slatline_version.h"

namespace {

// "1.2.3.4" as its four numbers; a part missing reads as 0.
std::vector<WORD> PartsOf(const std::string& version) {
    std::vector<WORD> parts;
    std::istringstream words(version);
    for (std::string part; std::getline(words, part, '.');) parts.push_back(static_cast<WORD>(std::stoul(part)));
    parts.resize(4, 0);
    return parts;
}

TEST(VersionRecord, FollowsTheProjectVersion) {
    const std::string project = SLATLINE_PROJECT_VERSION;
    const std::vector<WORD> expected = PartsOf(project);
    const user::VersionRecord* record = user::FindVersionRecord(1);
    ASSERT_TRUE(record);
    for (int part = 0; part < 4; ++part) {
        EXPECT_EQ(record->fileVersion[part], expected[part]) << part;
        EXPECT_EQ(record->productVersion[part], expected[part]) << part;
    }
    EXPECT_EQ(slatline::kVersionText, project);
    int found = 0;
    for (int i = 0; i < record->stringCount; ++i) {
        const std::string key = record->strings[i].key;
        if (key == "FileVersion" || key == "ProductVersion") {
            EXPECT_EQ(record->strings[i].value, project) << key;
            ++found;
        }
    }
    EXPECT_EQ(found, 2);
}

}  // namespace
