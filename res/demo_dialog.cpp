// Dialog template 102: the "Slatline Demo" dialog with its OK and Cancel
// buttons, the list box and the caption button above it.
#include "platform/controls/controls.h"
#include "platform/user/resources.h"
#include "res/resource.h"

namespace {

// Describes the demo dialog as constant data and registers it under IDD_DEMO_DIALOG during static
// initialisation. The template points at the control array instead of copying it, and the array's
// order is the tab order, so OK comes first.
constexpr DialogItemTemplate kDemoControls[] = {
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 76, 204, 50, 14, IDOK, WC_BUTTON, "OK"},
    {0, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 131, 204, 50, 14, IDCANCEL, WC_BUTTON, "Cancel"},
    {0, 0,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
         LBS_NOINTEGRALHEIGHT,
     34, 32, 189, 157, IDC_DIRLIST, WC_LISTBOX, ""},
    {0, WS_EX_STATICEDGE, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 34, 15, 189, 17, IDC_DIRCAPTION, WC_BUTTON,
     "Directories:"},
};
// The combined style bits are checked at compile time: 0x40000000 for the child, 0x10000000 for
// visible, 0x00010000 for the tab stop and 1 for the default button make 0x50010001.
static_assert(kDemoControls[0].style == 0x50010001 && kDemoControls[1].style == 0x50010000);
static_assert(kDemoControls[2].style == 0x50A10151 && kDemoControls[3].style == 0x5001000B);

constexpr DialogTemplate kDemoDialog{
    .helpId = 0,
    .exStyle = WS_EX_APPWINDOW,
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .x = 0,
    .y = 0,
    .cx = 257,
    .cy = 225,
    .menu = nullptr,
    .windowClass = nullptr,
    .caption = "Slatline Demo",
    .pointSize = 8,
    .weight = 0,
    .italic = 0,
    .charset = DEFAULT_CHARSET,
    .typeface = "MS Sans Serif",
    .items = kDemoControls,
    .itemCount = static_cast<int>(std::size(kDemoControls)),
};
// Popup and visible give 0x90000000, caption and window menu 0x00C80000, modal frame and font
// 0xC0.
static_assert(kDemoDialog.style == 0x90C800C0);

const user::ResourceRegistrar kRegisterDemoDialog(IDD_DEMO_DIALOG, kDemoDialog);

}  // namespace
