// The "Replace File" question (its template is with the folder list's).
#include "replace_question_dlg.h"

#include "folder_list_resource.h"

CReplaceQuestionDlg::CReplaceQuestionDlg(CString strQuestion, CWnd* pParent)
    : CDialog(IDD_REPLACE_QUESTION, pParent), m_strQuestion(std::move(strQuestion)) {}

BOOL CReplaceQuestionDlg::OnInitDialog() {
    const BOOL focusFirst = CDialog::OnInitDialog();
    SetDlgItemTextA(GetSafeHwnd(), IDC_QUESTION, m_strQuestion);
    return focusFirst;  // Cancel, first in the template.
}
