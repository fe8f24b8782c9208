// The Compose table's cache: offered only where the X library would use it
// and the user has not chosen already, in a folder private to the user, and
// taken out of the environment again.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/host/sdl/x11_compose_cache.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace {

using host::sdl::ComposeCacheFolder;
using host::sdl::ComposeCacheScope;
using host::sdl::ComposeCacheSetting;
using testing_support::TempFolder;

// Checks two pieces in turn. ComposeCacheFolder is a decision over a setting given as plain
// values, so a table covers it without touching the real environment. ComposeCacheScope acts on
// such a decision: it makes the folder, sets XCOMPOSECACHE and unsets it again when it ends. The
// scope tests therefore read the process environment inside and after a block, and their fixture
// starts them with the variable unset.
constexpr uid_t kUser = 1000;

struct FolderCase {
    const char* what;
    ComposeCacheSetting setting;
    std::optional<std::string> expected;
};

TEST(ComposeCache, IsOfferedInTheUsersCacheUnlessTheUserOrTheXLibraryRulesItOut) {
    TempFolder home;
    TempFolder chosen;
    // A folder of that name is enough to count as the user's choice, so this home must differ from
    // the plain one used by the other rows.
    chosen.Make(".compose-cache");
    const std::string h = home.Path();
    const std::string c = chosen.Path();
    const FolderCase cases[] = {
        {"a user's cache", {h.c_str(), nullptr, nullptr, kUser}, h + "/.cache/slatline/compose"},
        {"the cache folder named", {h.c_str(), "/var/tmp/cache", nullptr, kUser}, "/var/tmp/cache/slatline/compose"},
        {"a relative cache folder is ignored", {h.c_str(), "cache", nullptr, kUser}, h + "/.cache/slatline/compose"},
        {"XCOMPOSECACHE chosen", {h.c_str(), nullptr, "/elsewhere", kUser}, std::nullopt},
        {"XCOMPOSECACHE empty turns the cache off", {h.c_str(), nullptr, "", kUser}, std::nullopt},
        {"~/.compose-cache chosen", {c.c_str(), nullptr, nullptr, kUser}, std::nullopt},
        {"no home", {nullptr, nullptr, nullptr, kUser}, std::nullopt},
        {"a relative home", {"home", nullptr, nullptr, kUser}, std::nullopt},
        {"root", {h.c_str(), nullptr, nullptr, 0}, std::nullopt},
        {"changed privileges", {h.c_str(), nullptr, nullptr, kUser, true}, std::nullopt},
        {"'=' would split the name", {h.c_str(), "/var/a=b", nullptr, kUser}, std::nullopt},
    };
    for (const FolderCase& c : cases) EXPECT_EQ(ComposeCacheFolder(c.setting), c.expected) << c.what;
}

mode_t ModeOf(const std::string& path) {
    // A missing folder gives 0, which can't equal 0700, so the mode checks also prove that the
    // folder exists.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

class ComposeCacheScopeTest : public ::testing::Test {
protected:
    // The outer environment may name a cache of its own, which would make each scope stand back.
    testing_support::ScopedEnv m_noChoice{"XCOMPOSECACHE", nullptr};
    TempFolder m_folder;
};

TEST_F(ComposeCacheScopeTest, MakesThePrivateFolderAndNamesItWhileItLives) {
    const std::string folder = m_folder.Path("cache/slatline/compose");
    {
        const ComposeCacheScope scope(folder);
        EXPECT_TRUE(scope.Offered());
        const char* named = std::getenv("XCOMPOSECACHE");
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named, folder);
        // Parents are checked too: the temporary folder has no "cache" at first, so the scope
        // makes all three levels.
        for (const char* made : {"cache", "cache/slatline", "cache/slatline/compose"}) {
            EXPECT_EQ(ModeOf(m_folder.Path(made)), 0700u) << made;
        }
    }
    EXPECT_EQ(std::getenv("XCOMPOSECACHE"), nullptr);
    EXPECT_EQ(ModeOf(folder), 0700u) << "the folder stays for the next start";
}

TEST_F(ComposeCacheScopeTest, OffersNothingWhereTheXLibraryWouldRefuseOrTheUserHasChosen) {
    const std::string open = m_folder.Make("open");
    // The mode is set by chmod since, unlike a mode given at creation, it isn't cut down by the
    // umask.
    chmod(open.c_str(), 0777);
    // A regular file as parent makes creating the folder fail for root as well, which a permission
    // bit would not.
    std::ofstream(m_folder.Path("file")) << "not a folder";
    {
        const ComposeCacheScope others(open);
        EXPECT_FALSE(others.Offered()) << "others may write there";
        const ComposeCacheScope none(std::nullopt);
        EXPECT_FALSE(none.Offered());
        const ComposeCacheScope unmakeable(m_folder.Path("file/compose"));
        EXPECT_FALSE(unmakeable.Offered());
        EXPECT_EQ(std::getenv("XCOMPOSECACHE"), nullptr);
    }
    const testing_support::ScopedEnv chosen("XCOMPOSECACHE", "/the/users/own");
    {
        const ComposeCacheScope scope(m_folder.Path("compose"));
        EXPECT_FALSE(scope.Offered());
    }
    // Read after the scope has ended: a scope that offered nothing must not remove a value it
    // didn't set.
    EXPECT_STREQ(std::getenv("XCOMPOSECACHE"), "/the/users/own");
}

}  // namespace
