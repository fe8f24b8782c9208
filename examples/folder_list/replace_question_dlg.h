// The "Replace File" question: asked before a save would drop rows a file
// holds. Replace answers IDOK; Cancel, the default button, IDCANCEL.
#pragma once

#include "platform/framework/framework.h"

class CReplaceQuestionDlg : public CDialog {
public:
    CReplaceQuestionDlg(CString strQuestion, CWnd* pParent);

protected:
    BOOL OnInitDialog() override;

    CString m_strQuestion;
};
