// The framework in one include: window and dialog objects with their message
// tables, the application object, device contexts and drawing objects, and
// the control wrappers, over the platform's classic calls.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/controls/controls.h"
#include "platform/framework/bitmap.h"
#include "platform/framework/brush.h"
#include "platform/framework/button.h"
#include "platform/framework/client_dc.h"
#include "platform/framework/cmd_target.h"
#include "platform/framework/data_exchange.h"
#include "platform/framework/dc.h"
#include "platform/framework/dialog.h"
#include "platform/framework/drag_list_box.h"
#include "platform/framework/edit.h"
#include "platform/framework/font.h"
#include "platform/framework/gdi_object.h"
#include "platform/framework/list_box.h"
#include "platform/framework/message_map.h"
#include "platform/framework/object.h"
#include "platform/framework/paint_dc.h"
#include "platform/framework/pen.h"
#include "platform/framework/rgn.h"
#include "platform/framework/tool_tip_ctrl.h"
#include "platform/framework/win_app.h"
#include "platform/framework/window_dc.h"
#include "platform/framework/wnd.h"
#include "platform/user/user.h"

#pragma GCC visibility push(default)

#pragma GCC visibility pop
