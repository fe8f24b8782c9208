// The marks the framework leaves on a window it wraps: the property that
// names the window's object and the id of its link in the procedure chain.
#pragma once

#include "platform/base/types.h"

namespace framework {

inline constexpr LPCSTR kWindowObjectProperty = "framework.window-object";
inline constexpr UINT_PTR kWindowLinkId = 0x46574E44;

}  // namespace framework
