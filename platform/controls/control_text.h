// A control's window text as a string, for drawing it.
#pragma once

#include <string>

#include "platform/user/user.h"

namespace controls {

inline std::string WindowText(HWND hwnd) {
    const int length = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), length + 1)));
    return text;
}

}  // namespace controls
