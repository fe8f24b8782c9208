// System metrics: the screen size and work area from the host and the sizes of the
// window manager's frames, bars, icons and mouse thresholds at the desktop's scale.
#include <cmath>

#include "platform/base/desktop_scale.h"
#include "platform/user/instance.h"
#include "platform/user/window_manager.h"

using namespace user;

namespace {

// How a metric grows with the desktop's scale: sizes to the nearest pixel;
// lines, the frames made of them and pictures (the icons) by whole
// multiples, as they are drawn, so that they stay sharp.
enum class Grows { WithScale, InWholeSteps };

struct Metric {
    int index;
    int value;
    Grows grows = Grows::WithScale;
};

inline constexpr Metric kMetrics[] = {
    {SM_CXVSCROLL, 16},
    {SM_CYHSCROLL, 16},
    {SM_CYVSCROLL, 16},
    {SM_CYVTHUMB, 16},
    {SM_CYCAPTION, 19},
    {SM_CXBORDER, 1, Grows::InWholeSteps},
    {SM_CYBORDER, 1, Grows::InWholeSteps},
    {SM_CXDLGFRAME, 3, Grows::InWholeSteps},
    {SM_CYDLGFRAME, 3, Grows::InWholeSteps},
    {SM_CXEDGE, 2, Grows::InWholeSteps},
    {SM_CYEDGE, 2, Grows::InWholeSteps},
    {SM_CXICON, 32, Grows::InWholeSteps},
    {SM_CYICON, 32, Grows::InWholeSteps},
    {SM_CXSMICON, 16, Grows::InWholeSteps},
    {SM_CYSMICON, 16, Grows::InWholeSteps},
    {SM_CXCURSOR, 32},
    {SM_CYCURSOR, 32},
    {SM_CXDRAG, 4},
    {SM_CYDRAG, 4},
    {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4},
    {SM_CXFRAME, 4, Grows::InWholeSteps},
    {SM_CYFRAME, 4, Grows::InWholeSteps},
};  // At scale 1.0.

// Whole pixels; at a whole scale exact multiples.
int Scaled(const Metric& metric) {
    if (!Instance::Exists()) return metric.value;
    const Instance& instance = Instance::Current();
    if (metric.grows == Grows::InWholeSteps) return metric.value * platform::WholeScale(instance.Dpi());
    return static_cast<int>(std::lround(metric.value * instance.Scale()));
}

// Milliseconds. IsDoubleClick compares with <=, so a second press exactly 500 ms after the first
// still counts.
inline constexpr UINT kDoubleClickMs = 500;

}  // namespace

int GetSystemMetrics(int index) {
    if (index == SM_CXSCREEN || index == SM_CYSCREEN) {
        WindowManager* manager = Manager();
        if (!manager) return 0;
        const SIZE screen = manager->Host().ScreenSize();
        return index == SM_CXSCREEN ? screen.cx : screen.cy;
    }
    for (const Metric& metric : kMetrics) {
        if (metric.index == index) return Scaled(metric);
    }
    return 0;
}

UINT GetDoubleClickTime() { return kDoubleClickMs; }

// Answers SPI_GETWORKAREA alone, and then the parameter must point to a RECT. Any other action
// returns FALSE and leaves the parameter untouched.
BOOL SystemParametersInfoA(UINT action, UINT, void* parameter, UINT) {
    WindowManager* manager = Manager();
    if (!manager || action != SPI_GETWORKAREA || !parameter) return FALSE;
    *static_cast<RECT*>(parameter) = manager->Host().WorkArea();
    return TRUE;
}
