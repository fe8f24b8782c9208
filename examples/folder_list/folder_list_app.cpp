// The folder list example program: its one application object, which runs
// the dialog once. The platform's main (Slatline::main) starts it on the host
// that shows real windows.
#include "folder_list_dlg.h"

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
