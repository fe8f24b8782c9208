// The shell tests' fixture: the headless platform with its built-in
// controls, a temporary folder tree, and HOME pointing into it.
#pragma once

#include <string>
#include <vector>

#include "platform/shell/shell.h"
#include "tests/support/platform_test.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace shell_test {

class ShellTest : public testing_support::PlatformTest {
protected:
    ShellTest();

    // The path an item id list names, "" when it has none.
    static std::string PathOf(LPCITEMIDLIST list);
    static void Free(void* block);
    // The browse dialog running now, null when none is.
    static HWND BrowseWindow();

    testing_support::TempFolder m_temp;
    std::string m_home = m_temp.Make("home");
    // The user-directories file is the test's own: none unless it writes one.
    std::string m_config = m_temp.Make("config");

private:
    const testing_support::ScopedEnv m_homeVariable{"HOME", m_home.c_str()};
    const testing_support::ScopedEnv m_configVariable{"XDG_CONFIG_HOME", m_config.c_str()};
};

}  // namespace shell_test
