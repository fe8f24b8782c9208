// The bus's names for the program's objects: the application at the root
// path, each window by its handle, each item a window draws by the window's
// handle and the item's id.
#pragma once

#include <optional>
#include <string>

#include "platform/user/accessible.h"

namespace accessibility {

inline constexpr const char* kPathPrefix = "/org/a11y/atspi/accessible";
inline constexpr const char* kRootPath = "/org/a11y/atspi/accessible/root";
inline constexpr const char* kNullPath = "/org/a11y/atspi/null";

struct Node {
    HWND hwnd;  // Null: the application.
    user::AccessibleItem item = user::kWindowItem;

    bool IsApplication() const { return !hwnd; }
    bool operator==(const Node&) const = default;
};

std::string PathOf(const Node& node);
// The node a path names; none for a path of no live window.
std::optional<Node> NodeAt(const char* path);

}  // namespace accessibility
