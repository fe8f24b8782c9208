// The folder list dialog: the list's own window, opening and saving its rows.
#include "folder_list_dlg.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "folder_list_resource.h"
#include "replace_question_dlg.h"
#include "row_file.h"
#include "shown_path.h"

namespace {

// Where the list goes, in dialog units: above the file name, across the dialog.
constexpr RECT kListUnits = {7, 7, 252, 143};

std::string Folders(std::size_t count) { return std::to_string(count) + (count == 1 ? " folder" : " folders"); }

bool IsRegularFile(const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(name, error);
}

}  // namespace

CFolderListDlg::CFolderListDlg(CWnd* pParent)
    : CDialog(IDD_FOLDER_LIST, pParent), m_wndList([this](const CString& text) { ShowStatus(text); }) {}

BOOL CFolderListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    RECT rect = kListUnits;
    MapDialogRect(GetSafeHwnd(), &rect);
    // The control adds its own styles and, on WM_CREATE, its in-place children.
    m_wndList.Create(WS_TABSTOP, rect, this, IDC_FOLDERS);
    m_wndList.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // First in the tab order.
    m_wndList.SetFolders({});
    SetDlgItemTextA(GetSafeHwnd(), IDC_FILE, "folders.txt");
    ShowStatus("Double-click \"--- Last Item\" or press F2 on it to add a folder.");
    m_wndList.SetFocus();
    return FALSE;  // The focus is set.
}

void CFolderListDlg::ShowStatus(const CString& text) { SetDlgItemTextA(GetSafeHwnd(), IDC_STATUS, text); }

CString CFolderListDlg::FileName() const {
    CString name;
    GetDlgItem(IDC_FILE)->GetWindowText(name);
    return name;
}

void CFolderListDlg::OnOpen() {
    const CString name = FileName();
    if (name.IsEmpty()) {
        ShowStatus("Name the file to open.");
        return;
    }
    std::vector<std::string> folders;
    const folder_list::RowFileResult result = folder_list::ReadRowFile(name.Str(), folders);
    if (result.ok) {
        m_wndList.SetFolders(folders);
        RememberFile(name.Str(), folders);
    }
    ShowStatus(result.ok ? "Read " + Folders(folders.size()) + " from " + folder_list::ShownPath(name.Str()) + "."
                         : result.error);
}

void CFolderListDlg::OnSave() {
    const CString name = FileName();
    if (name.IsEmpty()) {
        ShowStatus("Name the file to save to.");
        return;
    }
    // An edit under way ends first, as a click on Save ends it: Alt+S saves
    // what the hook keeps, never the edit's empty new row.
    m_wndList.FinishEditing();
    const std::vector<std::string> folders = m_wndList.Folders();
    if (!MayReplace(name.Str(), folders)) {
        ShowStatus("Not saved: " + folder_list::ShownPath(name.Str()) + " is left as it was.");
        return;
    }
    const folder_list::RowFileResult result = folder_list::WriteRowFile(name.Str(), folders);
    if (result.ok) RememberFile(name.Str(), folders);
    ShowStatus(result.ok ? "Saved " + Folders(folders.size()) + " to " + folder_list::ShownPath(name.Str()) + "."
                         : result.error);
}

bool CFolderListDlg::MayReplace(const std::string& name, const std::vector<std::string>& folders) {
    std::vector<std::string> held;
    std::string question;
    if (folder_list::ReadRowFile(name, held).ok) {
        const bool seen = name == m_strKnownFile && held == m_knownRows;
        if (held.size() <= folders.size() || seen) return true;
        question = folder_list::ShownPath(name) + " holds " + Folders(held.size()) + ". Replace them with the list's " +
                   Folders(folders.size()) + "?";
    } else if (IsRegularFile(name)) {
        question = folder_list::ShownPath(name) + " cannot be read as a folder list. Replace it with the list's " +
                   Folders(folders.size()) + "?";
    } else {
        return true;  // Nothing there to lose, or a save that will say why it cannot.
    }
    return CReplaceQuestionDlg(question.c_str(), this).DoModal() == IDOK;
}

void CFolderListDlg::RememberFile(const std::string& name, const std::vector<std::string>& folders) {
    m_strKnownFile = name;
    m_knownRows = folders;
}

const framework::MessageEntry CFolderListDlg::kMessageEntries[] = {
    OnCommandId<IDC_OPEN>(&CFolderListDlg::OnOpen),
    OnCommandId<IDC_SAVE>(&CFolderListDlg::OnSave),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CFolderListDlg, CDialog)
