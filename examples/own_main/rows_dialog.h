// The "Rows" dialog: the control attached to the list box of a dialog
// template the program makes itself. OK keeps the rows, which the caller of
// DoModal reads once the dialog's windows are gone.
#pragma once

#include <string>
#include <vector>

#include "listctrl/slatline.h"
#include "platform/framework/framework.h"

inline constexpr UINT IDD_ROWS = 300;
inline constexpr int IDC_ROWS = 1001;

class CRowsDlg : public CDialog {
public:
    explicit CRowsDlg(std::vector<std::string> rows);

    // The rows the dialog starts with; after OK, those the list held then.
    const std::vector<std::string>& Rows() const { return m_rows; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CSlatline m_wndList;
    std::vector<std::string> m_rows;
};
