// The folder list example program: its application object runs the dialog
// once; main starts the platform on the host that shows real windows.
#include "folder_list_dlg.h"
#include "platform/framework/app_main.h"
#include "platform/host/sdl/host_choice.h"

class CFolderListApp : public CWinApp {
public:
    CFolderListApp() : CWinApp(nullptr) {}

    BOOL InitInstance() override {
        CFolderListDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        return FALSE;  // The program ends with the dialog.
    }
};

CFolderListApp theApp;

int main() {
    const std::unique_ptr<host::Host> display = host::ChooseHost();
    if (!display) return 1;
    return RunApplication(*display);
}
