// The demo's application object.
#include "app/slatline_demo_app.h"

#include "app/slatline_demo_dlg.h"

CSlatlineDemoApp::CSlatlineDemoApp() : CWinApp(nullptr) {}

BOOL CSlatlineDemoApp::InitInstance() {
    Enable3dControls();
    CSlatlineDemoDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    return FALSE;  // No message loop follows: the program ends with the dialog.
}

const framework::MessageEntry CSlatlineDemoApp::kMessageEntries[] = {
    OnCommandId<ID_HELP>(&CWinApp::OnHelp),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CSlatlineDemoApp, CWinApp)
