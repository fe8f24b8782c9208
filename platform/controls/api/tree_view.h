// The tree view: its class name.
#pragma once

#include "platform/user/user.h"

inline constexpr LPCSTR WC_TREEVIEW = "SysTreeView32";
