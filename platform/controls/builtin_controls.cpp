// The registration of every built-in control class with the window manager.
#include "platform/controls/api/builtin_classes.h"
#include "platform/controls/button.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/listbox.h"
#include "platform/controls/static.h"
#include "platform/controls/tool_tip_window.h"
#include "platform/controls/tree_view_window.h"

// Registers the window classes family by family; each class must be registered with the window
// manager before a window of that class can be created, so this runs ahead of any control
// creation.
void RegisterBuiltInControls() {
    controls::RegisterButtonClass();
    controls::RegisterStaticClass();
    controls::RegisterEditControl();
    controls::listbox::RegisterListBoxClass();
    controls::tree::RegisterTreeViewClass();
    controls::RegisterToolTipClass();
}
