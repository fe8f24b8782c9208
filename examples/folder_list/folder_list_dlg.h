// The "Folder List" dialog: a CFolderList that creates its own window, a
// file name with Open and Save, and a status line.
#pragma once

#include "folder_list.h"
#include "platform/framework/framework.h"

class CFolderListDlg : public CDialog {
public:
    explicit CFolderListDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOpen();
    void OnSave();

    void ShowStatus(const CString& text);
    CString FileName() const;

    CFolderList m_wndList;

    SLATLINE_DECLARE_MESSAGE_TABLE()
};
