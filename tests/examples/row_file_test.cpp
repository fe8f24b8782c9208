// The folder list's file: what a read makes of line ends and empty lines and
// what it refuses to read (without blocking or taking memory without end);
// rows that come back as they were saved or are refused; and a write that
// replaces the file whole, through links, keeping owner and mode, or leaves
// it alone and says why.
#include "examples/folder_list/row_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "examples/folder_list/shown_path.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

using folder_list::ReadRowFile;
using folder_list::RowFileResult;
using folder_list::ShownPath;
using folder_list::WriteRowFile;
using Rows = std::vector<std::string>;

// Has to match the prefix WriteRowFile gives its temporaries: the stale-file test plants a name
// made with it and expects a save to remove that file.
constexpr const char* kTemporaryPrefix = ".folder-list-";

// GoogleTest builds a new fixture object for each test, so each has its own m_folder and may
// compare the whole of Entries with what it put there.
class RowFileTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return m_folder.Path(name); }
    static void Put(const std::string& path, const std::string& content) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the caller reads it. Binary mode stores CR and NUL bytes as given, and
        // existing content is truncated first.
        std::ofstream(path, std::ios::binary) << content;
    }
    // A path that cannot be opened gives an empty string, so compare with non-empty content when
    // the file has to exist.
    static std::string Content(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    // Lists the top level of the folder, dot files included, so a temporary left beside a row file
    // shows up. Sorted because directory_iterator promises no order.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::TempFolder m_folder;
};

