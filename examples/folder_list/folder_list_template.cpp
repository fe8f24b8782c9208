// The folder list's dialog template. The list has no item here: the control
// creates its own window when the dialog starts.
#include "folder_list_resource.h"
#include "platform/controls/controls.h"
#include "platform/user/resources.h"

namespace {

// The order matters: the "&File:" label stands directly before the edit, so Alt+F moves on to the
// edit. SS_NOPREFIX shows an ampersand in a status path as it is. Close carries IDCANCEL, so the
// dialog's message table needs no entry for it.
constexpr DialogItemTemplate kControls[] = {
    {0, 0, WS_CHILD | WS_VISIBLE | SS_LEFT, 7, 152, 18, 10, 0xFFFF, WC_STATIC, "&File:"},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 27, 150, 141, 13, IDC_FILE, WC_EDIT, ""},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 172, 149, 38, 14, IDC_OPEN, WC_BUTTON, "&Open"},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 214, 149, 38, 14, IDC_SAVE, WC_BUTTON, "&Save"},
    {0, 0, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 7, 170, 200, 18, IDC_STATUS, WC_STATIC, ""},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 214, 171, 38, 14, IDCANCEL, WC_BUTTON, "Close"},
};

// The size leaves a margin of 7 units: the buttons end at 214 + 38 = 252, and 252 + 7 = 259; Close
// ends at 171 + 14 = 185, and 185 + 7 = 192.
constexpr DialogTemplate kFolderListDialog{
    .helpId = 0,
    .exStyle = WS_EX_APPWINDOW,
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .x = 0,
    .y = 0,
    .cx = 259,
    .cy = 192,
    .menu = nullptr,
    .windowClass = nullptr,
    .caption = "Folder List",
    .pointSize = 8,
    .weight = 0,
    .italic = 0,
    .charset = DEFAULT_CHARSET,
    .typeface = "MS Sans Serif",
    .items = kControls,
    .itemCount = static_cast<int>(std::size(kControls)),
};

// A namespace-scope object, so its constructor runs before main opens the dialog.
const user::ResourceRegistrar kRegisterFolderListDialog(IDD_FOLDER_LIST, kFolderListDialog);

}  // namespace
