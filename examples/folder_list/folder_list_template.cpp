// The folder list's dialog templates: the list's own dialog, which has no
// item for the list (the control creates its own window when the dialog
// starts), and the "Replace File" question.
#include "folder_list_resource.h"
#include "platform/controls/controls.h"
#include "platform/user/resources.h"

namespace {

constexpr DialogItemTemplate kFolderListControls[] = {
    {0, 0, WS_CHILD | WS_VISIBLE | SS_LEFT, 7, 152, 18, 10, 0xFFFF, WC_STATIC, "&File:"},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 27, 150, 141, 13, IDC_FILE, WC_EDIT, ""},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 172, 149, 38, 14, IDC_OPEN, WC_BUTTON, "&Open"},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 214, 149, 38, 14, IDC_SAVE, WC_BUTTON, "&Save"},
    {0, 0, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 7, 170, 200, 18, IDC_STATUS, WC_STATIC, ""},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 214, 171, 38, 14, IDCANCEL, WC_BUTTON, "Close"},
};

constexpr DialogItemTemplate kReplaceQuestionControls[] = {
    {0, 0, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 7, 7, 206, 34, IDC_QUESTION, WC_STATIC, ""},
    // The answer that loses nothing comes first, so it has the keyboard and
    // the default look: Enter keeps the file.
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 169, 46, 44, 14, IDCANCEL, WC_BUTTON, "Cancel"},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 120, 46, 44, 14, IDOK, WC_BUTTON, "&Replace"},
};

// The example's dialogs share their look: a modal frame in the template's
// default font, 8-point "MS Sans Serif".
template <std::size_t count>
constexpr DialogTemplate ExampleDialog(const char* caption, DWORD exStyle, DWORD style, short cx, short cy,
                                       const DialogItemTemplate (&items)[count]) {
    DialogTemplate dialog;
    dialog.exStyle = exStyle;
    dialog.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | style;
    dialog.cx = cx;
    dialog.cy = cy;
    dialog.caption = caption;
    dialog.charset = DEFAULT_CHARSET;
    dialog.items = items;
    dialog.itemCount = static_cast<int>(count);
    return dialog;
}

constexpr DialogTemplate kFolderListDialog =
    ExampleDialog("Folder List", WS_EX_APPWINDOW, 0, 259, 192, kFolderListControls);
// Centred, it stands over the list's dialog that asks.
constexpr DialogTemplate kReplaceQuestion =
    ExampleDialog("Replace File", 0, DS_CENTER, 220, 67, kReplaceQuestionControls);

const user::ResourceRegistrar kRegisterFolderListDialog(IDD_FOLDER_LIST, kFolderListDialog);
const user::ResourceRegistrar kRegisterReplaceQuestion(IDD_REPLACE_QUESTION, kReplaceQuestion);

}  // namespace
