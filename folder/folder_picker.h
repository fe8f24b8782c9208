// CFolderPicker runs the shell's folder-browse dialog under a chosen root of
// the namespace, keeps its status line showing the selected folder's path (or
// the name of an item that has none), and hands out the chosen folder's path.
#pragma once

#include "platform/shell/shell.h"

#pragma GCC visibility push(default)

class CFolderPicker;

// What the browse callback gets as its data, for the length of one browse.
struct PICKER_PARAM {
    LPCTSTR lpszInitial;  // The folder to select first; may be null.
    CFolderPicker* pPicker;
};

class CFolderPicker {
public:
    // lpszTitle, shown above the tree, may be null.
    CFolderPicker(HWND hwndOwner, LPCTSTR lpszTitle);
    ~CFolderPicker();
    CFolderPicker(const CFolderPicker&) = delete;
    CFolderPicker& operator=(const CFolderPicker&) = delete;

    // Runs the dialog; TRUE when the user confirmed a folder whose path fits
    // MAX_PATH. OK is unavailable while the selection has no such path (an
    // item without one, as the desktop, or a folder whose path is too long,
    // which the status line says). BIF_STATUSTEXT is always added to
    // nBrowseFlags.
    BOOL Browse(LPCTSTR lpszInitial, int nRootFolder, UINT nBrowseFlags);
    // The chosen folder's path after a TRUE Browse.
    LPCTSTR GetPath() const { return m_szPath; }

    static int BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);
    void OnSelChanged(LPCITEMIDLIST pidl);

private:
    TCHAR m_szTitle[MAX_PATH];
    TCHAR m_szDisplayName[MAX_PATH];
    TCHAR m_szPath[MAX_PATH];
    HWND m_hwndOwner;
    HWND m_hwndTree;
    LPMALLOC m_pMalloc = nullptr;
};

#pragma GCC visibility pop
