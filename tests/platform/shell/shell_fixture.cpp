// The shell tests' fixture.
#include "tests/platform/shell/shell_fixture.h"

#include "platform/controls/controls.h"

namespace shell_test {

// Readies what a shell test needs before its body: the control classes the dialog is built from,
// and a home with a "Documents" folder.
ShellTest::ShellTest() {
    RegisterBuiltInControls();
    m_temp.Make("home/Documents");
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
    // A dialog that exists but isn't shown counts as none.
    return dialog && IsWindowVisible(dialog) ? dialog : HWND();
}

}  // namespace shell_test
