// The registry of message names: the same number for the same name (names
// compare without case), from 0xC000 up. It lives outside any platform
// instance in a function-local static, so it works before main.
#include <strings.h>

#include <string>
#include <vector>

#include "platform/user/user.h"

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

UINT RegisterWindowMessageA(LPCSTR name) {
    if (!name || !*name) return 0;
    std::vector<std::string>& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (strcasecmp(names[i].c_str(), name) == 0) return WM_REGISTERED_FIRST + static_cast<UINT>(i);
    }
    if (WM_REGISTERED_FIRST + names.size() > WM_REGISTERED_LAST) return 0;
    names.emplace_back(name);
    return WM_REGISTERED_FIRST + static_cast<UINT>(names.size() - 1);
}
