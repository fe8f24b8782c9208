// The "Folder List" dialog: a CFolderList that creates its own window, a
// file name with Open and Save, and a status line.
#pragma once

#include <string>
#include <vector>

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
    // Whether the save of `folders` may replace what `name` holds: it asks
    // first when the file holds rows the save would drop that the user has
    // not seen go, or is not a folder list at all.
    bool MayReplace(const std::string& name, const std::vector<std::string>& folders);
    void RememberFile(const std::string& name, const std::vector<std::string>& folders);

    CFolderList m_wndList;
    // The file last opened or saved, and the rows it held then: rows the
    // user deleted from those are dropped without a question.
    std::string m_strKnownFile;
    std::vector<std::string> m_knownRows;

    SLATLINE_DECLARE_MESSAGE_TABLE()
};
