// The "Rows" dialog and its template. The template's registrar is a static
// object in this file, which the program links because it uses the dialog.
#include "rows_dialog.h"

#include <utility>

#include "platform/controls/controls.h"
#include "platform/user/resources.h"

namespace {

constexpr DialogItemTemplate kRowsControls[] = {
    {0, 0,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
         LBS_NOINTEGRALHEIGHT,
     7, 7, 186, 90, IDC_ROWS, WC_LISTBOX, ""},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 90, 103, 50, 14, IDOK, WC_BUTTON, "OK"},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 143, 103, 50, 14, IDCANCEL, WC_BUTTON, "Cancel"},
};

constexpr DialogTemplate kRowsDialog{
    .exStyle = WS_EX_APPWINDOW,
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .cx = 200,
    .cy = 124,
    .caption = "Rows",
    .pointSize = 8,
    .charset = DEFAULT_CHARSET,
    .typeface = "MS Sans Serif",
    .items = kRowsControls,
    .itemCount = static_cast<int>(std::size(kRowsControls)),
};

// Registers the template under IDD_ROWS when the program starts.
const user::ResourceRegistrar kRegisterRowsDialog(IDD_ROWS, kRowsDialog);

}  // namespace

CRowsDlg::CRowsDlg(std::vector<std::string> rows) : CDialog(IDD_ROWS), m_rows(std::move(rows)) {}

void CRowsDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_ROWS, m_wndList); }

BOOL CRowsDlg::OnInitDialog() {
    CDialog::OnInitDialog();  // Attaches the control to the list box.
    for (const std::string& row : m_rows) m_wndList.AddString(row.c_str());
    return TRUE;
}

void CRowsDlg::OnOK() {
    // The rows live in the list box, which goes with the dialog's window
    // before DoModal returns: they are read here, while it is still there.
    m_rows.clear();
    for (int i = 0; i < m_wndList.GetCount(); ++i) {
        CString text;
        m_wndList.GetText(i, text);
        m_rows.push_back(text.Str());
    }
    CDialog::OnOK();
}
