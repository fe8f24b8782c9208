// The folder list's file: what a read makes of line ends and empty lines, and
// a write that replaces the file whole or leaves it alone.
#include "examples/folder_list/row_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

using folder_list::ReadRowFile;
using folder_list::RowFileResult;
using folder_list::WriteRowFile;
using Rows = std::vector<std::string>;

// GoogleTest builds a new fixture object for each test, so the tests start from their own
// temporary folder and can reuse names such as rows.txt without seeing each other's files.
class RowFileTest : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return m_folder.Path(name); }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a test goes on to read it. Binary mode keeps "\r\n" as written.
    void Put(const std::string& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }
    static std::string Content(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Names directly inside the folder, not those in subfolders. Directory iteration has no
    // defined order, so they are sorted to compare with a fixed list.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::TempFolder m_folder;
};

TEST_F(RowFileTest, AReadTakesEachNonEmptyLineWithoutItsLineEnd) {
    struct Case {
        std::string content;
        Rows rows;
    };
    // The fourth case holds an empty line, a line of only "\r" and a last line with no line end:
    // the first two give no row and the last still does. The fifth shows that a trailing space and
    // UTF-8 bytes belong to the row.
    const Case cases[] = {
        {"", {}},
        {"/a\n/b\n", {"/a", "/b"}},
        {"/a\r\n/b\r\n", {"/a", "/b"}},
        {"/a\n\n\r\n/b", {"/a", "/b"}},
        {"/dossier \xc3\xa9t\xc3\xa9 \n", {"/dossier \xc3\xa9t\xc3\xa9 "}},
    };
    for (const Case& c : cases) {
        Put(PathOf("rows.txt"), c.content);
        // A stale row goes in first, so a read that appended instead of replacing would fail, even
        // for the empty file.
        Rows rows = {"old"};
        EXPECT_TRUE(ReadRowFile(PathOf("rows.txt"), rows).ok) << c.content;
        EXPECT_EQ(rows, c.rows) << c.content;
    }
}

TEST_F(RowFileTest, AFailedReadSaysWhyAndLeavesTheRows) {
    Rows rows = {"old"};
    const RowFileResult result = ReadRowFile(PathOf("none.txt"), rows);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Cannot open " + PathOf("none.txt") + ": No such file or directory");
    EXPECT_EQ(rows, Rows{"old"});
}

TEST_F(RowFileTest, AWriteReplacesTheFileWholeKeepingItsPermissionsAndLeavesNothingBeside) {
    const std::string path = PathOf("rows.txt");
    // The old content is longer than the new, so overwriting in place without truncating would
    // leave a tail that the content comparison catches.
    Put(path, "old content that is longer than the new\n");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteRowFile(path, {"/a", "/b \xc3\xa9"}).ok);
    EXPECT_EQ(Content(path), "/a\n/b \xc3\xa9\n");
    struct stat info {};
    stat(path.c_str(), &info);
    // The mask drops the file type bits from st_mode, leaving the permission bits to compare with
    // 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"rows.txt"});

    Rows read;
    ASSERT_TRUE(ReadRowFile(path, read).ok);
    EXPECT_EQ(read, (Rows{"/a", "/b \xc3\xa9"}));
}

TEST_F(RowFileTest, AWriteThatCannotReplaceLeavesWhatWasThereAndNoNewFile) {
    // The name is taken by a folder, which a file cannot be renamed over.
    m_folder.Make("taken");
    Put(PathOf("taken/inside.txt"), "kept\n");
    const RowFileResult replaced = WriteRowFile(PathOf("taken"), {"/a"});
    EXPECT_FALSE(replaced.ok);
    // Only the start of the message is compared, as the system's reason after the colon can differ
    // between platforms.
    EXPECT_EQ(replaced.error.rfind("Cannot replace " + PathOf("taken") + ": ", 0), 0u) << replaced.error;
    EXPECT_EQ(Content(PathOf("taken/inside.txt")), "kept\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"taken"});

    // Here the failure comes a step earlier: with no parent folder, not even the new file can be
    // created.
    const RowFileResult created = WriteRowFile(PathOf("missing/rows.txt"), {"/a"});
    EXPECT_FALSE(created.ok);
    EXPECT_EQ(created.error,
              "Cannot create a file beside " + PathOf("missing/rows.txt") + ": No such file or directory");
}

}  // namespace
