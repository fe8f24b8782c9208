// The include rule over the whole tree, and the check itself on small trees
// planted with the violations it is there to catch.
#include "tools/include_rules/include_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using include_rules::Violation;

// A file that cannot be opened reads as empty text, with no error raised here.
std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parent folders come first because an output stream makes none. Writing to a path again
// replaces its old text, and the unnamed stream closes at the end of the statement, so the file is
// complete before a check reads it.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// With the variable unset this is an empty path, which the tests of the real tree assert against
// before they go on.
fs::path SourceRoot() {
    const char* root = std::getenv("SLATLINE_SOURCE_DIR");
    return root ? fs::path(root) : fs::path();
}

// Errors in the table fail the calling test through EXPECT, since ASSERT cannot be used in a
// function that returns a value; the test still gets the table and runs on.
include_rules::Table RepositoryTable() {
    const auto parsed = include_rules::Parse(Read(SourceRoot() / "cmake/include_rules.txt"));
    EXPECT_EQ(parsed.errors, std::vector<std::string>{});
    return parsed.table;
}

// One line for each violation, such as "platform/base/planted.h:1: platform/host/virtual_keys.h:
// platform/base may not use platform/host".
std::string Describe(const std::vector<Violation>& violations) {
    std::string text;
    for (const Violation& v : violations)
        text += v.file + ":" + std::to_string(v.line) + ": " + v.included + ": " + v.why + "\n";
    return text;
}

TEST(IncludeRules, EveryIncludeOfTheTreeKeepsTheRule) {
    ASSERT_FALSE(SourceRoot().empty()) << "SLATLINE_SOURCE_DIR is not set";
    const auto violations = include_rules::Check(RepositoryTable(), SourceRoot());
    EXPECT_TRUE(violations.empty()) << Describe(violations);
}

// The repository's table over a tree of a few of its headers and one planted file.
class PlantedTree : public ::testing::Test {
protected:
    // The headers are empty, so they include nothing themselves and a violation can only come from
    // the planted file. Each test has a fixture, and so a tree, of its own.
    PlantedTree() {
        for (const char* header : {"platform/user/user.h", "platform/user/window_manager.h", "platform/host/host.h",
                                   "platform/host/virtual_keys.h", "platform/controls/api/edit.h",
                                   "platform/controls/edit_model.h", "platform/framework/framework.h"}) {
            Write(fs::path(m_tree.Path()) / header, "");
        }
    }

    // The planted file stays in the tree afterwards: a caller with several cases removes it before
    // the next one, or its violations would be counted again.
    std::vector<Violation> CheckPlanted(const std::string& file, const std::string& text) {
        Write(fs::path(m_tree.Path()) / file, text);
        return include_rules::Check(RepositoryTable(), fs::path(m_tree.Path()));
    }

    testing_support::TempFolder m_tree;
};

TEST_F(PlantedTree, ForbiddenIncludesAreFoundWithTheirFileLineAndReason) {
    const struct {
        const char* file;
        const char* text;
        int line;
        const char* included;
        const char* why;
    } cases[] = {
        {"platform/host/sdl/planted.cpp", "#include <string>\n#include \"platform/user/user.h\"\n", 2,
         "platform/user/user.h", "platform/host/sdl may not use platform/user"},
        {"platform/framework/planted.cpp",
         "// Reaches into the window manager.\n#include \"platform/user/window_manager.h\"\n", 2,
         "platform/user/window_manager.h", "a private header of platform/user"},
        {"listctrl/planted.h", "#pragma once\n  #  include \"platform/controls/edit_model.h\"\n", 2,
         "platform/controls/edit_model.h", "listctrl may not use platform/controls"},
        {"platform/base/planted.h", "#include \"platform/host/virtual_keys.h\"\n", 1, "platform/host/virtual_keys.h",
         "platform/base may not use platform/host"},
        {"newfolder/planted.cpp", "", 0, "", "its folder is not in the table"},
    };
    for (const auto& c : cases) {
        const auto violations = CheckPlanted(c.file, c.text);
        // ASSERT rather than EXPECT, because the lines below read violations[0], which an empty
        // result does not have.
        ASSERT_EQ(violations.size(), 1u) << c.file << "\n" << Describe(violations);
        EXPECT_EQ(violations[0].file, c.file);
        EXPECT_EQ(violations[0].line, c.line) << c.file;
        EXPECT_EQ(violations[0].included, c.included);
        EXPECT_EQ(violations[0].why, c.why);
        fs::remove(fs::path(m_tree.Path()) / c.file);
    }
}

// The window manager's parts keep their state to platform/user: a layer above
// that includes one is caught, whichever part it is.
TEST(IncludeRules, TheWindowManagersPartsArePrivateToTheWindowManager) {
    ASSERT_FALSE(SourceRoot().empty()) << "SLATLINE_SOURCE_DIR is not set";
    const include_rules::Table table = RepositoryTable();
    testing_support::TempFolder tree;
    const fs::path root(tree.Path());
    const char* const parts[] = {"wm_windows.h", "wm_dispatch.h", "wm_queue.h",
                                 "wm_focus.h",   "wm_painting.h", "wm_menus.h"};
    // Both .cpp files are overwritten in each round, while the headers of earlier rounds stay,
    // empty and harmless. Two files include the part, so exactly one violation means that
    // platform/user may include it and platform/controls may not.
    for (const char* part : parts) {
        const std::string header = std::string("platform/user/") + part;
        // The part must exist in the real tree too, so that renaming one fails here instead of
        // leaving the test to check a name no longer used.
        ASSERT_TRUE(fs::exists(SourceRoot() / header)) << header;
        Write(root / header, "");
        Write(root / "platform/user/uses_part.cpp", "#include \"" + header + "\"\n");
        Write(root / "platform/controls/reaches_in.cpp", "#include \"" + header + "\"\n");
        const auto violations = include_rules::Check(table, root);
        ASSERT_EQ(violations.size(), 1u) << header << "\n" << Describe(violations);
        EXPECT_EQ(violations[0].file, "platform/controls/reaches_in.cpp");
        EXPECT_EQ(violations[0].included, header);
        EXPECT_EQ(violations[0].why, "a private header of platform/user");
    }
}

TEST_F(PlantedTree, AllowedIncludesPass) {
    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"platform/user/planted.cpp",
         "#include \"platform/user/window_manager.h\"\n#include \"platform/host/host.h\"\n"},
        {"platform/framework/planted.cpp",
         "#include \"platform/controls/api/edit.h\"\n#include \"platform/user/user.h\"\n"},
        {"tests/platform/controls/planted.cpp", "#include \"platform/controls/edit_model.h\"\n"},
        {"listctrl/planted.cpp", "#include \"platform/framework/framework.h\"\n#include \"missing/generated.h\"\n"},
    };
    // The last case also includes a header that is nowhere in the planted tree, and that must not
    // count as a violation.
    for (const auto& c : cases) {
        const auto violations = CheckPlanted(c.file, c.text);
        EXPECT_TRUE(violations.empty()) << c.file << "\n" << Describe(violations);
        fs::remove(fs::path(m_tree.Path()) / c.file);
    }
}

TEST(IncludeRulesTable, MalformedLinesAndUnknownFoldersAreReported) {
    const auto parsed = include_rules::Parse("a:\nb: a c d/*\njust words\nx y: a\n");
    const std::vector<std::string> expected = {"line 3: no ':'", "line 4: one folder before ':'", "b uses unknown c",
                                               "b uses unknown d"};
    EXPECT_EQ(parsed.errors, expected);
}

}  // namespace
