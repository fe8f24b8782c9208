// CDialog: the modal run, initialisation, OK and Cancel.
#include "platform/framework/dialog.h"

#include "platform/framework/modal_hook.h"
#include "platform/framework/win_app.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/resources.h"

namespace {

// Commands from menus and accelerators; control ids lie below.
constexpr UINT kFirstCommandId = 0x8000;
// The end of the range is exclusive: 0xEFFF still counts as an application command, 0xF000 does
// not.
constexpr UINT kFirstSystemCommandId = 0xF000;

}  // namespace

// The handlers are virtual, so a derived dialog that overrides OnOK is reached through these
// entries without one of its own.
const framework::MessageEntry CDialog::kMessageEntries[] = {
    OnMessage<WM_INITDIALOG>(&CDialog::OnInitDialog),
    OnCommandId<IDOK>(&CDialog::OnOK),
    OnCommandId<IDCANCEL>(&CDialog::OnCancel),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CDialog, CWnd)
SLATLINE_IMPLEMENT_RUNTIME_CLASS(CDialog, CWnd)

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_nIDTemplate(user::ResourceId(lpszTemplateName)),
      m_lpszTemplateName(lpszTemplateName),
      m_pParentWnd(pParentWnd) {}

INT_PTR CDialog::DoModal() {
    const DialogTemplate* dialogTemplate = user::FindDialogTemplate(m_nIDTemplate);
    // An object holds one window at a time, so a second run while the first is open is refused.
    if (!dialogTemplate || m_hWnd) return -1;
    // The parent may be a child window; GA_ROOT climbs to its top-level window, which becomes the
    // owner.
    HWND owner = m_pParentWnd && m_pParentWnd->m_hWnd ? ::GetAncestor(m_pParentWnd->m_hWnd, GA_ROOT) : HWND();

    // This must come before creation, because messages such as WM_INITDIALOG arrive while the
    // create call is still running and have to reach this object.
    ExpectCreatedWindow();
    HWND dialog = ::CreateDialogIndirectParamA(AfxGetInstanceHandle(), dialogTemplate, owner, nullptr, 0);
    if (!EndExpectCreatedWindow(dialog)) {
        // The window can exist although the expectation failed; it is destroyed so that no dialog
        // is left without a modal loop.
        if (IsWindow(dialog)) ::DestroyWindow(dialog);
        return -1;
    }
    const INT_PTR result = user::RunModalLoop(dialog, framework::PreTranslateHook());
    if (m_hWnd) DestroyWindow();  // The loop gave up on a dialog it could not end.
    return result;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

BOOL CDialog::OnCmdMsg(UINT nID, UINT nCode) {
    // The dialog's own tables come first, so a handler here keeps the command from the
    // application.
    if (CWnd::OnCmdMsg(nID, nCode)) return TRUE;
    // Only code 0 with an id from 0x8000 to 0xEFFF goes on. IDOK, which is 1, and control
    // notifications with other codes stop here as unhandled.
    if (nCode != 0 || nID < kFirstCommandId || nID >= kFirstSystemCommandId) return FALSE;
    CWinApp* app = AfxGetApp();
    return app ? app->OnCmdMsg(nID, nCode) : FALSE;
}
