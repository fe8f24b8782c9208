// The registration of every built-in control class with the window manager.
#include "platform/controls/control_messages.h"
#include "platform/controls/edit_control.h"

void RegisterBuiltInControls() {
    controls::RegisterEditControl();
}