// A read in a child process, which must answer within two seconds: a read
// that blocks or reads without end is killed and reported as such.
RowFileResult ReadInChild(const std::string& path) {
    // The child sends its verdict through this pipe; the rows it read stay in its own memory and
    // are not handed back.
    int answer[2];
    if (pipe(answer) != 0) return {false, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        Rows rows;
        const RowFileResult result = ReadRowFile(path, rows);
        // A three-character tag carries the ok flag ahead of the error. A refusal travels as "no
        // Cannot open ..." and the parent turns it back into false and "Cannot open ...".
        const std::string message = (result.ok ? "ok " : "no ") + result.error;
        if (write(answer[1], message.data(), message.size()) < 0) _exit(2);
        // _exit skips exit handlers and stream flushing, so the child neither repeats output
        // buffered before the fork nor goes on with the parent's tests.
        _exit(0);
    }
    // The parent must give up its copy of the write end, or the read loop below would never see
    // the end of the pipe.
    close(answer[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int status = 0;
    // The child is awaited before the pipe is drained. That works because one error message fits
    // in the pipe's buffer; a far larger answer would block the child in write until the deadline.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // After SIGKILL this blocking wait returns soon and reaps the child, so no zombie is
            // left.
            waitpid(child, &status, 0);
            close(answer[0]);
            return {false, "the read did not return"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string message;
    char chunk[512];
    for (ssize_t got; (got = read(answer[0], chunk, sizeof chunk)) > 0;) message.append(chunk, got);
    close(answer[0]);
    // Covers a child ended by a signal, such as a crash in ReadRowFile, as well as the exit status
    // 2 of a failed write.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {false, "the read ended the program"};
    // With exit status 0 the tag has been written, so substr(3) stays within the message.
    return {message.rfind("ok ", 0) == 0, message.substr(3)};
}

TEST_F(RowFileTest, AReadTakesEachNonEmptyLineWithoutItsLineEnd) {
    struct Case {
        std::string content;
        Rows rows;
    };
    // Line ends in a row make empty lines, which give no rows: "/a\r\r\n/b\n\r/c" has a CR, a
    // CRLF, an LF and a CR, yet yields three rows. Spaces at the end of a line belong to the row,
    // and 4096 bytes is the longest row accepted.
    const Case cases[] = {
        {"", {}},
        {"/a\n/b\n", {"/a", "/b"}},
        {"/a\r\n/b\r\n", {"/a", "/b"}},
        {"/a\n\n\r\n/b", {"/a", "/b"}},
        {"/dossier \xc3\xa9t\xc3\xa9 \n", {"/dossier \xc3\xa9t\xc3\xa9 "}},
        // A lone CR ends a line too, as in a file of an old Mac: never one row.
        {"/a\r/b\r", {"/a", "/b"}},
        {"/a\r\r\n/b\n\r/c", {"/a", "/b", "/c"}},
        {std::string(4096, 'x') + "\n", {std::string(4096, 'x')}},
    };
    for (const Case& c : cases) {
        Put(PathOf("rows.txt"), c.content);
        // The earlier content shows that a read replaces the rows instead of appending; for the
        // empty file the vector must come back empty.
        Rows rows = {"old"};
        EXPECT_TRUE(ReadRowFile(PathOf("rows.txt"), rows).ok) << c.content;
        EXPECT_EQ(rows, c.rows) << c.content;
    }
}

TEST_F(RowFileTest, OnlyARegularFileWithinTheLimitsIsReadAndTheRefusalSaysWhy) {
    const std::string rows = PathOf("rows.txt");
    struct Case {
        const char* what;
        // Runs in the loop just before its read, not when the table is built, because the last
        // three cases all write rows.txt.
        std::function<std::string()> make;  // Answers the path to read.
        std::string error;                  // After "Cannot open PATH: ".
    };
    const Case cases[] = {
        {"missing", [&] { return PathOf("none.txt"); }, "No such file or directory"},
        {"a folder", [&] { return m_folder.Make("folder"); }, "it is a folder"},
        {"a named pipe",
         [&] {
             // Opening a pipe that has no writer for reading normally blocks, which is one reason
             // these reads run in a child.
             mkfifo(PathOf("pipe").c_str(), 0600);
             return PathOf("pipe");
         },
         "it is a named pipe (FIFO), not a file"},
        {"/dev/zero", [] { return std::string("/dev/zero"); }, "it is a device, not a file"},
        {"/dev/urandom", [] { return std::string("/dev/urandom"); }, "it is a device, not a file"},
        {"a link to /dev/zero",
         [&] {
             symlink("/dev/zero", PathOf("zero").c_str());
             return PathOf("zero");
         },
         "it is a device, not a file"},
        {"too large",
         [&] {
             std::string big;
             while (big.size() <= (1u << 20)) big += "/a\n";
             // Grows by 3 bytes while the size is at most 1048576, so it stops at 1048578, two
             // bytes over the limit.
             Put(rows, big);
             return rows;
         },
         "it is larger than 1048576 bytes"},
        {"a NUL byte",
         [&] {
             // The explicit length of 8 keeps the NUL and what follows it; built from the bare
             // literal, the string would end after "/b".
             Put(rows, std::string("/a\n/b\0c\n", 8));
             return rows;
         },
         "not a folder list: line 2 holds a NUL byte"},
        {"a long line",
         [&] {
             Put(rows, "/a\r\n" + std::string(4097, 'x') + "\n");
             return rows;
         },
         "not a folder list: line 2 is longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        const std::string path = c.make();
        const RowFileResult result = ReadInChild(path);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.error, "Cannot open " + ShownPath(path) + ": " + c.error) << c.what;
    }
    // rows.txt still holds the long line of the last case, so this read is refused too. It runs in
    // this process because a child's vector could not be inspected here.
    Rows kept = {"old"};
    EXPECT_FALSE(ReadRowFile(rows, kept).ok);
    EXPECT_EQ(kept, Rows{"old"}) << "a refused read leaves the rows";
}

TEST_F(RowFileTest, SavedRowsReadBackExactlyOrAreRefusedWithTheRow) {
    const std::string path = PathOf("rows.txt");
    struct Case {
        Rows rows;
        std::string error;  // After "Cannot save PATH: "; empty when the save succeeds.
    };
    // The refused rows are those a read could not give back: a CR or LF would split or shorten the
    // row, and an empty one would vanish. The last case keeps within the row limit but takes 300 *
    // 4001 = 1200300 bytes with line ends, more than the 1048576 allowed for the file.
    const Case cases[] = {
        {{"/a", "/b c", " /leading", "/trailing ", "/tab\there", "/\xc3\xa9t\xc3\xa9"}, ""},
        {{}, ""},
        {{std::string(4096, 'x')}, ""},
        {{"/a", "/pasted\n/rows"}, "row 2 holds a line break"},
        {{"/ends in CR\r"}, "row 1 holds a line break"},
        {{"/a\rb"}, "row 1 holds a line break"},
        {{"/a", ""}, "row 2 is empty"},
        {{std::string("/a\0b", 4)}, "row 1 holds a NUL byte"},
        {{std::string(4097, 'x')}, "row 1 is longer than 4096 bytes"},
        {Rows(300, std::string(4000, 'x')), "the rows take more than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        // Known content before each save lets the refused cases prove that the old file is still
        // there.
        Put(path, "/old\n");
        const RowFileResult written = WriteRowFile(path, c.rows);
        // A placeholder that no case expects, so a read that succeeds without setting the rows is
        // noticed, even where the expected list is empty.
        Rows read = {"unread"};
        const RowFileResult readBack = ReadRowFile(path, read);
        ASSERT_TRUE(readBack.ok) << readBack.error;
        if (c.error.empty()) {
            EXPECT_TRUE(written.ok) << written.error;
            EXPECT_EQ(read, c.rows);
        } else {
            EXPECT_EQ(written.error, "Cannot save " + ShownPath(path) + ": " + c.error);
            EXPECT_EQ(read, Rows{"/old"}) << c.error;
        }
    }
}

TEST_F(RowFileTest, AWriteReplacesTheFileWholeKeepingItsPermissionsAndLeavesNothingBeside) {
    const std::string path = PathOf("rows.txt");
    // Longer than the new content, so writing over it without truncating would leave a tail for
    // the comparison to catch.
    Put(path, "old content that is longer than the new\n");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteRowFile(path, {"/a", "/b \xc3\xa9"}).ok);
    EXPECT_EQ(Content(path), "/a\n/b \xc3\xa9\n");
    struct stat info {};
    stat(path.c_str(), &info);
    // The mask drops the file type bits of st_mode and keeps the permissions with set-user-ID,
    // set-group-ID and sticky.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"rows.txt"});
}

// What stands under the name decides: a link is written through, what is
// not a regular file or is read-only is left as it is, and names up to the
// file system's limit work.
TEST_F(RowFileTest, AWriteGoesThroughLinksAndRefusesWhatItMustNotReplace) {
    m_folder.Make("sub");
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string name;            // The name written to.
        std::string error;           // After "Cannot save PATH: "; empty when it is written.
        std::string written;         // The file that then holds the rows.
        std::function<bool()> kept;  // What must still stand.
    };
    // Returns a check to run after the write. The name is captured by copy because the argument
    // may be a temporary that is gone by then.
    const auto isLink = [this](const std::string& name) {
        return [=, this] { return std::filesystem::is_symlink(PathOf(name)); };
    };
    const auto holds = [this](const std::string& name, const std::string& content) {
        return [=, this] { return Content(PathOf(name)) == content; };
    };
    const Case cases[] = {
        {"a link",
         [&] {
             Put(PathOf("sub/target"), "/old\n");
             symlink("sub/target", PathOf("link").c_str());
         },
         "link", "", "sub/target", isLink("link")},
        {"a link to a link",
         [&] {
             Put(PathOf("sub/target"), "/old\n");
             // A relative target is resolved from the folder that holds the link, so this one
             // leads to sub/target. The outer link uses an absolute path, so both kinds are
             // followed in one chain.
             symlink("target", PathOf("sub/inner").c_str());
             symlink(PathOf("sub/inner").c_str(), PathOf("outer").c_str());
         },
         "outer", "", "sub/target", [&] { return isLink("outer")() && isLink("sub/inner")(); }},
        {"a dangling link", [&] { symlink("sub/new", PathOf("link").c_str()); }, "link", "", "sub/new", isLink("link")},
        {"a link to a device", [&] { symlink("/dev/null", PathOf("null").c_str()); }, "null",
         "it is a device, not a file", "", isLink("null")},
        {"a named pipe", [&] { mkfifo(PathOf("pipe").c_str(), 0600); }, "pipe", "it is a named pipe (FIFO), not a file",
         "", [&] { return std::filesystem::is_fifo(PathOf("pipe")); }},
        {"a folder", [&] { m_folder.Make("folder"); }, "folder", "it is a folder", "",
         [&] { return std::filesystem::is_directory(PathOf("folder")); }},
        {"a read-only file",
         [&] {
             Put(PathOf("locked"), "/old\n");
             // Replacing a file by rename needs write permission on its folder, not on the file,
             // and root passes permission checks anyway. The refusal therefore depends on the mode
             // itself being looked at.
             chmod(PathOf("locked").c_str(), 0444);
         },
         "locked", "it is read-only", "", holds("locked", "/old\n")},
        {"a name of 249 bytes", [] {}, std::string(249, 'n'), "", std::string(249, 'n'), [] { return true; }},
        {"a name of 255 bytes", [&] { Put(PathOf(std::string(255, 'n')), "/old\n"); }, std::string(255, 'n'), "",
         std::string(255, 'n'), [] { return true; }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(PathOf("sub"));
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
            std::filesystem::remove_all(entry);
        // Made again before the case is set up, since several cases put files in sub and the
        // dangling link needs the folder for its new target.
        m_folder.Make("sub");
        c.make();
        // Taken after the setup, so the links, pipes and files of the case itself do not count as
        // new.
        const std::vector<std::string> before = Entries();
        const RowFileResult result = WriteRowFile(PathOf(c.name), {"/new"});
        if (c.error.empty()) {
            EXPECT_TRUE(result.ok) << c.what << ": " << result.error;
            EXPECT_EQ(Content(PathOf(c.written)), "/new\n") << c.what;
        } else {
            EXPECT_EQ(result.error, "Cannot save " + ShownPath(PathOf(c.name)) + ": " + c.error) << c.what;
        }
        EXPECT_TRUE(c.kept()) << c.what;
        // A target in sub or a refused write must leave the top folder's list as it was. The two
        // long plain names are left out, as the 249-byte one rightly adds an entry.
        if (c.written.find('/') != std::string::npos || !c.error.empty()) {
            EXPECT_EQ(Entries(), before) << c.what << ": nothing new beside it";
        }
    }
}

TEST_F(RowFileTest, AWriteKeepsTheOwnerGroupAndModeOfAnotherUsersFile) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const std::string path = PathOf("theirs.txt");
    Put(path, "/old\n");
    // Owner and group numbers differ, so mixing them up in the write would fail the checks below.
    ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);
    // 02640 is 0640 plus set-group-ID. It is set after chown, because a change of owner may clear
    // that bit.
    ASSERT_EQ(chmod(path.c_str(), 02640), 0);
    ASSERT_TRUE(WriteRowFile(path, {"/new"}).ok);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    EXPECT_EQ(info.st_mode & 07777, 02640u) << "the mode is set after the owner, which clears set-group-ID";
    EXPECT_EQ(Content(path), "/new\n");
}

// Saves killed at random moments (as a user's kill or a crash would) leave
// the file whole, and the next save leaves nothing of theirs behind.
TEST_F(RowFileTest, SavesKilledAtAnyMomentLeaveTheFileWholeAndNoTemporaryAfterTheNextSave) {
    const std::string path = PathOf("rows.txt");
    // The big list takes 250 * 4001 = 1000250 bytes, close below the 1048576 limit: it is
    // accepted, yet long enough to write that a kill can land in the middle.
    const Rows big(250, std::string(4000, 'b')), small = {"/small"};
    ASSERT_TRUE(WriteRowFile(path, small).ok);
    for (int kill = 0; kill < 12; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            // Never returns, so the child saves until it is killed and does not run the rest of
            // the test.
            for (;;) WriteRowFile(path, big);
        }
        // The delay grows from 2000 to 20700 microseconds over the twelve rounds, to hit different
        // stages of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 1700 * kill));
        ::kill(child, SIGKILL);
        // Once the child is reaped nothing writes to the folder, so the read below sees a settled
        // state.
        waitpid(child, nullptr, 0);
        Rows read;
        ASSERT_TRUE(ReadRowFile(path, read).ok);
        EXPECT_TRUE(read == big || read == small) << "a torn file of " << read.size() << " rows";
    }
    // The kernel releases the flock locks of a killed process, so temporaries left by the rounds
    // above count as stale for this save.
    ASSERT_TRUE(WriteRowFile(path, small).ok);
    EXPECT_EQ(Entries(), std::vector<std::string>{"rows.txt"});
}

