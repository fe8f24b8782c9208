// A program of another project: the control in a window of its own on the
// headless host, given three rows, one moved down; it prints the rows it then
// holds and fails unless they are in the order the move gives. An object of
// each of the control's other classes links every library of the package.
#include <cstdio>
#include <string>
#include <vector>

#include "folder/folder_picker.h"
#include "listctrl/slatline.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "toolbar/header_toolbar.h"

int main() {
    host::HeadlessHost host;
    framework::Platform platform(host);
    CWnd parent;
    if (!parent.CreateEx(0, nullptr, "rows", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0)) return 1;
    CSlatline list;
    if (!list.Create(0, CRect(10, 10, 290, 190), &parent, 1000)) return 1;
    CHeaderToolbar toolbar;
    CFolderPicker picker(parent.GetSafeHwnd(), "Pick a folder");
    for (const char* row : {"/usr", "/usr/lib", "/tmp"}) list.AddString(row);
    list.MoveItemDown(0);

    std::vector<std::string> rows;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        rows.push_back(text.Str());
        std::printf("%s\n", rows.back().c_str());
    }
    return rows == std::vector<std::string>{"/usr/lib", "/usr", "/tmp"} ? 0 : 1;
}
