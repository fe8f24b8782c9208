// The task allocator, item id lists and their paths, special folders, and the
// namespace's folders over a tree the test makes.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/shell/namespace.h"
#include "tests/platform/shell/shell_fixture.h"

namespace shell_test {
namespace {

// Checks the shell namespace through its Windows-style calls and the shell functions beside them,
// over folders made on disk before each listing. Item id lists are built with PlaceList and Append
// or taken from ListFolders, then turned back into paths, so that names, order and paths are
// checked against the same tree. Lists handed out by SHGetSpecialFolderLocation belong to the
// caller, and the tests free them; the live block count shows whether blocks were left behind.
std::vector<std::string> NamesOf(const std::vector<shell::Folder>& folders) {
    std::vector<std::string> names;
    for (const shell::Folder& folder : folders) names.push_back(folder.displayName);
    return names;
}

// Puts a single Place item on the empty list, so a test can start at any folder without walking
// there from the desktop.
shell::IdBytes PlaceList(const std::string& path) {
    return shell::Append(shell::EmptyList(), shell::ItemId{shell::ItemKind::Place, "place", path});
}

TEST_F(ShellTest, TheTaskAllocatorCountsLiveBlocks) {
    LPMALLOC allocator = nullptr;
    ASSERT_EQ(SHGetMalloc(&allocator), S_OK);
    const std::size_t before = shell::LiveTaskBlocks();
    void* block = allocator->Alloc(16);
    // The 8-byte block becomes the 64-byte one, so three allocating calls leave two live blocks,
    // not three.
    void* grown = allocator->Realloc(allocator->Alloc(8), 64);
    EXPECT_EQ(shell::LiveTaskBlocks(), before + 2);
    // Freeing null must not count: the total returns to its start only if the two real blocks
    // alone are taken off.
    allocator->Free(nullptr);
    allocator->Free(block);
    allocator->Free(grown);
    EXPECT_EQ(shell::LiveTaskBlocks(), before);
    // The counts run 3, 2, 1. The two releases pair with AddRef and with the reference SHGetMalloc
    // handed out, so the count does not reach zero here.
    EXPECT_EQ(allocator->AddRef(), 3u);
    EXPECT_EQ(allocator->Release(), 2u);
    EXPECT_EQ(allocator->Release(), 1u);
    EXPECT_EQ(SHGetSpecialFolderLocation(HWND(), CSIDL_DESKTOP, nullptr), E_INVALIDARG);
}

// A block freed twice, or one the allocator never handed out, is the
// caller's fault: a build with assertions stops there and says so; any other
// leaves the block alone.
TEST_F(ShellTest, TheTaskAllocatorReportsDoubleAndForeignFrees) {
    LPMALLOC allocator = nullptr;
    ASSERT_EQ(SHGetMalloc(&allocator), S_OK);
    void* block = allocator->Alloc(16);
    allocator->Free(block);
    int foreign = 0;
    // Both counts are read after the valid free, so whatever changes from here on comes from the
    // bad calls alone.
    const std::size_t live = shell::LiveTaskBlocks(), bad = shell::BadTaskBlocks();
#ifdef NDEBUG
    // A second free, a foreign free and a foreign reallocation add one bad block each, and the
    // reallocation gives null instead of a new block.
    allocator->Free(block);
    allocator->Free(&foreign);
    EXPECT_EQ(allocator->Realloc(&foreign, 8), nullptr);
    EXPECT_EQ(shell::BadTaskBlocks(), bad + 3);
#else
    // The threadsafe style starts the test program afresh for each death test and runs this test
    // again up to the dying statement, instead of going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(allocator->Free(block), "not a live block");
    EXPECT_DEATH(allocator->Free(&foreign), "not a live block");
    EXPECT_DEATH(allocator->Realloc(&foreign, 8), "not a live block");
    EXPECT_EQ(shell::BadTaskBlocks(), bad) << "each was seen in a child process";
#endif
    EXPECT_EQ(shell::LiveTaskBlocks(), live);
}

TEST_F(ShellTest, SpecialFoldersHaveTheirPlacesAndUnknownOnesFailWithANullList) {
    struct Case {
        int folder;
        HRESULT result;
        std::string path;  // "" for an item without a path.
    };
    const Case cases[] = {
        {CSIDL_DESKTOP, S_OK, ""},
        {CSIDL_DRIVES, S_OK, ""},
        {CSIDL_PROFILE, S_OK, m_home},
        {CSIDL_PERSONAL, S_OK, m_home + "/Documents"},
        {CSIDL_DESKTOPDIRECTORY, E_INVALIDARG, ""},  // The home folder has no Desktop.
        {0x1234, E_INVALIDARG, ""},
    };
    const std::size_t before = shell::LiveTaskBlocks();
    for (const Case& c : cases) {
        // Starts as a non-null value so that a failing call has to write the null itself; a
        // pointer left untouched would fail the check below.
        LPITEMIDLIST list = reinterpret_cast<LPITEMIDLIST>(1);
        EXPECT_EQ(SHGetSpecialFolderLocation(HWND(), c.folder, &list), c.result) << c.folder;
        EXPECT_EQ(list == nullptr, c.result != S_OK) << c.folder;
        if (list) {
            // The old text must be gone even where there is no path: the desktop fails the
            // conversion and leaves "".
            char path[MAX_PATH] = "stale";
            EXPECT_EQ(SHGetPathFromIDListA(list, path), !c.path.empty()) << c.folder;
            EXPECT_EQ(path, c.path) << c.folder;
        }
        Free(list);
    }
    EXPECT_EQ(shell::LiveTaskBlocks(), before);
}

TEST_F(ShellTest, APathThatDoesNotFitMaxPathFailsWithAnEmptyBuffer) {
    // "/" and names of 'x' up to exactly 259 bytes, then one byte more.
    for (const std::size_t length : {std::size_t{259}, std::size_t{260}}) {
        // The root gives one byte and the child length - 1, so the path has exactly `length`
        // bytes. 259 and the terminator fill MAX_PATH (260); 260 bytes leave the terminator no
        // room.
        const shell::IdBytes list =
            shell::Append(PlaceList("/"), shell::ItemId{shell::ItemKind::Child, std::string(length - 1, 'x'), ""});
        // The one byte beyond MAX_PATH is a guard: it must still be 'z' after the call, whether
        // the path fits or not.
        char path[MAX_PATH + 1];
        std::memset(path, 'z', sizeof(path));
        const BOOL fits = SHGetPathFromIDListA(shell::AsList(list), path);
        EXPECT_EQ(fits, length < MAX_PATH) << length;
        EXPECT_EQ(std::strlen(path), fits ? length : 0u) << length;
        EXPECT_EQ(path[MAX_PATH], 'z');
        // The same list converts into a larger buffer, so the size alone made the shorter one
        // fail.
        char longer[1024];
        EXPECT_TRUE(SHGetPathFromIDListEx(shell::AsList(list), longer, sizeof(longer), 0));
    }
    EXPECT_FALSE(SHGetPathFromIDListA(nullptr, nullptr));
}

TEST_F(ShellTest, TheDesktopHoldsHomeItsWellKnownFoldersAndAComputerWithTheFileSystem) {
    const std::vector<shell::Folder> desktop = shell::ListFolders(shell::EmptyList());
    EXPECT_EQ(NamesOf(desktop), (std::vector<std::string>{"Home", "Documents", "Computer"}));
    const shell::Folder& computer = desktop.back();
    EXPECT_EQ(PathOf(shell::AsList(computer.id)), "");
    EXPECT_TRUE(shell::HasFolders(computer.id));
    const std::vector<shell::Folder> inside = shell::ListFolders(computer.id);
    ASSERT_FALSE(inside.empty());
    EXPECT_EQ(inside[0].displayName, "File System");
    EXPECT_EQ(PathOf(shell::AsList(inside[0].id)), "/");
    EXPECT_EQ(PathOf(shell::AsList(desktop[0].id)), m_home);
}

TEST_F(ShellTest, TheWellKnownFoldersAreThoseOfTheUserDirectoriesFileUnderTheirOwnNames) {
    const std::string music = m_temp.Make("elsewhere/Musik");
    for (const char* name : {"Schreibtisch", "Dokumente", "Downloads", "Bilder \"neu\"", "Videos"})
        m_temp.Make(std::string("home/") + name);
    // Each entry tries another form: leading spaces and a trailing slash that must not show in the
    // path, $HOME alone, which drops Downloads although the folder exists, an absolute path,
    // escaped quotes within a name, and a relative path.
    const std::string lines[] = {
        "# Written by the desktop.",
        R"(XDG_DESKTOP_DIR="$HOME/Schreibtisch")",
        R"(  XDG_DOCUMENTS_DIR="$HOME/Dokumente/")",
        R"(XDG_DOWNLOAD_DIR="$HOME")",  // Turned off.
        "XDG_MUSIC_DIR=\"" + music + "\"",
        R"(XDG_PICTURES_DIR="$HOME/Bilder \"neu\"")",
        R"(XDG_TEMPLATES_DIR="relative/is/ignored")",
    };
    std::ofstream file(m_config + "/user-dirs.dirs");
    for (const std::string& line : lines) file << line << '\n';
    // Closed before the listing, so that the buffered lines are on disk when the file is read.
    file.close();
    // Videos is not in the file: its default stands. Documents, in English, is not listed.
    const std::vector<shell::Folder> desktop = shell::ListFolders(shell::EmptyList());
    EXPECT_EQ(NamesOf(desktop), (std::vector<std::string>{"Home", "Schreibtisch", "Dokumente", "Musik",
                                                          "Bilder \"neu\"", "Videos", "Computer"}));
    EXPECT_EQ(PathOf(shell::AsList(desktop[2].id)), m_home + "/Dokumente");
    EXPECT_EQ(PathOf(shell::AsList(desktop[3].id)), music);

