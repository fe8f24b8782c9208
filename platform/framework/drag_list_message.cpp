// The drag list's registered message number.
#include "platform/framework/drag_list_message.h"

#include "platform/controls/api/drag_list.h"

namespace framework {
namespace {

const UINT kDragListMessage = RegisterWindowMessageA(DRAGLISTMSGSTRING);

}  // namespace

UINT DragListMessage() { return kDragListMessage; }

}  // namespace framework