// Only a temporary of ours that no save holds is stale: one a save still
// holds, and files of other names, are left.
TEST_F(RowFileTest, ASaveRemovesOnlyStaleTemporariesOfOurs) {
    // Both planted temporaries have six characters after the prefix. The third name shares the
    // prefix but not that form, and must survive: the prefix alone does not make a file ours.
    const std::string stale = std::string(kTemporaryPrefix) + "Stale1", held = std::string(kTemporaryPrefix) + "Held22",
                      other = std::string(kTemporaryPrefix) + "other.txt";
    for (const std::string& name : {stale, held, other}) Put(PathOf(name), "/left\n");
    // flock belongs to the open file description, so this lock also conflicts with a separate open
    // made by WriteRowFile in the same process. The descriptor must stay open until the save is
    // over.
    const int holder = open(PathOf(held).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    ASSERT_TRUE(WriteRowFile(PathOf("rows.txt"), {"/a"}).ok);
    close(holder);
    std::vector<std::string> expected = {held, other, "rows.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
}

// The message names the file the user named, never our temporary, and a
// long path gives way to the reason: its end is shown.
TEST_F(RowFileTest, AFailedWriteNamesTheUsersFileAndALongPathLeavesTheReasonInSight) {
    const std::string name = std::string(60, 'f') + ".txt", path = PathOf(name);
    Put(path, "/old\n");
    RowFileResult full;
    {
        // The rows take 20 * 32 = 640 bytes against a limit of 100, so the write fails partway.
        // The block ends the limit's lifetime before the checks, and the result is declared
        // outside to outlive it.
        const testing_support::FileSizeLimit diskFull(100);
        full = WriteRowFile(path, Rows(20, "/a folder name longer than five"));
    }
    // The name has 64 bytes, and its last 37 are shown: 33 letters and ".txt".
    EXPECT_EQ(full.error, "Cannot save ..." + name.substr(name.size() - 37) + ": File too large");
    EXPECT_EQ(Content(path), "/old\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{name});

    // Each folder name stays below the usual limit of 255 bytes, so the error is the missing
    // folder and not a name that is too long.
    const std::string deep = PathOf(std::string(200, 'd') + "/" + std::string(200, 'e') + "/rows.txt");
    Rows rows;
    EXPECT_EQ(ReadRowFile(deep, rows).error,
              "Cannot open ..." + deep.substr(deep.size() - 37) + ": No such file or directory");
    EXPECT_EQ(WriteRowFile(deep, {"/a"}).error,
              "Cannot save ..." + deep.substr(deep.size() - 37) + ": No such file or directory");
    // The end is cut between characters: 30 two-byte ones leave 18 whole.
    std::string accents;
    // These make 60 bytes, and the last 37 would begin with the second byte of a character. That
    // byte is dropped, which leaves 36 bytes, or 18 characters.
    for (int i = 0; i < 30; ++i) accents += "\xc3\xa9";
    std::string eighteen;
    for (int i = 0; i < 18; ++i) eighteen += "\xc3\xa9";
    EXPECT_EQ(ReadRowFile(PathOf(accents), rows).error, "Cannot open ..." + eighteen + ": No such file or directory");
}

}  // namespace
