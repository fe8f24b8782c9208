// The temporary folder tree of a test.
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace testing_support {

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. The six X have to stay at the end, because mkdtemp replaces
    // them in place and `pattern` then holds the real path.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/slatline-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    m_root = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overloads keep filesystem errors from throwing out of the destructor; cleanup
    // does what it can.
    std::error_code ignored;
    // Folders a test made unreadable become removable again first.
    for (auto it = std::filesystem::recursive_directory_iterator(
             m_root, std::filesystem::directory_options::skip_permission_denied, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Changing permissions follows a link, so links are skipped to leave their targets alone.
        // The rights are added before the iterator steps on, which lets it descend into the
        // folder.
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::remove_all(m_root, ignored);
}

// Joining an empty path would leave a trailing separator on the root.
std::string TempFolder::Path(const std::string& relative) const {
    return relative.empty() ? m_root.string() : (m_root / relative).string();
}

std::string TempFolder::Make(const std::string& relative) const {
    std::filesystem::create_directories(m_root / relative);
    return Path(relative);
}

}  // namespace testing_support
