// The demo list's browse hook.
#include "app/folder_slatline.h"

#include "folder/folder_picker.h"

CFolderSlatline::CFolderSlatline() { SetEditStyle(SLS_BROWSEBUTTON); }

// The picker has no owner, so the main dialog stays usable while it runs; an
// edit ended meanwhile leaves SetEditText nothing to write into.
void CFolderSlatline::OnBrowseButton(int) {
    CFolderPicker picker(HWND(), "\nPlease Select Folder:");
    if (picker.Browse(nullptr, CSIDL_DESKTOP, BIF_STATUSTEXT)) SetEditText(CString(picker.GetPath()));
}
