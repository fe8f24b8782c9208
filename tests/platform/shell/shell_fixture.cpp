// The shell tests' fixture.
#include "tests/platform/shell/shell_fixture.h"

#include <cstdlib>

#include "platform/controls/controls.h"

namespace shell_test {

ShellTest::ShellTest() {
    RegisterBuiltInControls();
    if (const char* home = std::getenv("HOME")) {
        m_hadHome = true;
        m_savedHome = home;
    }
    m_home = m_temp.Make("home");
    m_temp.Make("home/Documents");
    setenv("HOME", m_home.c_str(), 1);
}

ShellTest::~ShellTest() {
    if (m_hadHome) {
        setenv("HOME", m_savedHome.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}

std::string ShellTest::PathOf(LPCITEMIDLIST list) {
    char path[MAX_PATH];
    return SHGetPathFromIDListA(list, path) ? path : "";
}

void ShellTest::Free(void* block) {
    LPMALLOC allocator = nullptr;
    SHGetMalloc(&allocator);
    allocator->Free(block);
    allocator->Release();
}

HWND ShellTest::BrowseWindow() {
    const HWND dialog = FindWindowExA(HWND(), HWND(), WC_DIALOG, "Browse for Folder");
    return dialog && IsWindowVisible(dialog) ? dialog : HWND();
}

}  // namespace shell_test
