// The "Slatline Demo" dialog: the list control on the template's list box,
// filled with three folders of the running system, and the caption toolbar
// on the caption button above it; command IDC_ADDITEM appends a row to edit.
#pragma once

#include "app/folder_slatline.h"
#include "platform/framework/framework.h"
#include "toolbar/header_toolbar.h"

class CSlatlineDemoDlg : public CDialog {
public:
    explicit CSlatlineDemoDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnAddItem();

    CFolderSlatline m_wndList;
    CHeaderToolbar m_wndToolbar;
    HICON m_hIcon;

    SLATLINE_DECLARE_MESSAGE_TABLE()
};
