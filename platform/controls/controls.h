// The built-in controls' public interface in one include: class names,
// styles, messages, notifications, records and calls of every control, and
// the registration of their classes.
#pragma once

#include "platform/controls/api/builtin_classes.h"
#include "platform/controls/api/button.h"
#include "platform/controls/api/drag_list.h"
#include "platform/controls/api/edit.h"
#include "platform/controls/api/list_box.h"
#include "platform/controls/api/static.h"
#include "platform/controls/api/tool_tip.h"
#include "platform/controls/api/tree_view.h"

#pragma GCC visibility push(default)

#pragma GCC visibility pop
