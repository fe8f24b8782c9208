// The bridge to assistive technology: the program's windows and the items
// they draw, as AT-SPI2 objects on the accessibility bus, spoken through
// sd-bus directly. It reads what windows say of themselves
// (platform/user/accessible.h) and turns the changes they announce into the
// bus's events. It runs in the window manager's loop, on its thread: the bus
// is served whenever the queue is empty.
#pragma once

#include <memory>
#include <string_view>

#pragma GCC visibility push(default)

namespace accessibility {

class Bridge {
public:
    // Joins the accessibility bus as the application `programName`, when the
    // desktop's accessibility is on (a screen reader or another assistive
    // program asked for it); while it is off, follows the session's status
    // and joins once it turns on. Null without a session bus: nothing runs.
    // Needs the current platform instance, and must go before it.
    static std::unique_ptr<Bridge> Start(std::string_view programName);
    virtual ~Bridge() = default;
};

}  // namespace accessibility

#pragma GCC visibility pop
