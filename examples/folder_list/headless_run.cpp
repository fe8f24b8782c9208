// The folder list on the headless host, driven as a person would drive it:
// it opens FILE, adds FOLDER after its rows, saves FILE and closes. Prints the
// status line; the exit status is 0 when the save succeeded.
// Usage: folder-list-headless FILE FOLDER
#include <cstdio>
#include <string>

#include "folder_list_dlg.h"
#include "folder_list_resource.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"

namespace {

HWND FolderListWindow() { return FindWindowExA(HWND(), HWND(), WC_DIALOG, "Folder List"); }

POINT CentreOnScreen(HWND hwnd, RECT rect) {
    POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(hwnd, &centre);
    return centre;
}

POINT CentreOf(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    return CentreOnScreen(control, client);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: folder-list-headless FILE FOLDER\n");
        return 2;
    }
    const std::string file = argv[1], folder = argv[2];
    host::HeadlessHost host;
    framework::Platform platform(host);

    // Each step runs when the dialog has nothing left to do.
    host.AddStep([&] {
        SetDlgItemTextA(FolderListWindow(), IDC_FILE, file.c_str());
        host.Click(CentreOf(GetDlgItem(FolderListWindow(), IDC_OPEN)));
    });
    host.AddStep([&] {
        // A double-click on the placeholder, the last row, starts a new row.
        const HWND list = GetDlgItem(FolderListWindow(), IDC_FOLDERS);
        const int last = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)) - 1;
        RECT row;
        SendMessageA(list, LB_GETITEMRECT, last, reinterpret_cast<LPARAM>(&row));
        host.DoubleClick(CentreOnScreen(list, row));
    });
    host.AddStep([&] {
        host.Type(folder);
        host.Key(VK_RETURN);
    });
    host.AddStep([&] { host.Click(CentreOf(GetDlgItem(FolderListWindow(), IDC_SAVE))); });
    std::string status;
    host.AddStep([&] {
        char text[512] = {};
        GetDlgItemTextA(FolderListWindow(), IDC_STATUS, text, sizeof text);
        status = text;
        host.Click(CentreOf(GetDlgItem(FolderListWindow(), IDCANCEL)));
    });

    CFolderListDlg dialog;
    dialog.DoModal();
    std::printf("%s\n", status.c_str());
    return status.rfind("Saved ", 0) == 0 ? 0 : 1;
}
