// The scroll codes as positions.
#include "platform/controls/scroll_target.h"

namespace controls {

// Turns a scroll code into a target position without clamping it: from position 0 with a line of
// 1, SB_LINEUP gives -1, which RowScroll::SetTop brings back to 0.
std::optional<int> ScrollTarget(HWND hwnd, int bar, WORD code, const ScrollSteps& steps) {
    switch (code) {
        case SB_LINEUP:
            return steps.position - steps.line;
        case SB_LINEDOWN:
            return steps.position + steps.line;
        case SB_PAGEUP:
            return steps.position - steps.page;
        case SB_PAGEDOWN:
            return steps.position + steps.page;
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            return steps.end;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info;
            info.fMask = SIF_TRACKPOS;
            // A failed read gives no target rather than 0, which would jump to the top.
            if (GetScrollInfo(hwnd, bar, &info)) return info.nTrackPos;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace controls
