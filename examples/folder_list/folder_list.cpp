// CFolderList: the hooks that keep the placeholder and refuse folders that
// do not exist or that the file could not keep.
#include "folder_list.h"

#include <filesystem>
#include <system_error>

#include "inplace/in_place_edit.h"
#include "row_format.h"

namespace {

bool IsFolder(const CString& path) {
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::path(path.Str()), error);
}

// Why the list refuses `text` as a folder; empty when it takes it. A text
// the file could not give back as it is (a pasted line break) is not
// quoted: it would not show as it is either.
CString Refusal(const CString& text) {
    const std::string problem = folder_list::RowProblem(text.Str());
    if (!problem.empty()) return CString("The text ") + problem.c_str() + ", which the file cannot keep";
    if (!IsFolder(text)) return CString("\"") + text + "\" is not a folder";
    return {};
}

}  // namespace

CFolderList::CFolderList(std::function<void(const CString&)> reportStatus) : m_reportStatus(std::move(reportStatus)) {
    // Before the window exists only the word is stored; the in-place children
    // are made with it, so the browse button is never shown.
    SetEditStyle(0);
    m_bAllowMoving = FALSE;
}

void CFolderList::SetFolders(const std::vector<std::string>& folders) {
    ResetContent();
    for (const std::string& folder : folders) AddString(folder.c_str());
    SetItemData(AddString(""), SL_LASTITEM_DATA);
}

std::vector<std::string> CFolderList::Folders() const {
    std::vector<std::string> folders;
    for (int row = 0; row < GetCount(); ++row) {
        if (IsPlaceholder(row)) continue;
        CString text;
        GetText(row, text);
        folders.push_back(text.Str());
    }
    return folders;
}

void CFolderList::FinishEditing() {
    if (EditedRow() != -1) EndEditing(OnEndEditing(EditedRow(), FALSE) ? FALSE : TRUE);
}

bool CFolderList::IsPlaceholder(int nItem) const {
    return nItem >= 0 && nItem < GetCount() && GetItemData(nItem) == SL_LASTITEM_DATA;
}

CString CFolderList::EditText() const {
    CString text;
    m_pEdit->GetWindowText(text);
    return text;
}

BOOL CFolderList::OnBeginEditing(int nItem) {
    if (!IsPlaceholder(nItem)) return TRUE;
    // The placeholder itself is never edited: a new, empty row above it is.
    InsertString(nItem, "");
    BeginEditing(nItem);
    return FALSE;
}

BOOL CFolderList::OnEndEditing(int nItem, BOOL bEscape) {
    const CString text = EditText();
    CString old;
    GetText(nItem, old);
    const bool newRow = old.IsEmpty();
    BOOL keep = TRUE;
    if (!bEscape && !text.IsEmpty()) {
        const CString refusal = Refusal(text);
        keep = refusal.IsEmpty();
        m_reportStatus(keep ? CString() : refusal + (newRow ? ": no row added." : ": the row keeps its text."));
    }
    // A new row has nothing to go back to: with its edit emptied, the end of
    // the edit removes the row.
    if (newRow && (bEscape || !keep)) m_pEdit->SetWindowText("");
    return keep;
}

void CFolderList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_DELETE && IsPlaceholder(m_nCurrent)) {
        Default();  // Delete removes the row last clicked: not this one.
        return;
    }
    CSlatline::OnKeyDown(nChar, nRepCnt, nFlags);
}

const framework::MessageEntry CFolderList::kMessageEntries[] = {
    OnMessage<WM_KEYDOWN>(&CFolderList::OnKeyDown),
};
SLATLINE_IMPLEMENT_MESSAGE_TABLE(CFolderList, CSlatline)
