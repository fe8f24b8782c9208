// The SDL host's placement slice: which of the moves SDL reports are the
// desktop's own. Pure bookkeeping over points, no display needed.
#pragma once

#include <deque>
#include <optional>

#include "platform/base/geometry.h"

namespace host::sdl {

// SDL reports every move X tells of, the platform's own among them, and
// reports them late: after a few quick moves by the platform it still tells
// of the earlier places. A reported place that the platform asked for and has
// not heard back yet is such an echo (it and the places asked before it are
// then behind us); any other place is where the desktop (a window manager)
// put the window, which the platform must follow.
class Placement {
public:
    explicit Placement(POINT place) : m_place(place) {}

    // The platform put the window at `place`.
    void Asked(POINT place);
    // SDL reported the window at `place`: that place when it is the desktop's
    // doing, nothing for an echo of the platform's own moves.
    std::optional<POINT> Reported(POINT place);
    // Where the window is, as far as the platform and the desktop have said.
    POINT Current() const { return m_place; }

private:
    static constexpr std::size_t kMostUnheard = 64;  // Old echoes SDL dropped are forgotten.

    POINT m_place;
    std::deque<POINT> m_unheard;  // Asked for, oldest first, not reported back yet.
};

}  // namespace host::sdl
