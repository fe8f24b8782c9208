// Looking up registered window classes by name or atom.
#pragma once

#include <memory>

#include "platform/user/window_manager.h"

namespace user {

// The class a name (case-insensitive) or an integer atom names, or null.
std::shared_ptr<const WindowClass> FindClass(const WindowManager& manager, LPCSTR className);

}  // namespace user
