// Mouse-leave tracking: TrackMouseEvent and the WM_MOUSELEAVE or
// WM_NCMOUSELEAVE it asks for.
//
// One request runs at a time. It ends with its message, posted when the
// pointer is found over another window, over the other part of the tracked
// one (client or non-client), over none of the program's windows, or when
// the host reports that it left a surface. A request for a part the pointer
// is not over gets its message at once.
#include "platform/user/input_internal.h"
#include "platform/user/tree.h"

namespace user {

namespace {

void PostLeave(WindowManager& manager) {
    const LeaveTracking tracking = *manager.Focus().Tracking();
    manager.Focus().Tracking().reset();
    PostMessageA(tracking.hwnd, tracking.nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
}

bool Covers(const LeaveTracking& tracking, const PointerPlace& place) {
    return place.hwnd == tracking.hwnd && (place.hit != HTCLIENT) == tracking.nonClient;
}

}  // namespace

void FollowPointer(WindowManager& manager, const PointerPlace& place) {
    if (manager.Focus().Tracking() && !Covers(*manager.Focus().Tracking(), place)) PostLeave(manager);
}

void OnPointerLeave(WindowManager& manager, const host::PointerLeaveEvent& event) {
    manager.Input().outside = true;
    if (!manager.Focus().Tracking()) return;
    Window* tracked = manager.Find(manager.Focus().Tracking()->hwnd);
    if (!tracked || TopLevelOf(*tracked)->hostSurface == event.surface) PostLeave(manager);
}

}  // namespace user

using namespace user;

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
    WindowManager* manager = Manager();
    if (!manager || !track || track->cbSize != sizeof(TRACKMOUSEEVENT)) return FALSE;
    std::optional<LeaveTracking>& running = manager->Focus().Tracking();
    if (track->dwFlags & TME_QUERY) {
        *track = TRACKMOUSEEVENT{};
        if (running && manager->Find(running->hwnd)) {
            track->dwFlags = TME_LEAVE | (running->nonClient ? TME_NONCLIENT : 0);
            track->hwndTrack = running->hwnd;
        }
        return TRUE;
    }
    if (!manager->Find(track->hwndTrack) || (track->dwFlags & TME_HOVER)) return FALSE;
    const LeaveTracking asked{track->hwndTrack, (track->dwFlags & TME_NONCLIENT) != 0};
    if (track->dwFlags & TME_CANCEL) {
        if (running && running->hwnd == asked.hwnd && running->nonClient == asked.nonClient) running.reset();
        return TRUE;
    }
    if (!(track->dwFlags & TME_LEAVE)) return FALSE;
    running = asked;
    FollowPointer(*manager,
                  manager->Input().outside ? PointerPlace{} : WindowUnderPointer(*manager, manager->Input().cursor));
    return TRUE;
}
