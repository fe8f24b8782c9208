// Built against the installed package: one object of each of the control's
// classes on the headless host, so that every installed library links and
// starts on its own.
#include "folder/folder_picker.h"
#include "listctrl/slatline.h"
#include "platform/framework/platform.h"
#include "platform/host/headless/headless_host.h"
#include "toolbar/header_toolbar.h"

int main() {
    host::HeadlessHost host;
    framework::Platform platform(host);
    CWnd parent;
    if (!parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0)) return 1;
    CSlatline list;
    if (!list.Create(0, CRect(10, 10, 290, 190), &parent, 1000)) return 1;
    CHeaderToolbar toolbar;
    CFolderPicker picker(parent.GetSafeHwnd(), "Pick a folder");
    return list.GetCount() == 0 ? 0 : 1;
}
