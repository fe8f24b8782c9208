// The folder picker: one browse after another, each with its own dialog.
#include "folder/folder_picker.h"

#include <string>

#include "platform/base/utf8.h"
#include "platform/controls/api/tree_view.h"

namespace {

// Room for any path the shell hands out, to tell a folder whose path does not
// fit MAX_PATH from an item that has none.
inline constexpr DWORD kLongestPath = 32768;

inline constexpr const char kPathTooLong[] = "This folder's path is too long to choose.";

bool HasLongPath(LPCITEMIDLIST pidl) {
    std::string path(kLongestPath, '\0');
    return SHGetPathFromIDListEx(pidl, path.data(), kLongestPath, 0) != FALSE;
}

}  // namespace

CFolderPicker::CFolderPicker(HWND hwndOwner, LPCTSTR lpszTitle) : m_hwndOwner(hwndOwner), m_hwndTree() {
    // A title too long for the buffer is cut at a character boundary.
    m_szTitle[0] = '\0';
    if (lpszTitle) utf8::CopyTruncated(lpszTitle, m_szTitle, MAX_PATH);
    m_szDisplayName[0] = '\0';
    m_szPath[0] = '\0';
    SHGetMalloc(&m_pMalloc);
}

CFolderPicker::~CFolderPicker() {
    if (m_pMalloc) m_pMalloc->Release();
}

BOOL CFolderPicker::Browse(LPCTSTR lpszInitial, int nRootFolder, UINT nBrowseFlags) {
    // Without the task allocator the lists the shell hands out could not be freed.
    if (!m_pMalloc) return FALSE;
    PICKER_PARAM param{lpszInitial, this};
    LPITEMIDLIST pidlRoot = nullptr;
    SHGetSpecialFolderLocation(m_hwndOwner, nRootFolder, &pidlRoot);

    BROWSEINFOA browseinfo;
    browseinfo.hwndOwner = m_hwndOwner;
    browseinfo.pidlRoot = pidlRoot;
    browseinfo.pszDisplayName = m_szDisplayName;
    browseinfo.lpszTitle = m_szTitle;
    browseinfo.ulFlags = nBrowseFlags | BIF_STATUSTEXT;
    browseinfo.lpfn = &CFolderPicker::BrowseCallbackProc;
    browseinfo.lParam = reinterpret_cast<LPARAM>(&param);
    browseinfo.iImage = 0;
    LPITEMIDLIST pidl = SHBrowseForFolderA(&browseinfo);
    m_hwndTree = HWND();

    if (pidlRoot) m_pMalloc->Free(pidlRoot);
    if (!pidl) return FALSE;
    // Only a path is a choice: an item without one, or whose path does not
    // fit the buffer, would hand the caller an empty text.
    const BOOL result = SHGetPathFromIDListA(pidl, m_szPath);
    m_pMalloc->Free(pidl);
    return result;
}

int CFolderPicker::BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData) {
    const PICKER_PARAM* param = reinterpret_cast<const PICKER_PARAM*>(lpData);
    CFolderPicker* picker = param->pPicker;
    switch (uMsg) {
        case BFFM_INITIALIZED:
            if (param->lpszInitial && param->lpszInitial[0] != '\0') {
                SendMessageA(hwnd, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(param->lpszInitial));
            }
            picker->m_hwndTree = FindWindowExA(hwnd, HWND(), WC_TREEVIEW, nullptr);
            break;
        case BFFM_SELCHANGED: {
            const auto pidl = reinterpret_cast<LPCITEMIDLIST>(lParam);
            picker->OnSelChanged(pidl);
            // OK is offered only for a folder whose path the picker can hand out.
            const bool hasPath = picker->m_szPath[0] != '\0';
            SendMessageA(hwnd, BFFM_ENABLEOK, 0, hasPath);
            LPCSTR status = picker->m_szPath;
            if (!hasPath) status = HasLongPath(pidl) ? kPathTooLong : picker->m_szDisplayName;
            SendMessageA(hwnd, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(status));
            break;
        }
        default:
            break;
    }
    return 0;
}

void CFolderPicker::OnSelChanged(LPCITEMIDLIST pidl) {
    SHGetPathFromIDListA(pidl, m_szPath);
    if (!m_hwndTree) return;
    const LRESULT caret = SendMessageA(m_hwndTree, TVM_GETNEXTITEM, TVGN_CARET, 0);
    TVITEM item;
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = HandleFromDword<HTREEITEM>(static_cast<DWORD>(caret));
    item.pszText = m_szDisplayName;
    item.cchTextMax = MAX_PATH;
    SendMessageA(m_hwndTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}
