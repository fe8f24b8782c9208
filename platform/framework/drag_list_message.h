// The number of the drag list's registered message, taken at static
// initialisation; the framework reflects this message to the list.
#pragma once

#include "platform/base/types.h"

namespace framework {

UINT DragListMessage();

}  // namespace framework