    // The numbered folders follow the same file: the desktop directory, which has no place in a
    // home without a Desktop folder, is now found as Schreibtisch.
    for (const auto& [csidl, path] : {std::pair{CSIDL_PERSONAL, m_home + "/Dokumente"},
                                      std::pair{CSIDL_DESKTOPDIRECTORY, m_home + "/Schreibtisch"}}) {
        LPITEMIDLIST list = nullptr;
        ASSERT_EQ(SHGetSpecialFolderLocation(HWND(), csidl, &list), S_OK) << csidl;
        EXPECT_EQ(PathOf(list), path);
        Free(list);
    }
}

TEST_F(ShellTest, FoldersAreSortedAsAPersonExpectsWithHiddenOnesAndFilesLeftOut) {
    const std::string root = m_temp.Make("tree");
    for (const char* name : {"b", "A", "a10", "a9", ".hidden", "bad\xFF", "Zeta"})
        m_temp.Make(std::string("tree/") + name);
    m_temp.Make("tree/a9/inner");
    std::ofstream(root + "/file.txt") << "not a folder";
    std::filesystem::create_directory_symlink(root + "/a9", root + "/linked");
    std::filesystem::create_directory_symlink(root, root + "/loop");  // Leads back up.
    // The target does not exist, so this link must not be listed, unlike the two that lead to
    // folders.
    std::filesystem::create_symlink(root + "/nowhere", root + "/broken");

    const shell::IdBytes tree = PlaceList(root);
    const std::vector<shell::Folder> folders = shell::ListFolders(tree);
    // Case is ignored, and 9 comes before 10, so "a9" precedes "a10". The byte FF is not valid
    // UTF-8 and is shown as U+FFFD. The checks below pick folders by their index in this order.
    EXPECT_EQ(NamesOf(folders),
              (std::vector<std::string>{"A", "a9", "a10", "b", "bad\xEF\xBF\xBD", "linked", "loop", "Zeta"}));
    // The flag is only a hint: the empty "A" has it set, while HasFolders, which answers for the
    // folder itself, says false below. The link back up has it cleared.
    for (const shell::Folder& folder : folders) {
        EXPECT_EQ(folder.mayHaveFolders, folder.displayName != "loop") << folder.displayName;
    }
    // The name keeps its bytes for the path, whatever is shown.
    EXPECT_EQ(PathOf(shell::AsList(folders[4].id)), root + "/bad\xFF");
    // A linked folder lists what its target holds.
    EXPECT_EQ(NamesOf(shell::ListFolders(folders[5].id)), (std::vector<std::string>{"inner"}));
    EXPECT_TRUE(shell::HasFolders(folders[1].id));
    EXPECT_FALSE(shell::HasFolders(folders[0].id));
    EXPECT_TRUE(shell::ListFolders(PlaceList(root + "/missing")).empty());
}

TEST_F(ShellTest, AFolderThatCannotBeReadHasNoFolders) {
    const std::string locked = m_temp.Make("locked");
    // Made before the permissions go, since it could not be created afterwards; without it a
    // locked folder would look the same as an empty one.
    m_temp.Make("locked/inside");
    chmod(locked.c_str(), 0);
    // Whoever may read anything (root) reads it all the same.
    const bool readable = access(locked.c_str(), R_OK) == 0;
    EXPECT_EQ(shell::HasFolders(PlaceList(locked)), readable);
    EXPECT_EQ(shell::ListFolders(PlaceList(locked)).size(), readable ? 1u : 0u);
}

TEST_F(ShellTest, NaturalOrderIgnoresCaseAndCountsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // Digits compare as numbers, so "file2" precedes "file10" and "1a" (1) precedes "12". Leading
    // zeros and case decide only when all else is equal: "a01" precedes "a1", but "x1y" does not
    // precede "x01", because 1 equals 01 and the "y" is left over. "007" precedes "7b" for the
    // same reason.
    const Case cases[] = {
        {"a", "B", true},        {"B", "a", false},   {"file2", "file10", true}, {"file10", "file2", false},
        {"x", "x1", true},       {"007", "7b", true}, {"abc", "ABC", false},     {"ABC", "abc", true},
        {"a1b2", "a1b10", true}, {"a01", "a1", true}, {"a1", "a01", false},      {"x1y", "x01", false},
        {"9", "a", true},        {"1a", "12", true},  {"z", "\xc3\xa9", true},   {"file 99", "file 100", true},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::NaturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

}  // namespace
}  // namespace shell_test
